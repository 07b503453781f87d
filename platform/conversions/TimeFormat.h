// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

// How the user's regional settings write a time of day. The defaults are the ones used when
// the locale cannot be loaded.
struct TimeFormat {
    bool TwelveHourClock = true;
    bool LeadingZeroHour = false;
    // UTF-8, between the hour and the minutes and between the minutes and the seconds.
    std::string Separator = ":";
    // UTF-8, written after the time on a 12-hour clock: for hours 0-11 and for hours 12-23.
    std::string MorningDesignator = "am";
    std::string AfternoonDesignator = "pm";

    bool operator==(const TimeFormat&) const = default;
};

// The C library's time-of-day strings for one locale, in UTF-8: T_FMT, T_FMT_AMPM, AM_STR and
// PM_STR.
struct LocaleTimeData {
    std::string TimePattern;
    std::string TwelveHourTimePattern;
    std::string MorningString;
    std::string AfternoonString;
};

// Reads the clock, the hour's leading zero and the separator from the strftime pattern of the
// time of day, after expanding %T, %R and %r. Where the pattern marks the hour and the minutes
// differently from the minutes and the seconds, or with signs such as 時 and 分 rather than
// punctuation, it has no single separator, and the default one stands.
TimeFormat TimeFormatFromLocaleData(const LocaleTimeData& data);

// localeName "" means the locale that LC_ALL, LC_TIME or LANG names. Gives the default
// TimeFormat when that locale cannot be loaded, and the default for any string of it that does not
// decode from its codeset.
TimeFormat ReadTimeFormat(const char* localeName = "");
