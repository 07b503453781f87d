// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "ColourGroups.h"
#include "ReadableText.h"
#include "TButton.h"
#include "TEdit.h"
#include "TLabel.h"
#include "WholeText.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <tuple>

namespace {

// Controls that set neither font nor text colour of their own, in a window that sets none
// either, so that they follow the desktop's; the desktop's font and palettes are put back
// afterwards.
class ControlsFollowingTheDesktop : public testing::Test {
protected:
    void SetUp() override
    {
        desktopFont = QApplication::font();
        desktopPalette = QApplication::palette();
    }
    void TearDown() override
    {
        QApplication::setFont(desktopFont);
        // A change of the application's palette clears those given to classes; setting the one it
        // has already changes nothing.
        QApplication::setPalette(QPalette(Qt::black));
        QApplication::setPalette(desktopPalette);
        EXPECT_TRUE(QApplication::palette("QPushButton").isCopyOf(QApplication::palette()));
    }

    QFont desktopFont;
    QPalette desktopPalette;
};

// A desktop font too tall for the button is made smaller, whether the desktop sizes it in
// pixels or, as desktops mostly do, in points.
TEST_F(ControlsFollowingTheDesktop, ButtonDrawsATallCaptionWholeInPointsOrPixels)
{
    constexpr int TallPixels = 36;
    QFont inPixels(QStringLiteral("Liberation Sans"));
    inPixels.setPixelSize(TallPixels);
    QFont inPoints(QStringLiteral("Liberation Sans"));
    // At the test screens' 96 dots per inch, 27 points are 36 pixels.
    inPoints.setPointSize(27);
    for (const auto& [sizedIn, font] : {std::pair{"pixels", inPixels}, {"points", inPoints}}) {
        SCOPED_TRACE(sizedIn);
        QApplication::setFont(font);
        QWidget window;
        auto* button = new TButton(&window);
        button->SetCaption(QStringLiteral("Elabora"));
        button->SetBounds(8, 8, 89, 25);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_EQ(QFontInfo(window.font()).pixelSize(), TallPixels);
        EXPECT_TRUE(DrawsItsWholeText(*button));
        EXPECT_LT(QFontInfo(button->font()).pixelSize(), TallPixels);
    }
}

// While the window is inactive, its palette answers for the Inactive group; a scheme that
// changes then must still reach each control's every group as the scheme has it, each group's
// colour reading on light faces as it is.
TEST_F(ControlsFollowingTheDesktop, TextTakesEachColourGroupOfTheWindowChangedWhileInactive)
{
    QWidget window;
    auto* label = new TLabel(&window);
    label->SetCaption(QStringLiteral("Numero"));
    label->SetBounds(8, 8, 100, 30);
    auto* box = new TEdit(&window);
    box->SetBounds(8, 48, 150, 30);
    box->SetText(QStringLiteral("49"));
    auto* button = new TButton(&window);
    button->SetCaption(QStringLiteral("Elabora"));
    button->SetBounds(8, 88, 100, 30);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_FALSE(window.isActiveWindow());

    const std::pair<QPalette::ColorGroup, QColor> schemeText[]{
        {QPalette::Active, QColor(0x00, 0x00, 0x00)},
        {QPalette::Inactive, QColor(0x20, 0x20, 0x60)},
        {QPalette::Disabled, QColor(0x40, 0x40, 0x40)}};
    QPalette scheme = window.palette();
    for (const auto& [group, color] : schemeText) {
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            scheme.setColor(group, role, color);
        }
    }
    window.setPalette(scheme);

    const std::pair<QWidget*, QPalette::ColorRole> controls[]{
        {label, QPalette::WindowText}, {box, QPalette::Text}, {button, QPalette::ButtonText}};
    for (const auto& [control, role] : controls) {
        for (const auto& [group, color] : schemeText) {
            EXPECT_EQ(control->palette().color(group, role).name().toStdString(),
                      color.name().toStdString())
                << control->metaObject()->className() << " in colour group " << group;
        }
    }
}

// A platform theme may give each class of control a palette of its own, as KDE's does. A control
// that sets no text colour then draws with its class's, under only the roles its window sets
// itself, as Qt's own controls beside it do.
TEST_F(ControlsFollowingTheDesktop, TextTakesTheColourTheDesktopGivesItsClass)
{
    const QColor classText(0x20, 0x30, 0x80);
    for (const char* className : {"QLabel", "QLineEdit", "QPushButton"}) {
        QPalette classPalette = desktopPalette;
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            classPalette.setColor(role, classText);
        }
        // A face unlike the window's, which the window's own background must not hide.
        classPalette.setColor(QPalette::Button, QColor(0xf8, 0xf0, 0xe0));
        QApplication::setPalette(classPalette, className);
    }
    QWidget window;
    QPalette windowOwn;
    windowOwn.setColor(QPalette::Window, QColor(0xe0, 0xe8, 0xe8));
    window.setPalette(windowOwn);
    auto* label = new TLabel(&window);
    label->SetCaption(QStringLiteral("Numero"));
    auto* box = new TEdit(&window);
    box->SetText(QStringLiteral("49"));
    auto* button = new TButton(&window);
    button->SetCaption(QStringLiteral("Elabora"));
    const std::tuple<QWidget*, QWidget*, QPalette::ColorRole> controls[]{
        {label, new QLabel(&window), QPalette::WindowText},
        {box, new QLineEdit(&window), QPalette::Text},
        {button, new QPushButton(&window), QPalette::ButtonText}};
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    for (const auto& [control, qts, role] : controls) {
        SCOPED_TRACE(control->metaObject()->className());
        const QPalette inherited = InheritedPalette(*control);
        for (const QPalette::ColorGroup group : ColourGroups) {
            EXPECT_EQ(control->palette().color(group, role).name().toStdString(),
                      classText.name().toStdString())
                << "group " << group;
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto colorRole = QPalette::ColorRole(role);
                EXPECT_EQ(inherited.color(group, colorRole), qts->palette().color(group, colorRole))
                    << "role " << role << " in group " << group;
            }
        }
    }
}

} // namespace
