// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "ReadableText.h"

#include "ColourGroups.h"
#include "Contrast.h"

#include <gtest/gtest.h>
#include <iterator>

namespace {

// A backdrop of one colour: the palette's colour for role.
Backdrop Plain(QPalette::ColorRole role)
{
    return [role](const QPalette& palette, QPalette::ColorGroup group) {
        return std::vector<QColor>{palette.color(group, role)};
    };
}

// Qt's light palette with white boxes, where the design's colours were chosen.
QPalette LightWithWhiteBoxes()
{
    QPalette light = QtLightPalette();
    light.setColor(QPalette::Base, Qt::white);
    return light;
}

struct Case {
    const char* name;
    QColor design;
    QColor background;
    // The least the text must read at; a colour that does already stays as designed.
    double goal;
    bool unchanged;
};

const QColor Maroon(128, 0, 0);
// Red reads at 4.0:1 on Qt's white boxes, maroon at 10.95:1; red at 5.25:1 on black.
const Case Cases[]{
    {"on Qt's own light palette, the design as it is", Qt::red, Qt::white, 4.0, true},
    {"on a lighter box, what the design has on Qt's own", Qt::red, QColor(0xfa, 0xfa, 0xfa),
     ContrastRatio(Qt::red, Qt::white), false},
    {"on a dark box, 4.5 with no exception", Qt::red, QColor(0x35, 0x35, 0x35), 4.5, false},
    {"on a black box, where it reads already", Qt::red, Qt::black, 4.5, true},
    {"a design that reads at more than 4.5 on Qt's own needs 4.5 on a greyer box", Maroon,
     QColor(0x90, 0x90, 0x90), 4.5, false},
};

// Each colour group reaches its goal, and by the least move of lightness that does: a step less
// would fall short. A colour moved further than it needs to be is as wrong as a faint one. Each
// group takes its design and its box from another case, so that no group's answer is another's.
TEST(SetReadableText, MovesEachColourGroupJustFarEnoughToReachItsGoal)
{
    constexpr std::size_t CaseCount = std::size(Cases);
    for (std::size_t first = 0; first < CaseCount; ++first) {
        QPalette design;
        QPalette drawn = QtLightPalette();
        const auto caseFor = [&](QPalette::ColorGroup group) -> const Case& {
            return Cases[(first + group) % CaseCount];
        };
        for (const QPalette::ColorGroup group : ColourGroups) {
            design.setColor(group, QPalette::Text, caseFor(group).design);
            drawn.setColor(group, QPalette::Base, caseFor(group).background);
        }
        QPalette own;
        SetReadableText(own, QPalette::Text, design, drawn, LightWithWhiteBoxes(),
                        Plain(QPalette::Base));
        for (const QPalette::ColorGroup group : ColourGroups) {
            const Case& c = caseFor(group);
            SCOPED_TRACE(testing::Message() << c.name << ", in group " << group);
            const QColor text = own.color(group, QPalette::Text);
            if (c.unchanged) {
                EXPECT_EQ(text.name().toStdString(), c.design.name().toStdString());
                continue;
            }
            const double reached = ContrastRatio(text, c.background);
            EXPECT_GE(reached, c.goal);
            EXPECT_EQ(text.hslHue(), c.design.hslHue());
            EXPECT_NEAR(text.hslSaturation(), c.design.hslSaturation(), 1);
            const int direction = text.lightness() > c.design.lightness() ? 1 : -1;
            const QColor stepLess = QColor::fromHsl(c.design.hslHue(), c.design.hslSaturation(),
                                                    text.lightness() - direction);
            EXPECT_LT(ContrastRatio(stepLess, c.background), c.goal)
                << text.name().toStdString() << " reads at " << reached << ":1, "
                << stepLess.name().toStdString() << " a step nearer the design already reaches "
                << c.goal;
        }
    }
}

// A design whose colour differs from group to group, as a scheme's inactive or disabled text
// does, keeps each group's own.
TEST(SetReadableText, KeepsEachColourGroupsOwnDesign)
{
    QPalette design;
    design.setColor(QPalette::Active, QPalette::Text, Qt::red);
    design.setColor(QPalette::Inactive, QPalette::Text, Maroon);
    design.setColor(QPalette::Disabled, QPalette::Text, Qt::blue);
    QPalette own;
    SetReadableText(own, QPalette::Text, design, LightWithWhiteBoxes(), LightWithWhiteBoxes(),
                    Plain(QPalette::Base));
    for (const QPalette::ColorGroup group : ColourGroups) {
        EXPECT_EQ(own.color(group, QPalette::Text).name().toStdString(),
                  design.color(group, QPalette::Text).name().toStdString())
            << "group " << group;
    }
}

} // namespace
