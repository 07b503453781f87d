// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "TimeFormat.h"
#include "TimeOfDay.h"

#include <string>

// The time of day as hour, minutes and seconds in the user's format, e.g. "09:05:03" or
// "9:05:03 AM"; no date.
std::string TimeOfDayText(const TimeOfDay& time, const TimeFormat& format);
