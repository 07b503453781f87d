// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "X87Conversions.h"

#include "NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>

long double ParseNumberOnX87(std::string_view text, std::string_view decimalSeparator)
{
    // The C library's conversion is correctly rounded; the "C" locale keeps it independent
    // of the regional settings the rest of the process runs under.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const long double value =
        strtold_l(PlainNumber(text, decimalSeparator).c_str(), nullptr, cLocale);
    if (std::isinf(value)) {
        RejectNumber(text);
    }
    return value;
}

std::string FactorTextOnX87(long double value)
{
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, FactorSignificantDigits);
    return std::string(buffer.data(), result.ptr);
}
