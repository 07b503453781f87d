// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "Form1Fixture.h"
#include "ResultTexts.h"
#include "TimeOfDayText.h"

#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// The width a line edit gives its text before it scrolls it: its contents less the margins
// QLineEdit keeps, as its own paint code reckons them.
double TextRoom(const QLineEdit& box)
{
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.rect();
    option.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box);
    option.state |= QStyle::State_Sunken;
    const QRect contents = box.style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, &box)
                               .marginsRemoved(box.textMargins());
    constexpr int HorizontalMargin = 2;
    return contents.width() - 2 * HorizontalMargin;
}

double TextNeeds(const QLineEdit& box, const QString& text)
{
    const QFontMetricsF metrics(box.font());
    // One pixel for the cursor, and what glyphs may overhang at either end.
    return std::ceil(metrics.horizontalAdvance(text)) + 1 +
           std::max(0.0, -metrics.minLeftBearing()) + std::max(0.0, -metrics.minRightBearing());
}

std::vector<std::string> InstalledLocales()
{
    std::vector<std::string> locales;
    const std::unique_ptr<FILE, int (*)(FILE*)> list(popen("locale -a", "r"), pclose);
    if (list == nullptr) {
        return locales;
    }
    char line[256];
    while (fgets(line, sizeof line, list.get()) != nullptr) {
        std::string name(line);
        name.erase(name.find_last_not_of("\r\n") + 1);
        locales.push_back(name);
    }
    return locales;
}

// The widest text of the day a 12- or 24-hour clock writes in this format.
QString WidestTimeOfDay(const QLineEdit& box, const TimeFormat& format)
{
    const QFontMetricsF metrics(box.font());
    QString widest;
    for (int hour = 0; hour < 24; ++hour) {
        for (int minute = 0; minute < 60; minute += 11) {
            const QString text = QString::fromStdString(
                TimeOfDayText(TimeOfDay{.Hour = hour, .Minute = minute, .Second = minute}, format));
            if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(widest)) {
                widest = text;
            }
        }
    }
    return widest;
}

class Form1TextsFit : public Form1Fixture {
protected:
    // Shows the text as the window does and measures it with the font the box then has.
    void ExpectFits(TEdit& box, const char* name, const QString& text,
                    const std::string& where = "")
    {
        box.SetText(text);
        EXPECT_LE(TextNeeds(box, text), TextRoom(box))
            << name << " cuts \"" << text.toStdString() << "\"" << where;
    }
};

TEST_F(Form1TextsFit, VerdictsAndTheLongestFactorLine)
{
    for (const Primality outcome : {Primality::Prime, Primality::Composite, Primality::Neither}) {
        ExpectFits(*form->Edit2, "Edit2", ResultTexts::Verdict(outcome));
    }
    // The largest factor the search can report is below 2^32: ten digits.
    for (const QChar digit : QStringLiteral("0123456789")) {
        ExpectFits(*form->Edit5, "Edit5", ResultTexts::FirstFactor + QString(10, digit));
    }
}

TEST_F(Form1TextsFit, StampsInEveryInstalledLocale)
{
    const std::vector<std::string> locales = InstalledLocales();
    ASSERT_FALSE(locales.empty()) << "locale -a listed nothing";
    for (const std::string& locale : locales) {
        const TimeFormat format = ReadTimeFormat(locale.c_str());
        const QString time = WidestTimeOfDay(*form->Edit3, format);
        ExpectFits(*form->Edit3, "Edit3", ResultTexts::StartStamp + time, " in " + locale);
        ExpectFits(*form->Edit4, "Edit4", ResultTexts::EndStamp + time, " in " + locale);
    }
}

} // namespace
