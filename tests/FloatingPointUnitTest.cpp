// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "FloatingPointUnit.h"

#include "ClassifyNumber.h"

#include <fpu_control.h>
#include <gtest/gtest.h>

namespace {

// At 53-bit precision the x87 unit rounds the arithmetic on 2^64 - 59, and the prime comes out
// composite.
TEST(PrepareFloatingPointUnit, RestoresThePrecisionTheClassifierNeeds)
{
    fpu_control_t saved = 0;
    _FPU_GETCW(saved);
    const fpu_control_t doublePrecision = (saved & ~_FPU_EXTENDED) | _FPU_DOUBLE;
    _FPU_SETCW(doublePrecision);

    PrepareFloatingPointUnit();
    volatile long double largestPrime = 18446744073709551557.0L;
    const Classification result = ClassifyNumber(static_cast<ExtendedReal>(largestPrime));
    _FPU_SETCW(saved);

    EXPECT_EQ(result.Outcome, Primality::Prime);
    EXPECT_EQ(result.FirstFactor, 0);
}

} // namespace
