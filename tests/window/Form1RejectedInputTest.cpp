// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "Form1Fixture.h"
#include "TApplication.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <ostream>
#include <string>

namespace {

// Feeds Edit1 input that the window must refuse, then checks the error box, the untouched results
// and a normal run afterwards. Each table row holds a test name, a way of entry, the input and the
// full message expected; the helper functions build the rows and derive the message from the input
// itself, so the quoted text must match to the last character. The fixture's Enter picks
// keystrokes or the clipboard according to the row. The count of clock readings is checked before
// the closing run of 49, which reads the clock itself.
enum class Entry { Typed, Pasted };

struct Rejected {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    std::string name;
    Entry entry;
    QString input;
    QString message;
};

// GoogleTest prints parameters with this operator. Writing the name alone keeps a row of 100000
// digits out of the test output.
std::ostream& operator<<(std::ostream& out, const Rejected& rejected)
{
    return out << rejected.name;
}

QString NotANumber(const QString& input)
{
    return "'" + input + "' is not a valid floating point value.";
}

// The limit quoted is 2^64 - 1, so the smallest whole number refused with this message is
// 18446744073709551616.
QString TooLarge(const QString& input)
{
    return "'" + input + "' supera il massimo verificabile (18446744073709551615).";
}

// The message is passed in because typed rows end in either of two refusals; pasted rows all
// expect the one for text that is not a number.
Rejected Typed(std::string name, const QString& input, const QString& message)
{
    return {std::move(name), Entry::Typed, input, message};
}

Rejected Pasted(std::string name, const QString& input)
{
    return {std::move(name), Entry::Pasted, input, NotANumber(input)};
}

class Form1RejectedInput : public Form1Fixture, public testing::WithParamInterface<Rejected> {
protected:
    void Enter(const Rejected& rejected)
    {
        if (rejected.entry == Entry::Typed) {
            TypeInEdit1(rejected.input);
            return;
        }
        // The clipboard must be filled before Ctrl+V is sent. The paste arrives as a single
        // insertion, which suits long text and characters without a plain key.
        QGuiApplication::clipboard()->setText(rejected.input);
        QTest::keyClick(form->Edit1, Qt::Key_V, Qt::ControlModifier);
    }
};

TEST_P(Form1RejectedInput, IsQuotedWhollyInTheErrorBoxAndTheWindowGoesOn)
{
    const Rejected& rejected = GetParam();
    Enter(rejected);
    ASSERT_EQ(form->Edit1->text(), rejected.input) << "the text reached the box unchanged";

    const ErrorBoxSeen box = PressElaboraExpectingErrorBox();

    ASSERT_TRUE(box.Shown);
    EXPECT_EQ(box.Caption, Application->Title());
    EXPECT_TRUE(box.StopIcon) << "the style's stop icon";
    EXPECT_EQ(box.ButtonCount, 1);
    EXPECT_EQ(box.Text, rejected.message);
    EXPECT_EQ(box.Format, Qt::PlainText) << "markup in the input must show literally";
    for (TEdit* result : {form->Edit2, form->Edit3, form->Edit4, form->Edit5}) {
        EXPECT_FALSE(result->isVisible());
        EXPECT_EQ(result->text(), "");
    }
    // A completed run reads the clock twice, so zero readings show that the input was refused
    // before the start stamp.
    EXPECT_EQ(clockReads, 0) << "no run starts";

    // The refused text is still in the box, so it has to be replaced rather than typed after. 49 =
    // 7 x 7 then gives both a verdict and a factor.
    ReplaceEdit1("49");
    PressElabora();
    EXPECT_EQ(form->Edit2->text(), "è composto");
    EXPECT_EQ(form->Edit5->text(), "Primo Fattore: 7");
}

// The two messages part at the range of the 80-bit extended type, which ends near 1e4932: 1e500
// can be read and is refused as too large, while 1e5000 cannot be read and is reported as not a
// number.
INSTANTIATE_TEST_SUITE_P(
    Inputs, Form1RejectedInput,
    testing::Values(
        Typed("Letters", "abc", NotANumber("abc")), Typed("Empty", "", NotANumber("")),
        Typed("InnerSpace", "9 7", NotANumber("9 7")),
        Typed("CommaWhereThePointIsTheSeparator", "7,0", NotANumber("7,0")),
        Typed("BeyondTheExtendedRange", "1e5000", NotANumber("1e5000")),
        Typed("TypedMarkup", "<b>x</b><img src=x>", NotANumber("<b>x</b><img src=x>")),
        Typed("TwoTo64", "18446744073709551616", TooLarge("18446744073709551616")),
        Typed("AboveTwoTo64", "18446744073709551629", TooLarge("18446744073709551629")),
        Typed("FarAboveTwoTo64", "1e500", TooLarge("1e500")),
        // Far longer than a line edit holds by default; as a number, far beyond the 80-bit range.
        Pasted("SlowHundredThousandDigits", QString(100000, u'9')),
        Pasted("RightToLeftAndCombining",
               QStringLiteral("\u202e12\u05d0\u05d1\u0301 \u0661\u0662\u0308e5\u202c")),
        // What follows the NUL must still be shown.
        Pasted("Nul", QStringLiteral("12") + QChar(u'\0') + QStringLiteral("34 after")),
        Pasted("PastedMarkup",
               QStringLiteral("<h1>7</h1><a href=\"x\">&amp;</a><script>alert(1)</script>"))),
    [](const testing::TestParamInfo<Rejected>& info) { return info.param.name; });

TEST(Form1ErrorBoxCaption, ComesFromTheProgramFile)
{
    // The test program is window_tests: only the characters after the first are lowered.
    EXPECT_EQ(Application->Title(), "window_tests");
}

} // namespace
