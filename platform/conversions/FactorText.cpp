// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "FactorText.h"

#include <array>
#include <charconv>

std::string FactorText(ExtendedReal value)
{
    constexpr int SignificantDigits = 15;
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, SignificantDigits);
    return std::string(buffer.data(), result.ptr);
}
