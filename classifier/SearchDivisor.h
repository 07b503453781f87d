#pragma once

#include "ExtendedReal.h"

// Trial division of x by 6k - 1 and 6k + 1 in rising order, k = 1, 2, ...
// Returns whether x is prime; FirstFactor becomes the first divisor met, or 0.
// x must be a whole number of at least 4 with no factor 2, 3 or 5, and below 2^64.
bool SearchDivisor(ExtendedReal x, ExtendedReal& FirstFactor);
