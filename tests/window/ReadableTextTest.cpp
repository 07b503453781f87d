// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "ReadableText.h"

#include "Contrast.h"

#include <gtest/gtest.h>

namespace {

// A backdrop of one colour: the palette's colour for role.
Backdrop Plain(QPalette::ColorRole role)
{
    return [role](const QPalette& palette, QPalette::ColorGroup group) {
        return std::vector<QColor>{palette.color(group, role)};
    };
}

struct Case {
    const char* name;
    QColor design;
    QColor background;
    // The least the text must read at, and whether it must stay the design's colour.
    double goal;
    bool unchanged;
};

// Red reads at 4.0:1 on Qt's white boxes, maroon at 10.95:1.
const Case Cases[]{
    {"on Qt's own light palette, the design as it is", Qt::red, Qt::white, 4.0, true},
    {"on a lighter box, what the design has on Qt's own", Qt::red, QColor(0xfa, 0xfa, 0xfa), 3.9,
     false},
    {"on a dark box, 4.5 with no exception", Qt::red, QColor(0x35, 0x35, 0x35), 4.5, false},
    {"on a black box, 4.5", Qt::red, Qt::black, 4.5, false},
    {"a design that reads at more than 4.5 on Qt's own needs 4.5 on a greyer box",
     QColor(128, 0, 0), QColor(0x90, 0x90, 0x90), 4.5, false},
};

TEST(SetReadableText, ReachesItsGoalInEveryColourGroup)
{
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        QPalette drawn = QtLightPalette();
        for (const QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            drawn.setColor(group, QPalette::Base, c.background);
        }
        QPalette light = QtLightPalette();
        light.setColor(QPalette::Base, Qt::white);
        QPalette own;
        SetReadableText(own, QPalette::Text, c.design, drawn, light, Plain(QPalette::Base));
        for (const QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            const QColor text = own.color(group, QPalette::Text);
            EXPECT_GE(ContrastRatio(text, c.background), c.goal - 0.1) << "group " << group;
            if (c.unchanged) {
                EXPECT_EQ(text.name().toStdString(), c.design.name().toStdString())
                    << "group " << group;
            } else {
                EXPECT_EQ(text.toHsl().hslHue(), c.design.toHsl().hslHue()) << "group " << group;
            }
        }
    }
}

} // namespace
