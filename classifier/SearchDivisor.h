// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ExtendedReal.h"

// Trial division of x in rising order by 6k - 1 and 6k + 1, k = 1, 2, ..., leaving out those that
// 5 (and on some paths 7, tried first) divide: they cannot divide x, so the first divisor met is
// the same. Returns whether x is prime; FirstFactor becomes the first divisor met, or 0.
// x must be a whole number from 11 to 2^64 - 1 with no factor 2, 3 or 5. The first round always
// runs, so the search would call 7 composite with factor 7; ClassifyNumber settles it first.
bool SearchDivisor(ExtendedReal x, ExtendedReal& FirstFactor);
