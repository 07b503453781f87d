// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "ColourGroups.h"
#include "Contrast.h"
#include "Form1Fixture.h"
#include "TColors.h"
#include "WholeText.h"
#include "WideMarginsStyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QStyleFactory>
#include <QTest>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Where Debian's qt6ct keeps the colour schemes it offers, and where KDE's are.
const QString Qt6ctSchemes = "/usr/share/qt6ct/colors";
const QString KdeSchemes = "/usr/share/color-schemes";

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

// As Plasma hands a scheme to Qt programs (KColorScheme's application palette): each of Qt's
// roles from one set of the file's colours. The file's effects on inactive and disabled colours
// are left out: the window is active, and no control is disabled.
QPalette KdePalette(const QString& path)
{
    QSettings file(path, QSettings::IniFormat);
    const auto color = [&](const char* set, const char* key) {
        const QStringList rgb =
            file.value(QStringLiteral("Colors:%1/%2").arg(set, key)).toStringList();
        return rgb.size() == 3 ? QColor(rgb[0].toInt(), rgb[1].toInt(), rgb[2].toInt()) : QColor();
    };
    QPalette palette(color("Button", "BackgroundNormal"), color("Window", "BackgroundNormal"));
    const std::pair<QPalette::ColorRole, std::pair<const char*, const char*>> roles[]{
        {QPalette::Window, {"Window", "BackgroundNormal"}},
        {QPalette::WindowText, {"Window", "ForegroundNormal"}},
        {QPalette::Base, {"View", "BackgroundNormal"}},
        {QPalette::Text, {"View", "ForegroundNormal"}},
        {QPalette::AlternateBase, {"View", "BackgroundAlternate"}},
        {QPalette::Button, {"Button", "BackgroundNormal"}},
        {QPalette::ButtonText, {"Button", "ForegroundNormal"}},
        {QPalette::Highlight, {"Selection", "BackgroundNormal"}},
        {QPalette::HighlightedText, {"Selection", "ForegroundNormal"}},
        {QPalette::ToolTipBase, {"Tooltip", "BackgroundNormal"}},
        {QPalette::ToolTipText, {"Tooltip", "ForegroundNormal"}}};
    for (const auto& [role, where] : roles) {
        palette.setColor(role, color(where.first, where.second));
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

struct TextControl {
    const char* name;
    QWidget* widget;
    QColor design;
};

std::vector<TextControl> TextControls(TForm1& form)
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
// its background the one most of them have without the text. It reads at its least contrast with
// the shades of that background, those within 1.5:1 of it, on the rows of the pixels drawn in its
// colour: a button's face may be shaded from top to bottom. Each row's shade is taken down the
// control's middle, where the face is, since a caption's underline may run into the frame at the
// face's rounded corners, and Breeze tints that frame with the caption's own colour.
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
    seen.ratio = 21;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QColor behind(withoutTexts.pixel(area.center().x(), y));
        if (behind == seen.text || ContrastRatio(behind, seen.background) >= 1.5) {
            continue;
        }
        for (int x = area.left(); x <= area.right(); ++x) {
            if (window.pixel(x, y) == seen.text.rgb()) {
                seen.ratio = std::min(seen.ratio, ContrastRatio(seen.text, behind));
                break;
            }
        }
    }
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

double PaletteContrast(const QWidget& control, QPalette::ColorGroup group)
{
    const QPalette& palette = control.palette();
    return ContrastRatio(palette.color(group, control.foregroundRole()),
                         palette.color(group, control.backgroundRole()));
}

// Qt's own light palette, built from its window grey, on which the design's colours were chosen.
QPalette QtsOwnLight()
{
    return QPalette(QColor(0xef, 0xef, 0xef));
}

// What a text reads at in the design's own look: its colour on Qt's own light palette, over the
// design's background where it has one, in one colour group. The figure is taken from a control
// of Qt's own of the same kind, text, font and size, drawn under the style in use, so that a
// fault of ours that made the text fainter cannot lower the figure it is held to.
struct DesignLook {
    QPalette palette;
    double ratio = 0;
};

DesignLook DesignsOwnLook(const TextControl& control, QPalette::ColorGroup group)
{
    std::unique_ptr<QWidget> twin;
    QPalette light = QtsOwnLight();
    if (auto* label = qobject_cast<QLabel*>(control.widget)) {
        auto* qts = new QLabel(label->text());
        qts->setAlignment(label->alignment());
        qts->setAutoFillBackground(true);
        twin.reset(qts);
        light.setColor(QPalette::Window, TColors::Aqua);
    } else if (auto* box = qobject_cast<QLineEdit*>(control.widget)) {
        auto* qts = new QLineEdit(box->text());
        qts->setCursorPosition(0);
        twin.reset(qts);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control.widget)) {
        twin = std::make_unique<QPushButton>(button->text());
    }
    light.setColor(twin->foregroundRole(), control.design);
    // The group's colours in every group, whichever the hidden control is drawn in.
    DesignLook look;
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colorRole = QPalette::ColorRole(role);
        look.palette.setColor(colorRole, light.color(group, colorRole));
    }
    twin->setPalette(look.palette);
    twin->setFont(control.widget->font());
    twin->setEnabled(group != QPalette::Disabled);
    twin->resize(control.widget->size());
    const QImage drawn = twin->grab().toImage();
    look.ratio = SeenIn(drawn, WithoutTexts(*twin, {twin.get()}), *twin).ratio;
    return look;
}

// The goal for a text that reads on background: 4.5:1, and on a background lighter than the
// text, where the design's own look reads at less, what it reads at there.
double Goal(const QColor& text, const QColor& background, double designs)
{
    return RelativeLuminance(background) > RelativeLuminance(text) ? std::min(4.5, designs) : 4.5;
}

// A style by the name Qt's style factory knows it by, or the proxy with wide margins.
QStyle* CreateStyle(const QString& name)
{
    if (name == "WideMargins") {
        return new WideMarginsStyle;
    }
    return QStyleFactory::create(name);
}

// Qt's own Fusion aside.
std::vector<QString> OtherStyles()
{
    std::vector<QString> styles{"Windows", "WideMargins"};
    // Breeze for Qt 6 is Debian's from release 13 on.
    if (QStyleFactory::keys().contains("Breeze", Qt::CaseInsensitive)) {
        styles.emplace_back("Breeze");
    }
    return styles;
}

// The window under each widget style a desktop may set, and each colour scheme under it.
class Form1Look : public Form1Fixture, public testing::WithParamInterface<QString> {
protected:
    void SetUp() override
    {
        systemPalette = QApplication::palette();
        QApplication::setStyle(CreateStyle(GetParam()));
        ASSERT_NE(QApplication::style(), nullptr) << qPrintable(GetParam());
        Form1Fixture::SetUp();
    }
    void TearDown() override
    {
        Form1Fixture::TearDown();
        QApplication::setPalette(systemPalette);
        QApplication::setStyle(QStringLiteral("Fusion"));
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
        // KDE's own, where its colour schemes are installed.
        for (const char* name : {"BreezeDark", "BreezeLight"}) {
            const QString path = KdeSchemes + "/" + name + ".colors";
            if (QFileInfo::exists(path)) {
                schemes.push_back({QStringLiteral("KDE ") + name, KdePalette(path)});
            }
        }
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
        for (const TextControl& control : TextControls(*form)) {
            widgets.push_back(control.widget);
        }
        const QImage withoutTexts = WithoutTexts(*form, widgets);
        EXPECT_EQ(form->grab().toImage(), window) << "the texts are back as they were";
        std::map<std::string, Seen> seen;
        for (const TextControl& control : TextControls(*form)) {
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
        for (const TextControl& control : TextControls(*form)) {
            SCOPED_TRACE(control.name);
            const QPalette& palette = control.widget->palette();
            const QPalette::ColorRole text = control.widget->foregroundRole();
            const QPalette::ColorRole background = control.widget->backgroundRole();
            for (const QPalette::ColorGroup group : ColourGroups) {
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

    // Every text of the window whole: the boxes scroll none of theirs, and the labels and
    // buttons draw theirs as they would with room to spare, inside the room the style leaves.
    void ExpectEveryTextWhole()
    {
        for (TEdit* box : {form->Edit1, form->Edit2, form->Edit3, form->Edit4, form->Edit5}) {
            EXPECT_TRUE(ShowsTheWholeText(*box)) << box->accessibleName().toStdString();
        }
        for (TLabel* label : {form->Label1, form->Label2, form->Label3, form->Label4}) {
            EXPECT_TRUE(DrawsItsWholeText(*label)) << label->text().toStdString();
        }
        for (TButton* button : {form->Button1, form->Button2}) {
            EXPECT_TRUE(DrawsItsWholeText(*button)) << button->text().toStdString();
        }
    }

    // Each text against what its control draws behind it, from the pixels, in each colour group:
    // the window active, then inactive while another window has the focus, then disabled.
    std::map<QPalette::ColorGroup, std::map<std::string, Seen>> MeasureInEveryGroup()
    {
        std::map<QPalette::ColorGroup, std::map<std::string, Seen>> seen;
        seen[QPalette::Active] = Measure();
        {
            QWidget elsewhere;
            elsewhere.show();
            elsewhere.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
            EXPECT_FALSE(form->isActiveWindow());
            seen[QPalette::Inactive] = Measure();
        }
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        form->setEnabled(false);
        seen[QPalette::Disabled] = Measure();
        form->setEnabled(true);
        return seen;
    }

    QPalette systemPalette;
};

void PrintTable(const QString& style,
                const std::vector<std::pair<QString, std::map<std::string, Seen>>>& rows)
{
    std::printf("%-30s", qPrintable("contrast, " + style));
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

// Each text against what its control draws behind it, from the pixels, in every scheme: first
// with the window opened under it, then with one window the desktop switches from scheme to
// scheme while it shows a result, and back on Qt's own palette in the design's colours exactly.
// The goal is 4.5:1; on a background lighter than the text, what the design's own look reads at
// where that is less. Every text stays whole throughout.
TEST_P(Form1Look, EveryTextReadsWholeInEveryScheme)
{
    ShowComposite();
    ExpectTheDesignsColours("at start");
    ExpectEveryTextWhole();
    std::map<std::string, std::map<QPalette::ColorGroup, DesignLook>> designs;
    for (const TextControl& control : TextControls(*form)) {
        for (const QPalette::ColorGroup group : ColourGroups) {
            designs[control.name][group] = DesignsOwnLook(control, group);
        }
    }
    // Antialiasing.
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
            for (const TextControl& control : TextControls(*form)) {
                const Seen& measured = seen.at(control.name);
                const double goal = Goal(control.design, measured.background,
                                         designs.at(control.name).at(QPalette::Active).ratio);
                EXPECT_GE(measured.ratio, goal - PixelTolerance)
                    << qPrintable(label) << ": " << control.name << " reads at " << measured.ratio
                    << ":1, " << Hex(measured.text) << " on " << Hex(measured.background);
                // The scheme's own backgrounds stay: only text colours move.
                const QPalette::ColorRole background = control.widget->backgroundRole();
                if (background == QPalette::Base) {
                    EXPECT_EQ(Hex(control.widget->palette().color(background)),
                              Hex(scheme.palette.color(background)))
                        << qPrintable(label) << ": " << control.name;
                }
                // Every colour group, for a window that is not active or a control disabled;
                // where the background is one colour, not a shaded button face.
                for (const QPalette::ColorGroup group : ColourGroups) {
                    if (qobject_cast<QAbstractButton*>(control.widget) != nullptr) {
                        break;
                    }
                    const QPalette& design = designs.at(control.name).at(group).palette;
                    const double groupGoal =
                        Goal(control.design, control.widget->palette().color(group, background),
                             ContrastRatio(control.design, design.color(group, background)));
                    EXPECT_GE(PaletteContrast(*control.widget, group), groupGoal - 0.005)
                        << qPrintable(label) << ": " << control.name << " in colour group "
                        << group;
                }
            }
            table.emplace_back(label, seen);
        }
        PrintTable(GetParam(), table);
    }
    // The last window has lived through every scheme.
    ExpectEveryTextWhole();
    QApplication::setPalette(systemPalette);
    QApplication::processEvents();
    ExpectTheDesignsColours("back on Qt's own palette");
}

// The desktop switches style, then scheme, while the window shows a result: every text stays
// whole, and reads in every colour group, the buttons' on their shaded faces included. The goal
// is that of the test above, taken in each group under the new style.
TEST_P(Form1Look, EveryTextStaysWholeAndReadsInEveryGroupThroughLiveSwitches)
{
    ShowComposite();
    std::vector<QString> styles{QStringLiteral("Fusion")};
    for (const QString& other : OtherStyles()) {
        styles.push_back(other);
    }
    // From the style the window opened in to each other one, and back.
    std::rotate(styles.begin(), std::find(styles.begin(), styles.end(), GetParam()), styles.end());
    styles.push_back(GetParam());
    styles.erase(styles.begin());
    const std::vector<Scheme> schemes = Schemes();
    constexpr double PixelTolerance = 0.05;
    for (const QString& style : styles) {
        SCOPED_TRACE(("style " + style).toStdString());
        QApplication::setPalette(systemPalette);
        QApplication::setStyle(CreateStyle(style));
        QApplication::processEvents();
        ExpectEveryTextWhole();
        std::map<QPalette::ColorGroup, std::map<std::string, double>> designs;
        for (const TextControl& control : TextControls(*form)) {
            for (const QPalette::ColorGroup group : ColourGroups) {
                designs[group][control.name] = DesignsOwnLook(control, group).ratio;
            }
        }
        for (const Scheme& scheme : schemes) {
            SCOPED_TRACE(scheme.name.toStdString());
            QApplication::setPalette(scheme.palette);
            QApplication::processEvents();
            ExpectEveryTextWhole();
            for (const auto& [group, seenByControl] : MeasureInEveryGroup()) {
                for (const TextControl& control : TextControls(*form)) {
                    const Seen& seen = seenByControl.at(control.name);
                    const double goal =
                        Goal(seen.text, seen.background, designs.at(group).at(control.name));
                    EXPECT_GE(seen.ratio, goal - PixelTolerance)
                        << control.name << " in colour group " << group << " reads at "
                        << seen.ratio << ":1, " << Hex(seen.text) << " on " << Hex(seen.background);
                }
            }
        }
    }
}

const auto StyleName = [](const testing::TestParamInfo<QString>& info) {
    return info.param.toStdString();
};
INSTANTIATE_TEST_SUITE_P(Styles, Form1Look, testing::Values(QStringLiteral("Fusion")), StyleName);
// The other styles paint alike on every processor, and emulated they take minutes.
INSTANTIATE_TEST_SUITE_P(SlowStyles, Form1Look, testing::ValuesIn(OtherStyles()), StyleName);

} // namespace
