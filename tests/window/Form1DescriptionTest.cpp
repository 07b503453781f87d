// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "Form1Fixture.h"
#include "TColors.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QImage>
#include <QTest>
#include <functional>
#include <utility>
#include <vector>

namespace {

// Holds the form's expected appearance as a table and compares the live form with it. Description
// builds the rows, and each row's widget function finds its control on the form that the fixture
// made for the running test. The kind in a row picks the cast, the palette roles and the size rule
// to use. The overlap and resizing tests reuse the rows only to reach the controls, while the
// remaining tests look at the form directly for focus order, pasting, fonts, accessible names and
// painted pixels.
enum class Kind { Label, Edit, Button };

// One expected control. It is filled by position, so a change in the order of the fields must be
// matched in each row of the table.
struct DescribedControl {
    const char* name;
    // A function rather than a pointer, because the table is built without a form and is applied
    // to whichever one the test has.
    std::function<QWidget*(TForm1&)> widget;
    Kind kind;
    // Relative to the form. For a label only the top left corner is compared.
    QRect bounds;
    QString text;
    QString face;
    // The font's pixel size, not the height of the control.
    int height;
    bool bold;
    bool underline;
    QColor textColor;
    // Called at the moment of comparison, so a colour that is looked up is read then and not when
    // the table is built.
    std::function<QColor()> background;
    // Whether the control shows before the test itself shows it.
    bool visible;
};

const QString Sans = "MS Sans Serif";
const QString Heading = "Poster Bodoni ATT";
// Wraps a constant in a function so that it fits the background field beside the colours that are
// already functions.
const auto Aqua = [] { return TColors::Aqua; };

std::vector<DescribedControl> Description()
{
    using T = TForm1;
    using K = Kind;
    // Named without being called: the rows store the functions themselves.
    const auto window = TColors::Window;
    const auto face = TColors::ButtonFace;
    // clang-format off
    return {
        // In the order of DescribedControl's fields.
        {"Label1",  [](T& f) { return f.Label1; },  K::Label,  {160, 8, 207, 29},   "VELDANTRO",               Sans,    24, true,  false, TColors::Maroon, Aqua,   true},
        {"Label2",  [](T& f) { return f.Label2; },  K::Label,  {136, 48, 257, 38},  "Test di primalità",       Heading, 32, true,  false, TColors::Maroon, Aqua,   true},
        {"Label3",  [](T& f) { return f.Label3; },  K::Label,  {72, 96, 94, 29},    "Numero",                  Sans,    24, true,  false, TColors::Red,    Aqua,   true},
        {"Label4",  [](T& f) { return f.Label4; },  K::Label,  {160, 304, 220, 24}, "Brivadola, gennaio 2009", Sans,    19, true,  false, TColors::Maroon, Aqua,   true},
        {"Edit1",   [](T& f) { return f.Edit1; },   K::Edit,   {168, 96, 217, 32},  "",                        Sans,    19, true,  false, TColors::Red,    window, true},
        {"Edit2",   [](T& f) { return f.Edit2; },   K::Edit,   {168, 136, 129, 32}, "",                        Sans,    19, true,  false, TColors::Red,    window, false},
        {"Button1", [](T& f) { return f.Button1; }, K::Button, {72, 136, 89, 25},   "Elabora",                 Sans,    24, true,  true,  TColors::Red,    face,   true},
        {"Button2", [](T& f) { return f.Button2; }, K::Button, {32, 344, 81, 25},   "Esci",                    Sans,    24, true,  true,  TColors::Black,  face,   true},
        {"Edit3",   [](T& f) { return f.Edit3; },   K::Edit,   {168, 216, 225, 32}, "",                        Sans,    19, false, false, TColors::Blue,   window, false},
        {"Edit4",   [](T& f) { return f.Edit4; },   K::Edit,   {168, 256, 225, 32}, "",                        Sans,    19, false, false, TColors::Red,    window, false},
        {"Edit5",   [](T& f) { return f.Edit5; },   K::Edit,   {168, 176, 313, 32}, "",                        Sans,    19, true,  false, TColors::Maroon, window, true},
    };
    // clang-format on
}

// The casts are unchecked, so the kind must already have been confirmed with IsKind.
QString TextOf(QWidget* widget, Kind kind)
{
    switch (kind) {
    case Kind::Label:
        return static_cast<TLabel*>(widget)->text();
    case Kind::Edit:
        return static_cast<TEdit*>(widget)->text();
    case Kind::Button:
        return static_cast<TButton*>(widget)->Caption();
    }
    return {};
}

QPalette::ColorRole TextRole(Kind kind)
{
    return kind == Kind::Label  ? QPalette::WindowText
           : kind == Kind::Edit ? QPalette::Text
                                : QPalette::ButtonText;
}

QPalette::ColorRole BackgroundRole(Kind kind)
{
    return kind == Kind::Label  ? QPalette::Window
           : kind == Kind::Edit ? QPalette::Base
                                : QPalette::Button;
}

// qobject_cast gives null for a null pointer as well as for another class, so a missing control
// also yields false here.
bool IsKind(QWidget* widget, Kind kind)
{
    switch (kind) {
    case Kind::Label:
        return qobject_cast<TLabel*>(widget) != nullptr;
    case Kind::Edit:
        return qobject_cast<TEdit*>(widget) != nullptr;
    case Kind::Button:
        return qobject_cast<TButton*>(widget) != nullptr;
    }
    return false;
}

using Form1Description = Form1Fixture;

TEST_F(Form1Description, WindowMatchesItsDescription)
{
    EXPECT_EQ(form->windowTitle(), "Quandrel");
    // Offscreen there is no decoration: the outer frame is the window itself.
    EXPECT_EQ(form->frameGeometry(), QRect(361, 265, 555, 447));
    EXPECT_EQ(form->palette().color(QPalette::Window), TColors::ActiveCaption());
    EXPECT_FALSE(form->isMinimized() || form->isMaximized());
    EXPECT_EQ(QApplication::focusWidget(), form->Edit1);
}

TEST_F(Form1Description, EveryControlMatchesItsDescription)
{
    for (const DescribedControl& c : Description()) {
        SCOPED_TRACE(c.name);
        QWidget* widget = c.widget(*form);
        // Must stop the test on failure, since the lines below dereference the widget and TextOf
        // casts it by kind.
        ASSERT_TRUE(IsKind(widget, c.kind));
        EXPECT_EQ(widget->parentWidget(), form.get());
        EXPECT_EQ(widget->pos(), c.bounds.topLeft());
        if (c.kind == Kind::Label) {
            // A label's width depends on the font that is found, so the 207 by 29 listed for
            // Label1 is not compared.
            EXPECT_EQ(widget->size(), widget->sizeHint()) << "a label's size follows its caption";
        } else {
            EXPECT_EQ(widget->size(), c.bounds.size());
        }
        EXPECT_EQ(TextOf(widget, c.kind), c.text);
        // This is the family asked for, not the one the system supplies, so it holds even where
        // that face is not installed.
        EXPECT_EQ(widget->font().family(), c.face);
        EXPECT_EQ(widget->font().pixelSize(), c.height);
        EXPECT_EQ(widget->font().bold(), c.bold);
        EXPECT_EQ(widget->font().underline(), c.underline);
        // Has to come before the call to show below, which would make each control visible.
        EXPECT_EQ(widget->isVisible(), c.visible);
        // A hidden control works out its colours when it is shown, as it is about to be drawn.
        widget->show();
        EXPECT_EQ(widget->palette().color(TextRole(c.kind)), c.textColor);
        EXPECT_EQ(widget->palette().color(BackgroundRole(c.kind)), c.background());
    }
}

TEST_F(Form1Description, BoxesAndButtonsTellAScreenReaderWhatTheyHold)
{
    // The boxes start out empty, so their names cannot come from their text; hidden ones are asked
    // too.
    const std::vector<std::pair<QWidget*, QString>> names{
        {form->Edit1, "Numero"},         {form->Edit2, "Esito"},
        {form->Edit5, "Primo fattore"},  {form->Edit3, "Istante iniziale"},
        {form->Edit4, "Istante finale"}, {form->Button1, "Elabora"},
        {form->Button2, "Esci"}};
    for (const auto& [widget, name] : names) {
        // Qt keeps this interface in its own cache, so the test must not delete it.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), name);
    }
}

TEST_F(Form1Description, FacesResolveToInstalledStandIns)
{
    // QFontInfo reports the font actually matched, so this depends on the fonts installed where
    // the test runs.
    EXPECT_EQ(QFontInfo(form->Label1->font()).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(form->Label2->font()).family(), "GFS Didot");
}

TEST_F(Form1Description, NoTwoControlsOverlap)
{
    const std::vector<DescribedControl> controls = Description();
    for (size_t i = 0; i < controls.size(); ++i) {
        // Starting after i takes each pair once: 11 controls make 55 pairs. Hidden controls count
        // too, as they keep their geometry. The tightest neighbours include Label3, listed as
        // ending at x 165, and Edit1, starting at 168.
        for (size_t j = i + 1; j < controls.size(); ++j) {
            EXPECT_FALSE(controls[i].widget(*form)->geometry().intersects(
                controls[j].widget(*form)->geometry()))
                << controls[i].name << " and " << controls[j].name;
        }
    }
}

TEST_F(Form1Description, EveryBoxKeepsAPasteOfAnyLengthWhole)
{
    // Well beyond the 32767 characters a QLineEdit accepts by default, so a box left at that limit
    // would cut the paste short.
    const QString pasted = QString(100001, u'7');
    QGuiApplication::clipboard()->setText(pasted);
    const std::vector<std::pair<TEdit*, const char*>> boxes{{form->Edit1, "Edit1"},
                                                            {form->Edit2, "Edit2"},
                                                            {form->Edit3, "Edit3"},
                                                            {form->Edit4, "Edit4"},
                                                            {form->Edit5, "Edit5"}};
    for (const auto& [box, name] : boxes) {
        // A hidden box cannot take the focus, so it is shown before the paste is typed into it.
        box->show();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text().size(), pasted.size()) << name;
        // Compared as a plain condition so that a failure does not print both long strings.
        EXPECT_TRUE(box->text() == pasted) << name;
    }
}

TEST_F(Form1Description, TabOrderRunsThroughTheBoxesAndButtons)
{
    const std::vector<QWidget*> expected{form->Edit1, form->Edit2, form->Button1, form->Button2,
                                         form->Edit3, form->Edit4, form->Edit5};
    std::vector<QWidget*> chain;
    QWidget* widget = form->Edit1;
    // The focus chain is a ring that also passes through labels and the window, so the walk
    // filters by focus policy and ends on returning to Edit1. The test comes last because the walk
    // starts on the widget that ends it. Hidden boxes stay in the ring and are therefore expected.
    do {
        if (widget->focusPolicy() & Qt::TabFocus) {
            chain.push_back(widget);
        }
        widget = widget->nextInFocusChain();
    } while (widget != form->Edit1);
    EXPECT_EQ(chain, expected);
}

TEST_F(Form1Description, ResizingMovesNoControl)
{
    std::vector<QRect> before;
    for (const DescribedControl& c : Description()) {
        before.push_back(c.widget(*form)->geometry());
    }
    // First larger, then smaller than the area the controls occupy, to catch both stretching and
    // squeezing; Button2 at y 344 ends up outside a height of 200.
    form->resize(900, 700);
    form->resize(300, 200);
    size_t i = 0;
    for (const DescribedControl& c : Description()) {
        // Pairs by index, which works because Description gives its rows in the same order each
        // time.
        EXPECT_EQ(c.widget(*form)->geometry(), before[i++]) << c.name;
    }
}

TEST_F(Form1Description, LabelsArePaintedOpaqueInTheirColours)
{
    const QImage image = form->grab().toImage();
    // Takes a point in the control's own coordinates and maps it to the form's, which are those of
    // the grabbed image.
    const auto pixel = [&](QWidget* w, int x, int y) {
        return image.pixelColor(w->mapTo(form.get(), QPoint(x, y)));
    };
    for (TLabel* label : {form->Label1, form->Label2, form->Label3, form->Label4}) {
        // A point just inside the corner, where the label's background is expected rather than a
        // letter.
        EXPECT_EQ(pixel(label, 1, 1), TColors::Aqua) << label->text().toStdString();
    }
    bool redTextOnAqua = false;
    for (int x = 0; x < form->Label3->width(); ++x) {
        for (int y = 0; y < form->Label3->height(); ++y) {
            // One pixel of exact red is enough: smoothed edges blend red with aqua, and only
            // pixels a stroke covers whole have the pure colour.
            redTextOnAqua = redTextOnAqua || pixel(form->Label3, x, y) == TColors::Red;
        }
    }
    EXPECT_TRUE(redTextOnAqua) << "\"Numero\" is written in red";
    // This point is left of and above all the listed controls, so it shows the form's own
    // background.
    EXPECT_EQ(image.pixelColor(4, 4), TColors::ActiveCaption());
}

} // namespace
