// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ExtendedReal.h"

#include <string_view>

// Reads a decimal number written as: spaces, an optional sign, digits with at most one
// decimal separator (at least one digit or the separator), an optional exponent ("E" or "e",
// an optional sign, digits read only while their value is below 500), spaces.
// The text is UTF-8; decimalSeparator is one character. A value too large for ExtendedReal
// is rejected, one too small becomes 0 or subnormal.
// Throws ConversionError with the message "'<text>' is not a valid floating point value".
ExtendedReal ParseNumber(std::string_view text, std::string_view decimalSeparator);
