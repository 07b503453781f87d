// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "Form1Fixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <ostream>
#include <vector>

namespace {

// Puts text into Edit1, presses the button and reads the verdict, the two time stamps and the
// factor line back from Edit2 to Edit5. The fixture's clock starts at 09:05:03 and moves on one
// second per reading, and a run reads it twice, so a stamp tells which reading it came from. The
// table covers the kinds of outcome; the single tests cover announcements, long pastes, edits
// after a run, repeated runs and regional settings. Several of them depend on texts left in the
// boxes by an earlier run, so the order of typing and pressing matters.
struct RunCase {
    const char* input;
    QString verdict;
    // Empty when no factor is shown.
    QString factorLine;
};

// Lets GoogleTest show a failing row by its input instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const RunCase& run)
{
    return out << "'" << run.input << "'";
}

class Form1Runs : public Form1Fixture, public testing::WithParamInterface<RunCase> {};

TEST_P(Form1Runs, ShowVerdictStampsAndFirstFactor)
{
    const RunCase& run = GetParam();
    // Taken before the run so that the fonts can be compared afterwards. Only family, pixel size
    // and boldness are compared, not the whole font, because a box may condense its font to fit a
    // long text.
    std::vector<QFont> fonts;
    for (TEdit* box : {form->Edit2, form->Edit3, form->Edit4, form->Edit5}) {
        fonts.push_back(box->font());
    }
    TypeInEdit1(run.input);
    PressElabora();
    size_t i = 0;
    for (TEdit* box : {form->Edit2, form->Edit3, form->Edit4, form->Edit5}) {
        // The index is advanced here, before the messages use it, so they count from 1: result box
        // 1 is Edit2.
        const QFont& before = fonts[i++];
        EXPECT_EQ(box->font().family(), before.family()) << "result box " << i;
        EXPECT_EQ(box->font().pixelSize(), before.pixelSize()) << "result box " << i;
        EXPECT_EQ(box->font().bold(), before.bold()) << "result box " << i;
    }

    EXPECT_TRUE(form->Edit2->isVisible());
    EXPECT_EQ(form->Edit2->text(), run.verdict);
    EXPECT_TRUE(form->Edit3->isVisible());
    EXPECT_EQ(form->Edit3->text(), "Istante iniziale: 09:05:03");
    EXPECT_TRUE(form->Edit4->isVisible());
    EXPECT_EQ(form->Edit4->text(), "Istante finale  : 09:05:04");
    // Visibility and text must agree: the factor box shows exactly when the row expects a factor
    // line.
    EXPECT_EQ(form->Edit5->isVisible(), !run.factorLine.isEmpty());
    EXPECT_EQ(form->Edit5->text(), run.factorLine);
    EXPECT_EQ(form->Edit1->text(), run.input) << "the input stays as typed";
}

// One row per outcome the window shows; ParseNumber and ClassifyNumber have suites of their own.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, Form1Runs,
    testing::Values(RunCase{"97", "è primo", ""}, RunCase{"49", "è composto", "Primo Fattore: 7"},
                    // The largest number the window accepts; a multiple of 3 and 5.
                    RunCase{"18446744073709551615", "è composto", ""},
                    // Not a whole number of at least 2.
                    RunCase{"2.5", "non è primo", ""}));

using Form1Run = Form1Fixture;

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// Kept at namespace level because Qt takes the update handler as a plain function pointer, which
// cannot carry captured state.
std::vector<QString> announced;

void RecordAnnouncement(QAccessibleEvent* event)
{
    // The handler receives every kind of accessibility event. The type must be checked first,
    // since the cast is valid only for announcements.
    if (event->type() == QAccessible::Announcement) {
        announced.push_back(static_cast<QAccessibleAnnouncementEvent*>(event)->message());
    }
}
#endif

TEST_F(Form1Run, AnnouncesWhatTheResultBoxesShowAndNothingForAFailure)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    GTEST_SKIP() << "Qt " QT_VERSION_STR " cannot ask for an announcement; Qt 6.8 can";
#else
    // Accessibility is normally inactive until an assistive tool asks for it, so it is switched on
    // for the events to be sent.
    QAccessible::setActive(true);
    // The handler is global to the process, so the previous one is kept and put back at the end.
    // The checks in between are EXPECT and not ASSERT, as a failed ASSERT would return early and
    // leave this handler installed.
    const QAccessible::UpdateHandler previous =
        QAccessible::installUpdateHandler(RecordAnnouncement);
    const struct {
        const char* input;
        // One announcement is expected per run: the verdict alone, or the verdict and the factor
        // line joined by a full stop and a space.
        std::vector<QString> heard;
    } runs[] = {
        {"49", {"è composto. Primo Fattore: 7"}}, {"97", {"è primo"}}, {"2.5", {"non è primo"}}};
    for (const auto& run : runs) {
        // Cleared before the input is replaced, so an announcement caused by the editing itself
        // would also make the comparison fail.
        announced.clear();
        ReplaceEdit1(run.input);
        PressElabora();
        EXPECT_EQ(announced, run.heard) << run.input;
    }
    announced.clear();
    ReplaceEdit1("abc");
    EXPECT_TRUE(PressElaboraExpectingErrorBox().Shown);
    EXPECT_TRUE(announced.empty()) << "the error box is an alert, spoken by itself";
    QAccessible::installUpdateHandler(previous);
#endif
}

TEST_F(Form1Run, APasteLongerThanALineEditsDefaultLimitIsJudgedWhole)
{
    // 97 behind more zeros than QLineEdit keeps by default: cut there, it would read as 0.
    const QString input = QString(32767, u'0') + "97";
    QGuiApplication::clipboard()->setText(input);
    QTest::keyClick(form->Edit1, Qt::Key_V, Qt::ControlModifier);
    // The input has 32769 characters, two more than the default limit of 32767. Checking the size
    // first tells a cut paste apart from a wrong verdict.
    ASSERT_EQ(form->Edit1->text().size(), input.size());

    PressElabora();
    EXPECT_EQ(form->Edit2->text(), "è primo");
}

TEST_F(Form1Run, TypingOneCharacterHidesTheResultAndKeepsItsTexts)
{
    TypeInEdit1("49");
    PressElabora();
    // No button press follows: the edit alone must hide the old result. The texts stay in the
    // hidden boxes, and only the next run changes them.
    TypeInEdit1("1");
    for (TEdit* box : {form->Edit2, form->Edit3, form->Edit4, form->Edit5}) {
        EXPECT_FALSE(box->isVisible());
    }
    EXPECT_EQ(form->Edit2->text(), "è composto");
    EXPECT_EQ(form->Edit3->text(), "Istante iniziale: 09:05:03");
    EXPECT_EQ(form->Edit4->text(), "Istante finale  : 09:05:04");
    EXPECT_EQ(form->Edit5->text(), "Primo Fattore: 7");
}

TEST_F(Form1Run, TypingAtStartHidesTheEmptyFactorBox)
{
    // The factor box is visible before any run although it is empty. Asserting that first gives
    // the later check a change to observe.
    ASSERT_TRUE(form->Edit5->isVisible());
    TypeInEdit1("9");
    EXPECT_FALSE(form->Edit5->isVisible());
}

TEST_F(Form1Run, PressingAgainRepeatsTheRunWithFreshStamps)
{
    TypeInEdit1("49");
    PressElabora();
    // The first run used the readings :03 and :04, so this one must show :05 and :06 even though
    // the input is the same.
    PressElabora();
    EXPECT_EQ(form->Edit2->text(), "è composto");
    EXPECT_EQ(form->Edit3->text(), "Istante iniziale: 09:05:05");
    EXPECT_EQ(form->Edit4->text(), "Istante finale  : 09:05:06");
    EXPECT_TRUE(form->Edit5->isVisible());
    EXPECT_EQ(form->Edit5->text(), "Primo Fattore: 7");
}

TEST_F(Form1Run, ANewRunWithoutFactorEmptiesAndHidesTheFactorLine)
{
    TypeInEdit1("49");
    PressElabora();
    ReplaceEdit1("97");
    PressElabora();
    EXPECT_EQ(form->Edit2->text(), "è primo");
    EXPECT_FALSE(form->Edit5->isVisible());
    // Hiding alone would not be enough, since the box would still hold the 7 found for 49.
    EXPECT_EQ(form->Edit5->text(), "");
}

// The stamps bracket the classification alone: nothing of the result shows before the end
// stamp is taken.
TEST_F(Form1Run, StampsAreTakenBeforeAnyResultShows)
{
    TypeInEdit1("49");
    PressElabora();
    // Replacing the input hides the earlier results but keeps their texts, which the checks below
    // rely on. 121 = 11 x 11 gives a factor that cannot be mistaken for the earlier 7.
    ReplaceEdit1("121");

    struct Seen {
        bool verdictShown;
        QString verdict;
        bool stampsShown;
        QString startStamp;
        bool factorShown;
        QString factor;
    };
    std::vector<Seen> seen;
    // Called at each clock reading, so it captures the window in the middle of a run. It is set
    // after the first run, so only the two readings of the second are recorded.
    onClockRead = [&] {
        seen.push_back({form->Edit2->isVisible(), form->Edit2->text(),
                        form->Edit3->isVisible() || form->Edit4->isVisible(), form->Edit3->text(),
                        form->Edit5->isVisible(), form->Edit5->text()});
    };
    PressElabora();

    // One reading for the start stamp and one for the end stamp. It must be an ASSERT because
    // seen[1] is used below.
    ASSERT_EQ(seen.size(), 2u);
    for (const Seen& s : seen) {
        EXPECT_FALSE(s.verdictShown || s.stampsShown || s.factorShown);
        EXPECT_EQ(s.verdict, "è composto") << "the verdict of the earlier run, untouched";
        EXPECT_EQ(s.factor, "") << "the factor line is emptied before the start stamp";
    }
    // By the second reading the new start stamp is already written to Edit3, though the box is
    // still hidden. It is the third reading of the test, hence :05.
    EXPECT_EQ(seen[1].startStamp, "Istante iniziale: 09:05:05");
    EXPECT_EQ(form->Edit5->text(), "Primo Fattore: 11");
}

TEST_F(Form1Run, ReadsNumbersWithTheRegionalDecimalSeparator)
{
    RegionalSettings italian = Settings();
    italian.DecimalSeparator = ",";
    // The form gets its settings here, so they must be complete before this call and the typing
    // must come after it. With the fixture's own settings, the same 7,0 is refused as not a
    // number.
    CreateForm(italian);
    TypeInEdit1("7,0");
    PressElabora();
    EXPECT_EQ(form->Edit2->text(), "è primo");
}

TEST_F(Form1Run, StampsFollowTheRegionalTimeFormat)
{
    RegionalSettings english = Settings();
    // With a 12-hour clock and no leading zero, 09:05:03 becomes 9:05:03 AM. Creating the form
    // again reads no clock, so the stamps still begin at :03.
    english.Time = TimeFormat{.TwelveHourClock = true,
                              .LeadingZeroHour = false,
                              .Separator = ":",
                              .MorningDesignator = "AM",
                              .AfternoonDesignator = "PM"};
    CreateForm(english);
    TypeInEdit1("97");
    PressElabora();
    EXPECT_EQ(form->Edit3->text(), "Istante iniziale: 9:05:03 AM");
    EXPECT_EQ(form->Edit4->text(), "Istante finale  : 9:05:04 AM");
    // Wider than its box: it must show from the start, where the label is.
    EXPECT_EQ(form->Edit3->cursorPosition(), 0);
}

} // namespace
