// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "TimeOfDayText.h"

namespace {

// Takes 0 to 99 only: the tens digit of 100 would be 10, a character past '9'.
std::string TwoDigits(int value)
{
    return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

// Folds 0 and 12 to 12, and 13 to 1.
int HourOnTwelveHourClock(int hour)
{
    return hour % 12 == 0 ? 12 : hour % 12;
}

} // namespace

std::string TimeOfDayText(const TimeOfDay& time, const TimeFormat& format)
{
    const int hour = format.TwelveHourClock ? HourOnTwelveHourClock(time.Hour) : time.Hour;
    std::string text = format.LeadingZeroHour ? TwoDigits(hour) : std::to_string(hour);
    text += format.Separator + TwoDigits(time.Minute) + format.Separator + TwoDigits(time.Second);
    if (format.TwelveHourClock) {
        text += ' ';
        // Chosen by time.Hour, because hour has been folded and is 12 at both midnight and noon.
        text += time.Hour < 12 ? format.MorningDesignator : format.AfternoonDesignator;
    }
    return text;
}
