// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

// Whether the hardware's long double is the x87 format, against which the software type is tested.
#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64
#define QUANDREL_LONG_DOUBLE_IS_X87 1
#else
#define QUANDREL_LONG_DOUBLE_IS_X87 0
#endif

// The x87 80-bit extended format: a 64-bit significand holds every integer below 2^64 exactly.
// Where long double is that format the hardware does the arithmetic, elsewhere (or when the
// build asks for it) SoftExtendedReal does, bit for bit the same. Both come with the same free
// functions, so the code that uses them reads the same.
#if QUANDREL_SOFTWARE_EXTENDED_REAL

#include "SoftExtendedReal.h"

using ExtendedReal = SoftExtendedReal;

constexpr ExtendedReal ScaledWhole(std::uint64_t whole, int powerOfTwo)
{
    return ExtendedReal::Scaled(whole, powerOfTwo);
}

constexpr bool IsNegative(ExtendedReal x)
{
    return x.IsNegative();
}

constexpr bool IsInfinite(ExtendedReal x)
{
    return x.IsInfinite();
}

constexpr bool IsSubnormal(ExtendedReal x)
{
    return x.IsSubnormal();
}

#else

#include <cmath>
#include <limits>

using ExtendedReal = long double;

static_assert(std::numeric_limits<ExtendedReal>::digits == 64,
              "without QUANDREL_SOFTWARE_EXTENDED_REAL, long double must be the x87 80-bit "
              "extended format");

// whole * 2^powerOfTwo, for results the format holds exactly.
constexpr ExtendedReal ScaledWhole(std::uint64_t whole, int powerOfTwo)
{
    ExtendedReal value = whole;
    for (; powerOfTwo > 0; --powerOfTwo) {
        value *= 2;
    }
    for (; powerOfTwo < 0; ++powerOfTwo) {
        value /= 2;
    }
    return value;
}

inline ExtendedReal Truncate(ExtendedReal x)
{
    return std::trunc(x);
}

inline bool IsNegative(ExtendedReal x)
{
    return std::signbit(x);
}

inline bool IsInfinite(ExtendedReal x)
{
    return std::isinf(x);
}

inline bool IsSubnormal(ExtendedReal x)
{
    return std::fpclassify(x) == FP_SUBNORMAL;
}

#endif
