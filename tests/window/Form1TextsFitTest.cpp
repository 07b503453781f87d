// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "Form1Fixture.h"
#include "InstalledLocales.h"
#include "ResultTexts.h"
#include "TimeOfDayText.h"
#include "WholeText.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPixmap>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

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
        EXPECT_TRUE(ShowsTheWholeText(box))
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

TEST_F(Form1TextsFit, SlowStampsInEveryInstalledLocale)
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

// A condensed text stays whole when the box changes its font or size after it was shown, and the
// condensing leaves the box following its form's font.
TEST_F(Form1TextsFit, StaysWholeWhenTheBoxChangesAfterTheText)
{
    const QString longest = ResultTexts::FirstFactor + QString(10, u'8');
    TEdit& factor = *form->Edit5;
    factor.SetText(longest);
    ASSERT_TRUE(ShowsTheWholeText(factor));

    factor.SetBounds(factor.x(), factor.y(), factor.width() * 3 / 4, factor.height());
    EXPECT_TRUE(ShowsTheWholeText(factor)) << "after a narrower SetBounds";

    QFont larger = form->font();
    larger.setPixelSize(larger.pixelSize() + 4);
    form->setFont(larger);
    EXPECT_EQ(factor.font().pixelSize(), larger.pixelSize()) << "Edit5 left its form's font";
    EXPECT_TRUE(ShowsTheWholeText(factor)) << "after the form's font grew";

    TEdit& start = *form->Edit3;
    start.SetText(ResultTexts::StartStamp + QStringLiteral("12:34:56 PM"));
    start.SetFont(TFont{.Name = QStringLiteral("MS Sans Serif"), .Height = 26, .Color = Qt::blue});
    EXPECT_TRUE(ShowsTheWholeText(start)) << "after a larger SetFont";

    factor.SetBounds(factor.x(), factor.y(), factor.width() * 2, factor.height());
    const int stretch = factor.font().stretch();
    EXPECT_TRUE(stretch == QFont::AnyStretch || stretch == QFont::Unstretched)
        << "still condensed, to " << stretch << ", with room to spare";
}

} // namespace
