/*
 * Pastes awkward texts into the input through the clipboard and presses the button that starts a
 * run. Each must come back complete and literal between the quotes of the error message, while the
 * verdict box stays hidden. The same window must then still judge 97 a prime.
 */
#include "Form1Fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <ostream>
#include <string>

namespace {

struct Pasted {
    std::string name;
    QString text;
};

// GoogleTest prints a parameter through this, so a failure shows the short name and not thousands
// of characters.
std::ostream& operator<<(std::ostream& out, const Pasted& pasted)
{
    return out << pasted.name;
}

class Form1HostilePaste : public Form1Fixture, public testing::WithParamInterface<Pasted> {
protected:
    void PasteInEdit1(const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(form->Edit1, Qt::Key_V, Qt::ControlModifier);
    }
};

TEST_P(Form1HostilePaste, IsQuotedWhollyInTheErrorBoxAndTheWindowGoesOn)
{
    const QString& text = GetParam().text;
    PasteInEdit1(text);
    // Stops the test here if the input altered the text, as the expected message below is built
    // from the original.
    ASSERT_EQ(form->Edit1->text(), text) << "the paste reached the box unchanged";

    const ErrorBox box = PressElaboraExpectingErrorBox();

    ASSERT_TRUE(box.Shown);
    EXPECT_EQ(box.Text, "'" + text + "' is not a valid floating point value.");
    EXPECT_EQ(box.Format, Qt::PlainText);
    EXPECT_FALSE(form->Edit2->isVisible());

    // The rejected text is still in the input, so it has to be replaced, not added to.
    ReplaceEdit1("97");
    PressElabora();
    EXPECT_EQ(form->Edit2->text(), "è primo");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Form1HostilePaste,
    testing::Values(
        // As many characters as the box holds; as a number, far beyond the 80-bit range.
        Pasted{"LongestTheBoxHolds", QString(32767, u'9')},
        Pasted{"RightToLeftAndCombining",
               QStringLiteral("\u202e12\u05d0\u05d1\u0301 \u0661\u0662\u0308e5\u202c")},
        // What follows the NUL must still be shown.
        Pasted{"Nul", QStringLiteral("12") + QChar(u'\0') + QStringLiteral("34 after")},
        Pasted{"Markup",
               QStringLiteral("<h1>7</h1><a href=\"x\">&amp;</a><script>alert(1)</script>")}),
    [](const testing::TestParamInfo<Pasted>& info) { return info.param.name; });

} // namespace
