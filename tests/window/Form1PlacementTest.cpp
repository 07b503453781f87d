// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "TForm.h"
#include "WholeOnScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The window's designed place and size: its outer frame.
const QRect Designed(361, 265, 555, 447);

// The expected value is only a corner. Comparing against a rectangle of the designed size also
// demands that the window is never shrunk, even where the screen is too small for it.
TEST(WholeOnScreen, MovesAWindowJustEnoughToBeWhole)
{
    struct Case {
        const char* name;
        QRect available;
        QPoint expected;
    };
    // At 800 x 600 the right edge would fall at 361 + 555 = 916, so x becomes 800 - 555 = 245, and
    // y becomes 600 - 447 = 153. In the last row the same sum gives 480 - 555 = -75, but the top
    // left corner takes precedence and the result is 0.
    const Case cases[]{
        {"1280 x 1024: where placed", QRect(0, 0, 1280, 1024), Designed.topLeft()},
        {"1024 x 768: where placed", QRect(0, 0, 1024, 768), Designed.topLeft()},
        {"800 x 600: left and up", QRect(0, 0, 800, 600), QPoint(245, 153)},
        {"a panel along the bottom", QRect(0, 0, 1024, 700), QPoint(361, 253)},
        {"a panel along the left", QRect(420, 0, 1024, 768), QPoint(420, 265)},
        {"smaller than the window: its top left", QRect(0, 0, 480, 320), QPoint(0, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WholeOnScreen(Designed, c.available), QRect(c.expected, Designed.size()))
            << c.name;
    }
}

// Each screen of the test's desktop (tests/window/screens.json), the window placed at the
// designed offset from the screen's corner.
TEST(TForm, OpensWholeOnEveryScreenAndWherePlacedWhereItFits)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        SCOPED_TRACE(screen->name().toStdString());
        const QRect available = screen->availableGeometry();
        // Screens share one desktop coordinate system, so the designed offset has to be added to
        // each screen's own corner.
        const QRect placed = Designed.translated(available.topLeft());
        TForm form;
        form.SetBounds(placed.x(), placed.y(), placed.width(), placed.height());
        form.show();
        // The frame is read only once the window is exposed, because its decorations are not
        // reliably known before that.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        const QRect frame = form.frameGeometry();
        EXPECT_TRUE(available.contains(frame)) << "the window runs past its screen";
        EXPECT_EQ(frame.size(), Designed.size());
        if (available.contains(placed)) {
            EXPECT_EQ(frame.topLeft(), placed.topLeft());
        } else {
            // Moved no further than it takes.
            EXPECT_TRUE(frame.right() == available.right() || frame.x() == placed.x());
            // The offset from the corner is positive, so a window can overrun only the right or
            // bottom edge. Each axis is judged separately: one that fits must stay unmoved even
            // when the other had to shift.
            EXPECT_TRUE(frame.bottom() == available.bottom() || frame.y() == placed.y());
        }
    }
}

} // namespace
