// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "Form1Fixture.h"
#include "TApplication.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <ostream>
#include <string>

namespace {

struct Fit {
    std::string name;
    // As the window tests' screens.json names it.
    QString screen;
    QString input;
    // Whether the message is short enough for a plain label, as Qt's message box shows it.
    bool asLabel = false;
};

std::ostream& operator<<(std::ostream& out, const Fit& fit)
{
    return out << fit.name;
}

// 600 twenty-digit words, a pasted paragraph of about 12,600 characters.
QString SpacedParagraph()
{
    QStringList words;
    for (int i = 0; i < 600; ++i) {
        words << QString::number(12345678901234567LL + i).rightJustified(20, u'9');
    }
    return words.join(u' ');
}

// Many short words: wrapped between words, still far taller than a screen.
QString ShortWords()
{
    return QStringList(2000, QStringLiteral("ab")).join(u' ');
}

// The text the box shows, from whichever widget shows it, where no part of it is cut off: a
// label must be large enough for all of it, a text view may scroll down but not sideways.
QString WholeShownMessage(const ErrorBox& box)
{
    for (const QTextEdit* view : box.findChildren<QTextEdit*>()) {
        if (view->isVisible()) {
            EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
            return view->toPlainText();
        }
    }
    for (const QLabel* label : box.findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty()) {
            // Wrapping breaks between words only: a longer word runs past the edge.
            const QFontMetrics metrics(label->font());
            for (const QString& word : label->text().split(u' ')) {
                EXPECT_LE(metrics.horizontalAdvance(word), label->contentsRect().width())
                    << "a word of " << word.size() << " characters";
            }
            const int height = label->wordWrap() ? label->heightForWidth(label->width())
                                                 : label->sizeHint().height();
            EXPECT_LE(height, label->height());
            return label->text();
        }
    }
    return {};
}

// What a screen reader can read from the box's parts: their names and their texts.
QStringList AccessibleMessages(QAccessibleInterface& box)
{
    QStringList texts;
    for (int i = 0; i < box.childCount(); ++i) {
        QAccessibleInterface* child = box.child(i);
        texts << child->text(QAccessible::Name);
        if (QAccessibleTextInterface* text = child->textInterface()) {
            texts << text->text(0, text->characterCount());
        }
    }
    return texts;
}

// Where each label and button of a box stands.
QStringList PartsOf(const QWidget& box)
{
    QStringList parts;
    for (const QWidget* part : box.findChildren<QWidget*>()) {
        if (part->isVisible() && (qobject_cast<const QLabel*>(part) != nullptr ||
                                  qobject_cast<const QAbstractButton*>(part) != nullptr)) {
            const QRect where(part->mapTo(&box, QPoint(0, 0)), part->size());
            parts << QString("%1 %2,%3 %4x%5")
                         .arg(part->metaObject()->className())
                         .arg(where.x())
                         .arg(where.y())
                         .arg(where.width())
                         .arg(where.height());
        }
    }
    parts.sort();
    return parts;
}

// A short message keeps the size of Qt's message box, and its parts keep their places.
void ExpectTheLookOfQtsMessageBox(const ErrorBox& shown)
{
    QMessageBox qts(QMessageBox::Critical, shown.windowTitle(), shown.Message(), QMessageBox::Ok,
                    shown.parentWidget());
    qts.setTextFormat(Qt::PlainText);
    qts.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.width(), qts.width());
    EXPECT_EQ(shown.height(), qts.height());
    EXPECT_EQ(PartsOf(shown).join(" | ").toStdString(), PartsOf(qts).join(" | ").toStdString());
    qts.hide();
}

class Form1ErrorBoxFits : public Form1Fixture, public testing::WithParamInterface<Fit> {};

TEST_P(Form1ErrorBoxFits, ItsScreenAndShowsTheWholeMessage)
{
    const Fit& fit = GetParam();
    QScreen* screen = nullptr;
    for (QScreen* candidate : QGuiApplication::screens()) {
        if (candidate->name() == fit.screen) {
            screen = candidate;
        }
    }
    ASSERT_NE(screen, nullptr) << "no screen " << fit.screen.toStdString();
    // Where the window opens, counted from that screen's corner.
    form->setScreen(screen);
    form->move(screen->geometry().topLeft() + QPoint(361, 265));
    QGuiApplication::clipboard()->setText(fit.input);
    QTest::keyClick(form->Edit1, Qt::Key_V, Qt::ControlModifier);
    const QString message = "'" + fit.input + "' is not a valid floating point value.";

    const ErrorBoxSeen box = PressElaboraExpectingErrorBox([&](ErrorBox& shown) {
        const QRect available = screen->availableGeometry();
        // Sized for good before it was shown.
        EXPECT_EQ(shown.minimumSize(), shown.size());
        EXPECT_EQ(shown.maximumSize(), shown.size());
        if (fit.asLabel) {
            ExpectTheLookOfQtsMessageBox(shown);
        }
        EXPECT_EQ(shown.screen(), screen);
        // Qt places the box. Its offscreen platform shifts a new window by its frame's width
        // from where Qt put it, so the frame is checked here by its size and the box within it by
        // its place; the end-to-end tests see the whole frame placed on real desktops.
        const QRect frame = shown.frameGeometry();
        EXPECT_TRUE(frame.width() <= available.width() && frame.height() <= available.height())
            << "box " << frame.width() << "x" << frame.height();
        EXPECT_TRUE(available.contains(shown.geometry()))
            << "box " << shown.width() << "x" << shown.height() << " at " << shown.x() << ","
            << shown.y();
        QAbstractButton* ok = OkButton(shown);
        ASSERT_NE(ok, nullptr);
        const QRect okOnScreen(ok->mapToGlobal(QPoint(0, 0)), ok->size());
        EXPECT_TRUE(ok->isVisible());
        EXPECT_TRUE(available.contains(okOnScreen));
        EXPECT_TRUE(shown.geometry().contains(okOnScreen));

        EXPECT_TRUE(WholeShownMessage(shown) == message);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&shown);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::AlertMessage) << "screen readers speak alerts";
        EXPECT_TRUE(accessible->text(QAccessible::Name) == Application->Title());
        // Orca speaks an alert's labels and then its description as the alert appears: the
        // message once, from the label or, where a text view shows it, from the description.
        EXPECT_TRUE(accessible->text(QAccessible::Description) ==
                    (fit.asLabel ? QString() : message))
            << "description: " << accessible->text(QAccessible::Description).left(60).toStdString();
        EXPECT_TRUE(AccessibleMessages(*accessible).contains(message));

        QGuiApplication::clipboard()->clear();
        QTest::keyClick(&shown, Qt::Key_C, Qt::ControlModifier);
        EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(message));
    });

    ASSERT_TRUE(box.Shown);
    EXPECT_TRUE(box.Text == message);
    EXPECT_TRUE(box.StopIcon) << "the style's stop icon";
}

INSTANTIATE_TEST_SUITE_P(
    Messages, Form1ErrorBoxFits,
    testing::Values(Fit{"ShortOnLarge", "Large", "abc", true},
                    Fit{"ShortOnSmall", "Small", "abc", true},
                    // Wrapped between its words, in a label as Qt's message box wraps it.
                    Fit{"LongSentenceOnLarge", "Large",
                        QStringList(12, QStringLiteral("one two three four")).join(u' '), true},
                    Fit{"SpacedParagraphOnLarge", "Large", SpacedParagraph()},
                    Fit{"SpacedParagraphOnSmall", "Small", SpacedParagraph()},
                    Fit{"ShortWordsOnLarge", "Large", ShortWords()},
                    Fit{"ShortWordsOnSmall", "Small", ShortWords()},
                    Fit{"SlowFortyThousandDigitsOnLarge", "Large", QString(40000, u'8')},
                    Fit{"SlowFortyThousandDigitsOnSmall", "Small", QString(40000, u'8')}),
    [](const testing::TestParamInfo<Fit>& info) { return info.param.name; });

struct ClosingKey {
    std::string name;
    Qt::Key key;
};

std::ostream& operator<<(std::ostream& out, const ClosingKey& closing)
{
    return out << closing.name;
}

class Form1ErrorBoxKeys : public Form1Fixture, public testing::WithParamInterface<ClosingKey> {};

TEST_P(Form1ErrorBoxKeys, CloseTheModalBoxFromTheOkButtonsFocus)
{
    TypeInEdit1("abc");
    bool closed = false;
    const ErrorBoxSeen box = PressElaboraExpectingErrorBox([&](ErrorBox& shown) {
        EXPECT_EQ(shown.windowModality(), Qt::ApplicationModal);
        // The box takes the focus as the window system activates it.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return QApplication::focusWidget() == OkButton(shown); }));
        QTest::keyClick(QApplication::focusWidget(), GetParam().key);
        closed = !shown.isVisible();
    });
    ASSERT_TRUE(box.Shown);
    EXPECT_TRUE(closed);
}

INSTANTIATE_TEST_SUITE_P(Keys, Form1ErrorBoxKeys,
                         testing::Values(ClosingKey{"Return", Qt::Key_Return},
                                         ClosingKey{"Enter", Qt::Key_Enter},
                                         ClosingKey{"Escape", Qt::Key_Escape}),
                         [](const testing::TestParamInfo<ClosingKey>& info) {
                             return info.param.name;
                         });

} // namespace
