// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "ApplicationTitle.h"
#include "TButton.h"
#include "TEdit.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Checks three things: how ApplicationTitle shortens a path, how TButton treats an ampersand and a
// click, and how often TButton and TEdit have the style paint a face while they work out their
// look. For the last, FacesPaintedAside is installed on the control, and its drawing overrides
// report to Count before Fusion paints. The test zeroes the count before each phase and reads it
// after. The phases depend on their order, since the cost of one visible palette change is the
// measure for the changes made while hidden.
TEST(ApplicationTitle, IsTheFileNameUpToItsFirstPointWithTheRestInLowerCase)
{
    EXPECT_EQ(ApplicationTitle("C:/PROGRAMS/TESTER.EXE"), "Tester");
    EXPECT_EQ(ApplicationTitle("/usr/bin/quandrel"), "quandrel");
    // The cut is at the first point, not the last, so "Prime.Finder.bin" gives "Prime" and not
    // "Prime.Finder".
    EXPECT_EQ(ApplicationTitle("/opt/Prime.Finder.bin"), "Prime");
    // The first letter keeps its case even outside ASCII, so È, two bytes in UTF-8, has to be
    // handled as one character.
    EXPECT_EQ(ApplicationTitle("ÈPRIMO"), "Èprimo");
}

TEST(TButton, ShowsAnAmpersandAsWrittenAndHasNoAccelerator)
{
    QWidget window;
    auto* button = new TButton(&window);
    button->SetCaption("A&B");
    int clicks = 0;
    button->OnClick = [&](QObject* sender) {
        EXPECT_EQ(sender, button);
        ++clicks;
    };
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_EQ(button->Caption(), "A&B");
    // Qt turns the letter after a single ampersand in a button's text into an Alt shortcut, so a
    // caption handed on unescaped would let Alt+B click the button.
    QTest::keyClick(&window, Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(clicks, 0);
    // A real click shows that the handler is connected, so the zero above is not just a handler
    // that never runs.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

// Fusion, counting the faces it paints for a control somewhere other than on the control itself:
// what a control does to work out its text's colour on the face behind it.
class FacesPaintedAside : public QProxyStyle {
public:
    // QProxyStyle takes ownership of the style it is given.
    FacesPaintedAside() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        Count(element == CE_PushButtonBevel, painter, widget);
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        Count(element == PE_PanelLineEdit, painter, widget);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    // Mutable because the style's drawing functions are const.
    mutable int count = 0;

private:
    void Count(bool face, const QPainter* painter, const QWidget* widget) const
    {
        // When a control paints itself, the painter's device is the control; a face painted into
        // an image or pixmap has another device and is counted.
        if (face && painter->device() != widget) {
            ++count;
        }
    }
};

// A control works out its look when it is shown and once after each change it follows: events
// that change nothing its look follows, however many, cost it no work, and many changes while it
// is hidden cost what one does.
TEST(KeepsItsLook, WorksOutItsLookOncePerChangeAndNeverForEventsThatChangeNothing)
{
    const std::pair<const char*, std::function<QWidget*(QWidget*)>> controls[]{
        {"TButton",
         [](QWidget* window) {
             auto* button = new TButton(window);
             button->SetCaption(QStringLiteral("Elabora"));
             button->SetBounds(8, 8, 89, 25);
             return button;
         }},
        {"TEdit", [](QWidget* window) {
             auto* box = new TEdit(window);
             box->SetText(QStringLiteral("12:27:21"));
             box->SetBounds(8, 8, 150, 32);
             return box;
         }}};
    for (const auto& [name, create] : controls) {
        SCOPED_TRACE(name);
        // Declared before the window so that it outlives the control: setStyle does not take
        // ownership.
        FacesPaintedAside style;
        QWidget window;
        QWidget* control = create(&window);
        control->setStyle(&style);
        QWidget other;
        other.show();
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        const int shown = style.count;
        EXPECT_GT(shown, 0) << "the look is worked out on the face the style paints";

        style.count = 0;
        // Ten rounds make even a rare repaint of the face show up, as the total must stay zero.
        for (int i = 0; i < 10; ++i) {
            control->repaint();
            control->move(control->pos() + QPoint(1, 0));
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(control, &enter);
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(control, &leave);
            control->setFocus();
            control->clearFocus();
            // Every colour group's colour is worked out already.
            control->setEnabled(false);
            control->setEnabled(true);
            window.setPalette(window.palette());
        }
        // The other window goes first, so this one loses activation and then regains it, passing
        // through both the Inactive and Active groups.
        for (QWidget* active : {&other, &window}) {
            active->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(active));
        }
        EXPECT_EQ(style.count, 0) << "faces painted for events that change nothing";

        style.count = 0;
        QPalette darker = window.palette();
        darker.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
        // Both roles change so that the same step serves the button, whose face uses Button, and
        // the box, whose face uses Base.
        darker.setColor(QPalette::Base, QColor(0x40, 0x40, 0x40));
        window.setPalette(darker);
        const int oneChange = style.count;
        EXPECT_GT(oneChange, 0) << "a change of palette is followed";

        style.count = 0;
        window.hide();
        // Three palettes and three resizes are queued up here; if one change costs 2 faces,
        // showing the window again must cost 2, not 6.
        for (const QColor face : {Qt::darkBlue, Qt::darkGreen, Qt::darkRed}) {
            QPalette changed = window.palette();
            changed.setColor(QPalette::Button, face);
            changed.setColor(QPalette::Base, face);
            window.setPalette(changed);
            control->resize(control->size() + QSize(1, 0));
        }
        EXPECT_EQ(style.count, 0) << "faces painted while hidden";
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(style.count, oneChange) << "faces painted for changes made while hidden";
    }
}

} // namespace
