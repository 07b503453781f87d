#include "Form1Fixture.h"
#include "TApplication.h"

#include <ostream>

namespace {

struct Failure {
    QString input;
    QString message;
};

std::ostream& operator<<(std::ostream& out, const Failure& failure)
{
    return out << "'" << failure.input.toStdString() << "'";
}

QString NotANumber(const QString& input)
{
    return "'" + input + "' is not a valid floating point value.";
}

QString TooLarge(const QString& input)
{
    return "'" + input + "' supera il massimo verificabile (18446744073709551615).";
}

class Form1Failures : public Form1Fixture, public testing::WithParamInterface<Failure> {};

TEST_P(Form1Failures, ShowTheErrorBoxAndLeaveTheResultHidden)
{
    const Failure& failure = GetParam();
    TypeInEdit1(failure.input);

    const ErrorBox box = PressElaboraExpectingErrorBox();

    ASSERT_TRUE(box.Shown);
    EXPECT_EQ(box.Caption, Application->Title());
    EXPECT_EQ(box.Icon, QMessageBox::Critical);
    EXPECT_EQ(box.ButtonCount, 1);
    EXPECT_EQ(box.Text, failure.message);
    EXPECT_EQ(box.Format, Qt::PlainText) << "typed markup must show literally";
    for (TEdit* result : {form->Edit2, form->Edit3, form->Edit4, form->Edit5}) {
        EXPECT_FALSE(result->isVisible());
        EXPECT_EQ(result->text(), "");
    }
    EXPECT_EQ(clockReads, 0) << "no run starts";
    EXPECT_TRUE(form->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Rejected, Form1Failures,
    testing::Values(Failure{"abc", NotANumber("abc")}, Failure{"", NotANumber("")},
                    Failure{"9 7", NotANumber("9 7")}, Failure{"7,0", NotANumber("7,0")},
                    Failure{"1e5000", NotANumber("1e5000")},
                    Failure{"<b>x</b><img src=x>", NotANumber("<b>x</b><img src=x>")},
                    Failure{"18446744073709551616", TooLarge("18446744073709551616")},
                    Failure{"18446744073709551629", TooLarge("18446744073709551629")},
                    Failure{"1e500", TooLarge("1e500")}));

using Form1Failure = Form1Fixture;

TEST_F(Form1Failure, TheWindowGoesOnAfterTheErrorBox)
{
    TypeInEdit1("abc");
    ASSERT_TRUE(PressElaboraExpectingErrorBox().Shown);
    ReplaceEdit1("49");
    PressElabora();
    EXPECT_EQ(form->Edit2->text(), "è composto");
    EXPECT_EQ(form->Edit5->text(), "Primo Fattore: 7");
}

TEST_F(Form1Failure, ApplicationTitleComesFromTheProgramFile)
{
    // The test program is window_tests: only the characters after the first are lowered.
    EXPECT_EQ(Application->Title(), "window_tests");
}

} // namespace
