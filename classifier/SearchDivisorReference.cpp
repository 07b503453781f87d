// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "SearchDivisorReference.h"

namespace {

bool Divides(ExtendedReal divisor, ExtendedReal x)
{
    // For x below 2^64 half an ulp of x / divisor is less than 1 / divisor, so the rounded
    // quotient never reaches the next whole number: p is exact and equals x only when
    // divisor divides x.
    const ExtendedReal p = divisor * Truncate(x / divisor);
    return !(x > p);
}

} // namespace

bool SearchDivisorReference(ExtendedReal x, ExtendedReal& FirstFactor)
{
    constexpr ExtendedReal Step = 6;
    FirstFactor = 0;
    bool IsPrime = true;
    ExtendedReal c = -1;
    ExtendedReal b = 1;
    // The bound uses the candidate of the previous round, so the last round may test
    // candidates a little above the square root; neither can equal x.
    while (c * c <= x && IsPrime) {
        c += Step;
        if (Divides(c, x)) {
            IsPrime = false;
            FirstFactor = c;
        } else {
            b += Step;
            if (Divides(b, x)) {
                IsPrime = false;
                FirstFactor = b;
            }
        }
    }
    return IsPrime;
}
