// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "ApplicationTitle.h"
#include "TButton.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(ApplicationTitle, IsTheFileNameUpToItsFirstPointWithTheRestInLowerCase)
{
    EXPECT_EQ(ApplicationTitle("C:/PROGRAMS/TESTER.EXE"), "Tester");
    EXPECT_EQ(ApplicationTitle("/usr/bin/quandrel"), "quandrel");
    EXPECT_EQ(ApplicationTitle("/opt/Prime.Finder.bin"), "Prime");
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
    QTest::keyClick(&window, Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(clicks, 0);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

} // namespace
