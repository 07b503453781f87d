// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "TimeOfDayText.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Checks the strings TimeOfDayText writes for given times and formats against literals. Each
// TextCase pairs a time with one of the shared format constants, and a single parameterized body
// compares the result. Two instantiations feed that body, one with 24-hour formats and one with
// 12-hour formats.
const TimeFormat TwentyFourHourWithZero{false, true, ":", "am", "pm"};
const TimeFormat TwentyFourHourWithoutZero{false, false, ":", "am", "pm"};
const TimeFormat TwelveHourWithZero{true, true, ":", "AM", "PM"};
const TimeFormat TwelveHourWithoutZero{true, false, ":", "am", "pm"};
const TimeFormat TwentyFourHourWithPoints{false, true, ".", "am", "pm"};
// Separator and designators take several bytes each in UTF-8, so code that kept only one char of
// them would fail.
const TimeFormat TwelveHourMultiByte{true, false, "\u6642", "\u5348\u524d", "\u5348\u5f8c"};

struct TextCase {
    TimeOfDay time;
    // Points at one of the constants above, whose static storage outlives the cases.
    const TimeFormat* format;
    std::string expected;
};

class TimeOfDayTextWrites : public testing::TestWithParam<TextCase> {};

TEST_P(TimeOfDayTextWrites, HourMinutesSecondsAndDesignator)
{
    const TextCase& c = GetParam();
    EXPECT_EQ(TimeOfDayText(c.time, *c.format), c.expected);
}

// Only the hour can lose its zero: midnight becomes 0:00:00, with minutes and seconds still two
// digits. The designators set in these formats must not show up.
INSTANTIATE_TEST_SUITE_P(
    TwentyFourHourClock, TimeOfDayTextWrites,
    testing::Values(TextCase{{9, 5, 3}, &TwentyFourHourWithZero, "09:05:03"},
                    TextCase{{9, 5, 3}, &TwentyFourHourWithoutZero, "9:05:03"},
                    TextCase{{0, 0, 0}, &TwentyFourHourWithZero, "00:00:00"},
                    TextCase{{0, 0, 0}, &TwentyFourHourWithoutZero, "0:00:00"},
                    TextCase{{23, 59, 59}, &TwentyFourHourWithoutZero, "23:59:59"},
                    TextCase{{9, 5, 3}, &TwentyFourHourWithPoints, "09.05.03"}));

// Hour 0 and hour 12 both read 12, told apart by the designator alone; 13 becomes 1. The cases at
// 11:59:59 and 12:00:00 pin the change from morning to afternoon.
INSTANTIATE_TEST_SUITE_P(
    TwelveHourClock, TimeOfDayTextWrites,
    testing::Values(TextCase{{0, 0, 0}, &TwelveHourWithZero, "12:00:00 AM"},
                    TextCase{{9, 5, 3}, &TwelveHourWithZero, "09:05:03 AM"},
                    TextCase{{11, 59, 59}, &TwelveHourWithZero, "11:59:59 AM"},
                    TextCase{{12, 0, 0}, &TwelveHourWithZero, "12:00:00 PM"},
                    TextCase{{23, 59, 59}, &TwelveHourWithZero, "11:59:59 PM"},
                    TextCase{{0, 0, 0}, &TwelveHourWithoutZero, "12:00:00 am"},
                    TextCase{{11, 59, 59}, &TwelveHourWithoutZero, "11:59:59 am"},
                    TextCase{{12, 0, 0}, &TwelveHourWithoutZero, "12:00:00 pm"},
                    TextCase{{13, 5, 3}, &TwelveHourWithoutZero, "1:05:03 pm"},
                    TextCase{{23, 59, 59}, &TwelveHourWithoutZero, "11:59:59 pm"},
                    TextCase{{13, 5, 3}, &TwelveHourMultiByte, "1\u664205\u664203 \u5348\u5f8c"}));

} // namespace
