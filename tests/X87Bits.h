// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ExtendedReal.h"
#include "SoftExtendedReal.h"

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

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

#if QUANDREL_LONG_DOUBLE_IS_X87
inline X87Bits BitsOf(long double x)
{
    return BitsOf(SoftExtendedReal(x));
}
#endif

// A constant given by its encoding, for values that no short binary fraction writes exactly
// (1e500, 0.1, subnormals); the decimal it stands for goes beside it. Every build reads the
// same bits, whichever ExtendedReal it has.
constexpr ExtendedReal FromX87Bits(std::uint16_t signAndExponent, std::uint64_t significand)
{
    const auto value = SoftExtendedReal::FromBits(signAndExponent, significand);
#if QUANDREL_SOFTWARE_EXTENDED_REAL
    return value;
#else
    return static_cast<long double>(value);
#endif
}

// The encoding alone, "sign and exponent:significand" in hex: the same text on every processor.
inline std::string EncodingOf(X87Bits bits)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04x:%016llx", bits.SignAndExponent,
                  static_cast<unsigned long long>(bits.Significand));
    return text;
}

// The encoding, then the value in decimal: every digit where the x87 can write them, elsewhere
// the digits of a whole number below 2^64 (the values most tests deal in), and none of others.
inline std::ostream& operator<<(std::ostream& out, X87Bits bits)
{
    out << EncodingOf(bits);
#if QUANDREL_LONG_DOUBLE_IS_X87
    char text[48];
    std::snprintf(text, sizeof text, " (%.21Lg)",
                  static_cast<long double>(
                      SoftExtendedReal::FromBits(bits.SignAndExponent, bits.Significand)));
    return out << text;
#else
    const char* sign = (bits.SignAndExponent & 0x8000) != 0 ? "-" : "";
    const int biased = bits.SignAndExponent & SoftExtendedReal::MaxBiasedExponent;
    const int exponent = biased - SoftExtendedReal::ExponentBias;
    if (biased == 0 && bits.Significand == 0) {
        return out << " (" << sign << "0)";
    }
    // Whole when no significand bit lies below the units.
    if (exponent >= 0 && exponent < 64 && bits.Significand << exponent << 1 == 0) {
        return out << " (" << sign << (bits.Significand >> (63 - exponent)) << ")";
    }
    return out;
#endif
}

// Lets googletest print a software value by its encoding rather than by its bytes.
inline void PrintTo(SoftExtendedReal x, std::ostream* out)
{
    *out << BitsOf(x);
}
