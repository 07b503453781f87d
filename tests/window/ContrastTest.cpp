// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "Contrast.h"

#include <gtest/gtest.h>

namespace {

TEST(ContrastRatio, GivesWcagsFigures)
{
    struct Pair {
        const char* text;
        const char* background;
        double ratio;
    };
    // Figures as WCAG's own examples and the common checkers give them, to two decimals.
    const Pair pairs[]{
        {"#000000", "#ffffff", 21.00}, {"#ffffff", "#ffffff", 1.00},  {"#ff0000", "#ffffff", 4.00},
        {"#0000ff", "#ffffff", 8.59},  {"#800000", "#ffffff", 10.95}, {"#767676", "#ffffff", 4.54},
        {"#777777", "#ffffff", 4.48},  {"#808080", "#000000", 5.32},  {"#ff0000", "#3d3d3d", 2.72},
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(std::string(pair.text) + " on " + pair.background);
        EXPECT_NEAR(ContrastRatio(QColor(pair.text), QColor(pair.background)), pair.ratio, 0.005);
        EXPECT_DOUBLE_EQ(ContrastRatio(QColor(pair.text), QColor(pair.background)),
                         ContrastRatio(QColor(pair.background), QColor(pair.text)));
    }
}

TEST(ReadableOn, MovesOnlyTheLightnessAsLittleAsReachesTheGoal)
{
    struct Case {
        const char* text;
        const char* background;
        double goal;
        // +1 lighter, -1 darker, 0 unchanged.
        int moves;
    };
    const Case cases[]{
        {"#ff0000", "#ffffff", 3.99, 0}, // already reads
        {"#ff0000", "#3d3d3d", 4.0, +1}, // red on a dark grey: a lighter red
        {"#0000ff", "#000000", 4.5, +1},
        {"#800000", "#12608a", 4.5, +1},
        {"#000000", "#424245", 4.5, +1}, // black has no hue: a grey
        {"#ffff00", "#ffffdc", 4.5, -1}, // light text on a light face: darker
        // Red is a hair lighter than this grey, but even white would not reach 4.5:1 there.
        {"#ff0000", "#7f7f7f", 4.5, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " on " + c.background);
        const QColor text(c.text);
        const QColor background(c.background);
        const QColor readable = ReadableOn(text, background, c.goal);
        if (c.moves == 0) {
            EXPECT_EQ(readable, text);
            continue;
        }
        EXPECT_GE(ContrastRatio(readable, background), c.goal);
        EXPECT_EQ(readable.hslHue(), text.hslHue());
        EXPECT_NEAR(readable.hslSaturation(), text.hslSaturation(), 1);
        EXPECT_EQ(readable.lightness() > text.lightness() ? 1 : -1, c.moves);
        // One step less would not read.
        const QColor lessMoved =
            QColor::fromHsl(text.hslHue(), text.hslSaturation(), readable.lightness() - c.moves);
        EXPECT_LT(ContrastRatio(lessMoved, background), c.goal);
    }
}

TEST(ReadableOn, GivesBlackOrWhiteWhereNoLightnessReachesTheGoal)
{
    EXPECT_EQ(ReadableOn(QColor("#ff0000"), QColor("#7f7f7f"), 21), QColor(Qt::black));
    EXPECT_EQ(ReadableOn(QColor("#0000ff"), QColor("#404040"), 21), QColor(Qt::white));
}

} // namespace
