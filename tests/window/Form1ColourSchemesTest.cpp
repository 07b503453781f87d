// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "Contrast.h"
#include "Form1Fixture.h"
#include "TColors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSignalBlocker>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Where Debian's qt6ct keeps the colour schemes it offers.
const QString Qt6ctSchemes = "/usr/share/qt6ct/colors";

struct Scheme {
    QString name;
    QPalette palette;
};

// As qt6ct reads a scheme: each colour group a list of colours in the order of QPalette's roles.
QPalette Qt6ctPalette(const QString& path)
{
    QSettings file(path, QSettings::IniFormat);
    QPalette palette;
    const std::pair<QPalette::ColorGroup, const char*> groups[]{
        {QPalette::Active, "ColorScheme/active_colors"},
        {QPalette::Inactive, "ColorScheme/inactive_colors"},
        {QPalette::Disabled, "ColorScheme/disabled_colors"}};
    for (const auto& [group, key] : groups) {
        const QStringList colors = file.value(key).toStringList();
        for (int role = 0; role < std::min<int>(colors.size(), QPalette::NColorRoles); ++role) {
            if (role != QPalette::NoRole) {
                palette.setColor(group, QPalette::ColorRole(role), QColor(colors[role]));
            }
        }
    }
    return palette;
}

QPalette BlackHighContrast()
{
    QPalette palette(Qt::black);
    for (const QPalette::ColorRole role :
         {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase}) {
        palette.setColor(role, Qt::black);
    }
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, Qt::white);
    }
    palette.setColor(QPalette::Highlight, QColor(0x1a, 0xeb, 0xff));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    return palette;
}

constexpr QPalette::ColorGroup Groups[]{QPalette::Active, QPalette::Inactive, QPalette::Disabled};

struct Control {
    const char* name;
    QWidget* widget;
    QColor design;
};

std::vector<Control> TextControls(TForm1& form)
{
    return {{"Label1", form.Label1, TColors::Maroon}, {"Label2", form.Label2, TColors::Maroon},
            {"Label3", form.Label3, TColors::Red},    {"Label4", form.Label4, TColors::Maroon},
            {"Edit1", form.Edit1, TColors::Red},      {"Edit2", form.Edit2, TColors::Red},
            {"Edit3", form.Edit3, TColors::Blue},     {"Edit4", form.Edit4, TColors::Red},
            {"Edit5", form.Edit5, TColors::Maroon},   {"Button1", form.Button1, TColors::Red},
            {"Button2", form.Button2, TColors::Black}};
}

struct Seen {
    QColor text;
    QColor background;
    double ratio = 0;
};

std::string Hex(const QColor& color)
{
    return color.name().toStdString();
}

// From the window's pixels, drawn once as it is and once with every text taken out: where they
// differ is text. Its colour is the one most of those pixels have, those it covers whole, and
// its background the one most of them have without the text.
Seen SeenIn(const QImage& window, const QImage& withoutTexts, const QWidget& control)
{
    std::map<QRgb, int> texts;
    std::map<QRgb, int> backgrounds;
    const QRect area = control.geometry();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (window.pixel(x, y) != withoutTexts.pixel(x, y)) {
                ++texts[window.pixel(x, y)];
                ++backgrounds[withoutTexts.pixel(x, y)];
            }
        }
    }
    const auto mostFrequent = [](const std::map<QRgb, int>& counts) {
        return std::max_element(counts.begin(), counts.end(),
                                [](const auto& a, const auto& b) { return a.second < b.second; })
            ->first;
    };
    Seen seen;
    if (texts.empty()) {
        return seen;
    }
    seen.text = QColor(mostFrequent(texts));
    seen.background = QColor(mostFrequent(backgrounds));
    seen.ratio = ContrastRatio(seen.text, seen.background);
    return seen;
}

// The window as drawn with no text in any control, their texts then put back as they were.
QImage WithoutTexts(QWidget& window, const std::vector<QWidget*>& controls)
{
    std::vector<std::pair<QWidget*, QString>> texts;
    std::vector<int> cursors;
    for (QWidget* control : controls) {
        // Taking the text out of a box is no change the window should react to.
        const QSignalBlocker quiet(control);
        if (auto* label = qobject_cast<QLabel*>(control)) {
            texts.emplace_back(control, label->text());
            label->setText({});
        } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
            texts.emplace_back(control, box->text());
            cursors.push_back(box->cursorPosition());
            box->setText({});
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            texts.emplace_back(control, button->text());
            button->setText({});
        }
    }
    const QImage blank = window.grab().toImage();
    auto cursor = cursors.begin();
    for (const auto& [control, text] : texts) {
        const QSignalBlocker quiet(control);
        if (auto* label = qobject_cast<QLabel*>(control)) {
            label->setText(text);
        } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
            box->setText(text);
            box->setCursorPosition(*cursor++);
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            button->setText(text);
        }
    }
    return blank;
}

class Form1ColourSchemes : public Form1Fixture {
protected:
    void SetUp() override
    {
        systemPalette = QApplication::palette();
        Form1Fixture::SetUp();
    }
    void TearDown() override
    {
        Form1Fixture::TearDown();
        QApplication::setPalette(systemPalette);
    }

    std::vector<Scheme> Schemes() const
    {
        std::vector<Scheme> schemes{{"Qt's default", systemPalette}};
        const QFileInfoList files =
            QDir(Qt6ctSchemes).entryInfoList({"*.conf"}, QDir::Files, QDir::Name);
        EXPECT_FALSE(files.isEmpty())
            << "qt6ct's colour schemes are not in " << qPrintable(Qt6ctSchemes);
        for (const QFileInfo& file : files) {
            schemes.push_back({"qt6ct " + file.baseName(), Qt6ctPalette(file.filePath())});
        }
        schemes.push_back({"black high contrast", BlackHighContrast()});
        return schemes;
    }

    void ShowComposite()
    {
        ReplaceEdit1("49");
        PressElabora();
        ASSERT_EQ(form->Edit2->text(), "è composto");
        ASSERT_EQ(form->Edit5->text(), "Primo Fattore: 7");
    }

    std::map<std::string, Seen> Measure()
    {
        const QImage window = form->grab().toImage();
        std::vector<QWidget*> widgets;
        for (const Control& control : TextControls(*form)) {
            widgets.push_back(control.widget);
        }
        const QImage withoutTexts = WithoutTexts(*form, widgets);
        EXPECT_EQ(form->grab().toImage(), window) << "the texts are back as they were";
        std::map<std::string, Seen> seen;
        for (const Control& control : TextControls(*form)) {
            EXPECT_TRUE(control.widget->isVisible()) << control.name;
            seen[control.name] = SeenIn(window, withoutTexts, *control.widget);
        }
        return seen;
    }

    // On Qt's own palette every control is drawn in the design's colours.
    void ExpectTheDesignsColours(const char* when)
    {
        SCOPED_TRACE(when);
        const std::map<std::string, Seen> seen = Measure();
        EXPECT_EQ(Hex(form->palette().color(QPalette::Window)), Hex(TColors::ActiveCaption()));
        for (const Control& control : TextControls(*form)) {
            SCOPED_TRACE(control.name);
            const QPalette& palette = control.widget->palette();
            const QPalette::ColorRole text = control.widget->foregroundRole();
            const QPalette::ColorRole background = control.widget->backgroundRole();
            for (const QPalette::ColorGroup group : Groups) {
                const QColor designBackground = background == QPalette::Window
                                                    ? TColors::Aqua
                                                    : systemPalette.color(group, background);
                EXPECT_EQ(Hex(palette.color(group, text)), Hex(control.design))
                    << "group " << group;
                EXPECT_EQ(Hex(palette.color(group, background)), Hex(designBackground))
                    << "group " << group;
            }
            EXPECT_EQ(Hex(seen.at(control.name).text), Hex(control.design));
        }
    }

    QPalette systemPalette;
};

void PrintTable(const std::vector<std::pair<QString, std::map<std::string, Seen>>>& rows)
{
    std::printf("%-30s", "contrast");
    for (const auto& [name, seen] : rows.front().second) {
        std::printf(" %7s", name.c_str());
    }
    std::printf("\n");
    for (const auto& [scheme, seenByControl] : rows) {
        std::printf("%-30s", qPrintable(scheme));
        for (const auto& [name, seen] : seenByControl) {
            std::printf(" %7.2f", seen.ratio);
        }
        std::printf("\n");
    }
}

double PaletteContrast(const QWidget& control, QPalette::ColorGroup group)
{
    const QPalette& palette = control.palette();
    return ContrastRatio(palette.color(group, control.foregroundRole()),
                         palette.color(group, control.backgroundRole()));
}

// Each text against its box's own background, from the pixels, in every scheme: first with the
// window opened under it, then with one window the desktop switches from scheme to scheme while
// it shows a result, and back on Qt's own palette in the design's colours exactly. The goal is
// 4.5:1, or what the text has on Qt's own palette where that is less.
TEST_F(Form1ColourSchemes, EveryTextReadsInEveryScheme)
{
    ShowComposite();
    ExpectTheDesignsColours("at start");
    std::map<std::string, double> goals;
    std::map<std::string, std::map<QPalette::ColorGroup, double>> paletteGoals;
    for (const auto& [name, seen] : Measure()) {
        goals[name] = std::min(4.5, seen.ratio);
    }
    for (const Control& control : TextControls(*form)) {
        for (const QPalette::ColorGroup group : Groups) {
            paletteGoals[control.name][group] =
                std::min(4.5, PaletteContrast(*control.widget, group));
        }
    }
    // Antialiasing and the buttons' shading against the palette's single face colour.
    constexpr double PixelTolerance = 0.05;

    for (const bool switched : {false, true}) {
        if (switched) {
            QApplication::setPalette(systemPalette);
            CreateForm(Settings());
            ShowComposite();
        }
        std::vector<std::pair<QString, std::map<std::string, Seen>>> table;
        for (const Scheme& scheme : Schemes()) {
            const QString label = scheme.name + (switched ? ", switched" : "");
            SCOPED_TRACE(label.toStdString());
            QApplication::setPalette(scheme.palette);
            // The widgets hear of the new palette from the event loop.
            QApplication::processEvents();
            if (!switched) {
                CreateForm(Settings());
                ShowComposite();
            }
            const std::map<std::string, Seen> seen = Measure();
            for (const Control& control : TextControls(*form)) {
                const Seen& measured = seen.at(control.name);
                EXPECT_GE(measured.ratio, goals.at(control.name) - PixelTolerance)
                    << qPrintable(label) << ": " << control.name << " reads at " << measured.ratio
                    << ":1, " << Hex(measured.text) << " on " << Hex(measured.background);
                // The scheme's own backgrounds stay: only text colours move. The buttons' faces are
                // shaded.
                const QPalette::ColorRole background = control.widget->backgroundRole();
                if (background == QPalette::Base) {
                    EXPECT_EQ(Hex(measured.background), Hex(scheme.palette.color(background)))
                        << qPrintable(label) << ": " << control.name;
                }
                // Every colour group, for a window that is not active or a control disabled;
                // where the background is one colour, not a shaded button face.
                for (const QPalette::ColorGroup group : Groups) {
                    if (qobject_cast<QAbstractButton*>(control.widget) != nullptr) {
                        break;
                    }
                    EXPECT_GE(PaletteContrast(*control.widget, group),
                              paletteGoals.at(control.name).at(group) - 0.005)
                        << qPrintable(label) << ": " << control.name << " in colour group "
                        << group;
                }
            }
            table.emplace_back(label, seen);
        }
        PrintTable(table);
    }
    // The last window has lived through every scheme.
    QApplication::setPalette(systemPalette);
    QApplication::processEvents();
    ExpectTheDesignsColours("back on Qt's own palette");
}

} // namespace
