// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "FactorText.h"

#include "SoftExtendedRealText.h"

#include <array>
#include <charconv>

namespace {

constexpr int SignificantDigits = 15;

} // namespace

std::string FactorTextInSoftware(SoftExtendedReal value)
{
    return SoftExtendedRealGeneralText(value, SignificantDigits);
}

#if QUANDREL_LONG_DOUBLE_IS_X87
std::string FactorTextOnX87(long double value)
{
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, SignificantDigits);
    return std::string(buffer.data(), result.ptr);
}
#endif

std::string FactorText(ExtendedReal value)
{
#if QUANDREL_SOFTWARE_EXTENDED_REAL
    return FactorTextInSoftware(value);
#else
    return FactorTextOnX87(value);
#endif
}
