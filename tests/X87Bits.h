// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "SoftExtendedReal.h"

#include <cstdint>
#include <cstdio>
#include <ostream>

// The encoding of an x87 value, from native long double or SoftExtendedReal, so that the two can
// be compared bit for bit (-0 apart from 0, one NaN from another) and printed when they differ.
struct X87Bits {
    std::uint16_t SignAndExponent;
    std::uint64_t Significand;

    bool operator==(const X87Bits&) const = default;
};

inline X87Bits BitsOf(SoftExtendedReal x)
{
    return {x.SignAndExponent(), x.Significand()};
}

inline X87Bits BitsOf(long double x)
{
    return BitsOf(SoftExtendedReal(x));
}

inline std::ostream& operator<<(std::ostream& out, X87Bits bits)
{
    char text[96];
    std::snprintf(text, sizeof text, "%04x:%016llx (%.21Lg)", bits.SignAndExponent,
                  static_cast<unsigned long long>(bits.Significand),
                  static_cast<long double>(
                      SoftExtendedReal::FromBits(bits.SignAndExponent, bits.Significand)));
    return out << text;
}
