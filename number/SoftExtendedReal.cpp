// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "SoftExtendedReal.h"

namespace {

using Wide = unsigned __int128;
using SoftExtendedRealDetail::SubnormalExponent;

// The x87's answer to 0 * infinity, 0 / 0 and infinity / infinity: the negative quiet NaN.
constexpr SoftExtendedReal DefaultNaN = SoftExtendedReal::FromBits(0xffff, 0xc000000000000000);

// A finite nonzero value as significand * 2^exponent.
struct Parts {
    std::uint64_t Significand;
    int Exponent;
};

Parts PartsOf(SoftExtendedReal x)
{
    const int biased = x.SignAndExponent() & SoftExtendedReal::MaxBiasedExponent;
    return {x.Significand(), biased == 0 ? SubnormalExponent : SubnormalExponent + biased - 1};
}

// The same value with the significand's top bit set, for division.
Parts NormalizedPartsOf(SoftExtendedReal x)
{
    Parts parts = PartsOf(x);
    const int leadingZeros = std::countl_zero(parts.Significand);
    parts.Significand <<= leadingZeros;
    parts.Exponent -= leadingZeros;
    return parts;
}

SoftExtendedReal Signed(bool negative, SoftExtendedReal magnitude)
{
    return negative ? -magnitude : magnitude;
}

} // namespace

SoftExtendedReal operator+(SoftExtendedReal a, SoftExtendedReal b)
{
    if (a.IsNaN() || b.IsNaN()) {
        return a.IsNaN() ? a : b;
    }
    if (a.IsInfinite() || b.IsInfinite()) {
        if (a.IsInfinite() && b.IsInfinite() && a.IsNegative() != b.IsNegative()) {
            return DefaultNaN;
        }
        return a.IsInfinite() ? a : b;
    }
    if (a.IsZero() || b.IsZero()) {
        if (a.IsZero() && b.IsZero()) {
            // -0 only when both are -0, in round to nearest.
            return a.IsNegative() && b.IsNegative() ? a : SoftExtendedReal();
        }
        return a.IsZero() ? b : a;
    }
    if (std::pair{a.SignAndExponent() & 0x7fff, a.Significand()} <
        std::pair{b.SignAndExponent() & 0x7fff, b.Significand()}) {
        std::swap(a, b);
    }
    // |a| >= |b|. Both go 62 bits up, so that the sum stays below 2^127; the bits of b shifted
    // out below that fold into its lowest bit, which lies far enough below a's rounding
    // position that the rounded result comes out the same.
    const Parts larger = PartsOf(a);
    const Parts smaller = PartsOf(b);
    constexpr int Headroom = 62;
    const Wide aligned = Wide{larger.Significand} << Headroom;
    const int distance = larger.Exponent - smaller.Exponent;
    Wide other = 0;
    if (distance <= Headroom) {
        other = Wide{smaller.Significand} << (Headroom - distance);
    } else {
        const int shift = distance - Headroom;
        const std::uint64_t kept = shift >= 64 ? 0 : smaller.Significand >> shift;
        const bool lost = shift >= 64 || (smaller.Significand & ((std::uint64_t{1} << shift) - 1));
        other = Wide{kept} | (lost ? 1 : 0);
    }
    const bool subtract = a.IsNegative() != b.IsNegative();
    const Wide sum = subtract ? aligned - other : aligned + other;
    if (sum == 0) {
        return SoftExtendedReal();
    }
    return SoftExtendedReal::Rounded(a.IsNegative(), larger.Exponent - Headroom, sum, false);
}

SoftExtendedReal operator*(SoftExtendedReal a, SoftExtendedReal b)
{
    const bool negative = a.IsNegative() != b.IsNegative();
    if (a.IsNaN() || b.IsNaN()) {
        return a.IsNaN() ? a : b;
    }
    if (a.IsInfinite() || b.IsInfinite()) {
        return a.IsZero() || b.IsZero() ? DefaultNaN
                                        : Signed(negative, SoftExtendedReal::Infinity());
    }
    if (a.IsZero() || b.IsZero()) {
        return Signed(negative, SoftExtendedReal());
    }
    const Parts x = PartsOf(a);
    const Parts y = PartsOf(b);
    return SoftExtendedReal::Rounded(negative, x.Exponent + y.Exponent,
                                     Wide{x.Significand} * y.Significand, false);
}

SoftExtendedReal operator/(SoftExtendedReal a, SoftExtendedReal b)
{
    const bool negative = a.IsNegative() != b.IsNegative();
    if (a.IsNaN() || b.IsNaN()) {
        return a.IsNaN() ? a : b;
    }
    if (a.IsInfinite()) {
        return b.IsInfinite() ? DefaultNaN : Signed(negative, SoftExtendedReal::Infinity());
    }
    if (b.IsInfinite()) {
        return Signed(negative, SoftExtendedReal());
    }
    if (b.IsZero()) {
        return a.IsZero() ? DefaultNaN : Signed(negative, SoftExtendedReal::Infinity());
    }
    if (a.IsZero()) {
        return Signed(negative, SoftExtendedReal());
    }
    // Both significands in [2^63, 2^64): two long division steps give the quotient scaled by
    // 2^128, of which the top 66 or 67 bits are kept and the rest folds into sticky.
    const Parts x = NormalizedPartsOf(a);
    const Parts y = NormalizedPartsOf(b);
    const Wide first = (Wide{x.Significand} << 64) / y.Significand;
    const Wide firstRemainder = (Wide{x.Significand} << 64) % y.Significand;
    const Wide second = (firstRemainder << 64) / y.Significand;
    const bool secondRemainder = (firstRemainder << 64) % y.Significand != 0;
    constexpr int Kept = 2;
    const Wide quotient = (first << Kept) | (second >> (64 - Kept));
    const bool sticky = secondRemainder || (second & ((Wide{1} << (64 - Kept)) - 1)) != 0;
    return SoftExtendedReal::Rounded(negative, x.Exponent - y.Exponent - 64 - Kept, quotient,
                                     sticky);
}
