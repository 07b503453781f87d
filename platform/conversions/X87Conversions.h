// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

// ParseNumber and FactorText where long double is the x87 format and the hardware does the
// arithmetic; the tests also hold the software conversions against these.
long double ParseNumberOnX87(std::string_view text, std::string_view decimalSeparator);
std::string FactorTextOnX87(long double value);
