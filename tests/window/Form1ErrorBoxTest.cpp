// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "Form1Fixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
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

// The text the box shows, from whichever widget shows it, where no part of it is cut off: a
// label must be large enough for all of it, a text view may scroll down but not sideways.
QString WholeShownMessage(const QMessageBox& box)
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

    const ErrorBox box = PressElaboraExpectingErrorBox([&](QMessageBox& shown) {
        const QRect available = screen->availableGeometry();
        EXPECT_EQ(shown.screen(), screen);
        EXPECT_TRUE(available.contains(shown.frameGeometry()))
            << "box " << shown.frameGeometry().width() << "x" << shown.frameGeometry().height()
            << " at " << shown.frameGeometry().x() << "," << shown.frameGeometry().y();
        QAbstractButton* ok = shown.button(QMessageBox::Ok);
        ASSERT_NE(ok, nullptr);
        const QRect okOnScreen(ok->mapToGlobal(QPoint(0, 0)), ok->size());
        EXPECT_TRUE(ok->isVisible());
        EXPECT_TRUE(available.contains(okOnScreen));
        EXPECT_TRUE(shown.geometry().contains(okOnScreen));

        EXPECT_TRUE(WholeShownMessage(shown) == message);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&shown);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::AlertMessage) << "screen readers speak alerts";
        EXPECT_TRUE(AccessibleMessages(*accessible).contains(message));

        QGuiApplication::clipboard()->clear();
        QTest::keyClick(&shown, Qt::Key_C, Qt::ControlModifier);
        EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(message));
    });

    ASSERT_TRUE(box.Shown);
    EXPECT_TRUE(box.Text == message);
    EXPECT_EQ(box.Icon, QMessageBox::Critical);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, Form1ErrorBoxFits,
    testing::Values(Fit{"ShortOnLarge", "Large", "abc"}, Fit{"ShortOnSmall", "Small", "abc"},
                    Fit{"SpacedParagraphOnLarge", "Large", SpacedParagraph()},
                    Fit{"SpacedParagraphOnSmall", "Small", SpacedParagraph()},
                    Fit{"FortyThousandDigitsOnLarge", "Large", QString(40000, u'8')},
                    Fit{"FortyThousandDigitsOnSmall", "Small", QString(40000, u'8')}),
    [](const testing::TestParamInfo<Fit>& info) { return info.param.name; });

} // namespace
