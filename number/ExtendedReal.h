// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

// The build decides both: whether long double is the x87 format (QUANDREL_LONG_DOUBLE_IS_X87),
// and whether the software type does the arithmetic even so (QUANDREL_SOFTWARE_EXTENDED_REAL).
#if !defined(QUANDREL_LONG_DOUBLE_IS_X87) || !defined(QUANDREL_SOFTWARE_EXTENDED_REAL)
#error "link the number library: its build says which format long double is"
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

inline bool IsSubnormal(ExtendedReal x)
{
    return std::fpclassify(x) == FP_SUBNORMAL;
}

#endif
