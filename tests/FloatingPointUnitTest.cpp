// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "FloatingPointUnit.h"

#include "ClassifyNumber.h"

#include <gtest/gtest.h>

#if QUANDREL_PROCESSOR_IS_X86
#include <fpu_control.h>
#endif

namespace {

// At 53-bit precision the x87 unit rounds the arithmetic on 2^64 - 59, and the prime comes out
// composite.
TEST(PrepareFloatingPointUnit, RestoresThePrecisionTheClassifierNeeds)
{
#if QUANDREL_PROCESSOR_IS_X86
    fpu_control_t saved = 0;
    _FPU_GETCW(saved);
    const fpu_control_t doublePrecision = (saved & ~_FPU_EXTENDED) | _FPU_DOUBLE;
    _FPU_SETCW(doublePrecision);

    PrepareFloatingPointUnit();
    // Read through volatile, so that the classifier works on it at run time, on the unit.
    volatile long double largestPrime = 18446744073709551557u;
    const Classification result = ClassifyNumber(static_cast<ExtendedReal>(largestPrime));
    _FPU_SETCW(saved);

    EXPECT_EQ(result.Outcome, Primality::Prime);
    EXPECT_EQ(result.FirstFactor, 0);
#else
    GTEST_SKIP() << "only the x87 unit has a precision to restore";
#endif
}

} // namespace
