// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

// What the x87 and the software conversions share: the grammar of the numbers the program reads
// and the length of the ones it writes.

// The text read by the grammar ParseNumber describes, rewritten as the C library and MPFR read a
// number: "-12.5e+3". Throws ConversionError for text outside the grammar.
std::string PlainNumber(std::string_view text, std::string_view decimalSeparator);

// Throws the ConversionError that refuses the text as a number.
[[noreturn]] void RejectNumber(std::string_view text);

// FactorText writes at most this many significant digits.
constexpr int FactorSignificantDigits = 15;
