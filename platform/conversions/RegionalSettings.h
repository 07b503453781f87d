// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "TimeFormat.h"

#include <string>

// The parts of the system's default regional settings that the program uses, read once at
// start-up.
struct RegionalSettings {
    // One character, UTF-8. The default is the one used when the locale cannot be loaded.
    std::string DecimalSeparator = ".";
    TimeFormat Time;
};

// localeName "" means the locale that LC_ALL, LC_NUMERIC or LANG names. Falls back to the
// default DecimalSeparator when that locale cannot be loaded or its separator does not decode.
std::string ReadDecimalSeparator(const char* localeName = "");

RegionalSettings ReadRegionalSettings();
