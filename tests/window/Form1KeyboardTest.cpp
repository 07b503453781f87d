// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "Form1Fixture.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

using Form1Keyboard = Form1Fixture;

TEST_F(Form1Keyboard, EnterInTheInputStartsNoRun)
{
    TypeInEdit1("97");
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    QTest::keyClick(form->Edit1, Qt::Key_Enter);
    EXPECT_FALSE(form->Edit2->isVisible());
    // The count is zeroed as the window is created, so zero means that neither key made it read
    // the clock.
    EXPECT_EQ(clockReads, 0);
}

TEST_F(Form1Keyboard, TabSkipsTheHiddenVerdictBox)
{
    QTest::keyClick(form->Edit1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->Button1);

    // A mouse reason returns the focus without selecting the text. After the run the verdict box
    // is visible, so the next Tab stops there and not at the button.
    form->Edit1->setFocus(Qt::MouseFocusReason);
    TypeInEdit1("49");
    PressElabora();
    form->Edit1->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(form->Edit1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->Edit2);
    EXPECT_EQ(form->Edit2->selectedText(), "è composto") << "focus by keyboard selects all";
}

TEST_F(Form1Keyboard, FocusOtherThanByMouseSelectsTheWholeText)
{
    TypeInEdit1("12345");
    form->Button1->setFocus(Qt::MouseFocusReason);
    form->Edit1->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(form->Edit1->selectedText(), "12345");

    // The focus has to leave the input first, so that the click is what brings it back.
    form->Button1->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(form->Edit1, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(form->Edit1->selectedText(), "");
}

TEST_F(Form1Keyboard, EsciEndsTheEventLoopWithZero)
{
    // Queued, so that the click happens once exec is running: a quit requested before the loop
    // starts would have no effect on it.
    QTimer::singleShot(0, form.get(), [this] { QTest::mouseClick(form->Button2, Qt::LeftButton); });
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(Form1Keyboard, ClosingTheWindowEndsTheEventLoopWithZero)
{
    QTimer::singleShot(0, form.get(), [this] { form->close(); });
    EXPECT_EQ(QApplication::exec(), 0);
}

} // namespace
