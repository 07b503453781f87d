// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ExtendedReal.h"

enum class Primality {
    Prime,
    Composite,
    // Not a whole number of at least 2: neither prime nor composite.
    Neither,
};

struct Classification {
    Primality Outcome = Primality::Neither;
    // The first divisor the trial division met (7 or more), or 0.
    ExtendedReal FirstFactor = 0;

    constexpr bool IsPrime() const { return Outcome == Primality::Prime; }
};

// Exact for every whole number from 2 to 2^64 - 1. Every whole number of 2^64 or more is
// even in ExtendedReal and so comes back composite.
Classification ClassifyNumber(ExtendedReal x);
