// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "TimeFormat.h"

#include "TimePrinters.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct PatternCase {
    LocaleTimeData data;
    TimeFormat expected;
};

class TimeFormatFromPattern : public testing::TestWithParam<PatternCase> {};

TEST_P(TimeFormatFromPattern, FindsClockLeadingZeroAndSeparator)
{
    const PatternCase& c = GetParam();
    EXPECT_EQ(TimeFormatFromLocaleData(c.data), c.expected) << "'" << c.data.TimePattern << "'";
}

constexpr bool TwelveHour = true;
constexpr bool TwentyFourHour = false;
constexpr bool LeadingZero = true;
constexpr bool NoLeadingZero = false;

TimeFormat Expected(bool twelveHourClock, bool leadingZeroHour, std::string separator,
                    std::string morning = "am", std::string afternoon = "pm")
{
    return {twelveHourClock, leadingZeroHour, separator, morning, afternoon};
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, TimeFormatFromPattern,
    testing::Values(
        PatternCase{{"%H:%M:%S", "", "", ""}, Expected(TwentyFourHour, LeadingZero, ":")},
        PatternCase{{"%T", "", "", ""}, Expected(TwentyFourHour, LeadingZero, ":")},
        PatternCase{{"%R", "", "", ""}, Expected(TwentyFourHour, LeadingZero, ":")},
        PatternCase{{"%k:%M:%S", "", "", ""}, Expected(TwentyFourHour, NoLeadingZero, ":")},
        PatternCase{{"%-H:%M:%S", "", "", ""}, Expected(TwentyFourHour, NoLeadingZero, ":")},
        PatternCase{{"kl. %H.%M %z", "", "", ""}, Expected(TwentyFourHour, LeadingZero, ".")},
        PatternCase{{"%r", "%I:%M:%S %p", "AM", "PM"},
                    Expected(TwelveHour, LeadingZero, ":", "AM", "PM")},
        PatternCase{{"%r", "%l:%M:%S %p", "AM", "PM"},
                    Expected(TwelveHour, NoLeadingZero, ":", "AM", "PM")},
        PatternCase{{"%-I.%M.%S %p", "", "AM", "PM"},
                    Expected(TwelveHour, NoLeadingZero, ".", "AM", "PM")},
        PatternCase{{"%0l:%M:%S %p", "", "AM", "PM"},
                    Expected(TwelveHour, LeadingZero, ":", "AM", "PM")},
        // strftime itself writes %r as %I:%M:%S %p when the 12-hour pattern is empty.
        PatternCase{{"%r", "", "m", "f"}, Expected(TwelveHour, LeadingZero, ":", "m", "f")},
        // A 12-hour clock without designators in the locale data.
        PatternCase{{"%I:%M:%S %p", "", "", ""}, Expected(TwelveHour, LeadingZero, ":")},
        // Non-ASCII punctuation is a separator too: a full-width colon.
        PatternCase{{"%H\uff1a%M\uff1a%S", "", "", ""},
                    Expected(TwentyFourHour, LeadingZero, "\uff1a")},
        // No single separator: signs after the hour, the minutes and the seconds (時 分 秒, 시 분
        // 초), or the hour and the minutes marked otherwise than the minutes and the seconds.
        PatternCase{{"%p %I\u6642%M\u5206%S\u79d2", "", "\u5348\u524d", "\u5348\u5f8c"},
                    Expected(TwelveHour, LeadingZero, ":", "\u5348\u524d", "\u5348\u5f8c")},
        PatternCase{{"%H\uc2dc %M\ubd84 %S\ucd08", "", "", ""},
                    Expected(TwentyFourHour, LeadingZero, ":")},
        PatternCase{{"%H\u6642%M\u6642%S", "", "", ""}, Expected(TwentyFourHour, LeadingZero, ":")},
        PatternCase{{"%Hh%Mm%Ss", "", "", ""}, Expected(TwentyFourHour, LeadingZero, ":")},
        PatternCase{{"%H.%M:%S", "", "", ""}, Expected(TwentyFourHour, LeadingZero, ":")},
        PatternCase{{"%H.%M%S", "", "", ""}, Expected(TwentyFourHour, LeadingZero, ":")},
        PatternCase{{"%H.%M.%S", "", "", ""}, Expected(TwentyFourHour, LeadingZero, ".")},
        // Nothing between hour and minutes, or no minutes at all.
        PatternCase{{"%H%M%S", "", "", ""}, Expected(TwentyFourHour, LeadingZero, ":")},
        PatternCase{{"%H h", "", "", ""}, Expected(TwentyFourHour, LeadingZero, ":")},
        // An escaped percent sign is text, not a conversion.
        PatternCase{{"%%H %-H:%M", "", "", ""}, Expected(TwentyFourHour, NoLeadingZero, ":")}));

TEST(ReadTimeFormat, FallsBackWhenTheLocaleIsMissing)
{
    const TimeFormat fallback = Expected(TwelveHour, NoLeadingZero, ":");
    EXPECT_EQ(ReadTimeFormat("xx_NOWHERE.UTF-8"), fallback);
    EXPECT_EQ(TimeFormat{}, fallback);
}

} // namespace
