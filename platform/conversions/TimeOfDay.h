// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>

// A time of day to the whole second, as the local clock shows it.
struct TimeOfDay {
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    bool operator==(const TimeOfDay&) const = default;
};

// The local time of day at instant, in the time zone TZ names; fractions of a second are
// dropped.
TimeOfDay LocalTimeOfDay(std::chrono::system_clock::time_point instant);
