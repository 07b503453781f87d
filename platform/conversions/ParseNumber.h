// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ExtendedReal.h"
#include "SoftExtendedReal.h"

#include <string_view>

// Reads a decimal number written as: spaces, an optional sign, digits with at most one
// decimal separator (at least one digit or the separator), an optional exponent ("E" or "e",
// an optional sign, digits read only while their value is below 500), spaces.
// The text is UTF-8; decimalSeparator is one character. A value too large for ExtendedReal
// is rejected, one too small becomes 0 or subnormal.
// Throws ConversionError with the message "'<text>' is not a valid floating point value".
ExtendedReal ParseNumber(std::string_view text, std::string_view decimalSeparator);

// The same reading, converted in software and on the x87: the two ParseNumber chooses between,
// for the tests that hold one against the other.
SoftExtendedReal ParseNumberInSoftware(std::string_view text, std::string_view decimalSeparator);
#if QUANDREL_LONG_DOUBLE_IS_X87
long double ParseNumberOnX87(std::string_view text, std::string_view decimalSeparator);
#endif
