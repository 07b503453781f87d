// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <string_view>

// Reads a number by ParseNumber's grammar with a regular expression and shares none of its
// code, so that the two can check each other. Gives the number written plainly for strtold
// ("-12.5e+3"), or nothing when the grammar refuses the text. The range of the value is not
// checked here.
std::optional<std::string> PlainNumberByGrammar(std::string_view text,
                                                std::string_view decimalSeparator);
