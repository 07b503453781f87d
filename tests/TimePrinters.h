// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "TimeFormat.h"
#include "TimeOfDay.h"

#include <ostream>

// Readable failure messages for the time values.

inline void PrintTo(const TimeFormat& format, std::ostream* out)
{
    *out << (format.TwelveHourClock ? "12-hour" : "24-hour")
         << (format.LeadingZeroHour ? ", leading zero" : ", no leading zero") << ", separator '"
         << format.Separator << "', '" << format.MorningDesignator << "'/'"
         << format.AfternoonDesignator << "'";
}

inline void PrintTo(const TimeOfDay& time, std::ostream* out)
{
    *out << time.Hour << "h " << time.Minute << "m " << time.Second << "s";
}
