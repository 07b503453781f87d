// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "ClassifyNumber.h"

#include "SearchDivisor.h"

namespace {

constexpr ExtendedReal SmallValueLimit = 4;
constexpr ExtendedReal Half = ScaledWhole(1, -1);
// The ExtendedReals nearest to 1/3 and 1/5, both slightly above: with truncation they give
// the exact quotient of every multiple of 3 or 5 below 2^64.
constexpr ExtendedReal Third = ScaledWhole(0xAAAAAAAAAAAAAAAB, -65);
constexpr ExtendedReal Fifth = ScaledWhole(0xCCCCCCCCCCCCCCCD, -66);

bool IsMultipleOf(ExtendedReal x, ExtendedReal divisor, ExtendedReal reciprocal)
{
    const ExtendedReal q = Truncate(x * reciprocal);
    return q * divisor == x;
}

} // namespace

Classification ClassifyNumber(ExtendedReal x)
{
    if (x < 2 || Truncate(x) != x) {
        return {Primality::Neither, 0};
    }
    // Both prime, and neither would come out so further on: 5 is a multiple of 5, and the
    // search's first round, which always runs, finds 7 dividing 7.
    if (x < SmallValueLimit || x == 5 || x == 7) {
        return {Primality::Prime, 0};
    }
    if (IsMultipleOf(x, 2, Half) || IsMultipleOf(x, 3, Third) || IsMultipleOf(x, 5, Fifth)) {
        return {Primality::Composite, 0};
    }
    Classification result;
    result.Outcome = SearchDivisor(x, result.FirstFactor) ? Primality::Prime : Primality::Composite;
    return result;
}
