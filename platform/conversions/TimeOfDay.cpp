// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "TimeOfDay.h"

#include <ctime>

TimeOfDay LocalTimeOfDay(std::chrono::system_clock::time_point instant)
{
    // floor, not the truncation toward zero of to_time_t, so that instants before 1970 also
    // drop their fraction instead of moving to the next second.
    const std::time_t seconds =
        std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(instant));
    std::tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_hour, local.tm_min, local.tm_sec};
}
