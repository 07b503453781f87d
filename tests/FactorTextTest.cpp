// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "FactorText.h"

#include "X87Bits.h"

#include <gtest/gtest.h>

namespace {

TEST(FactorText, WritesWholeNumbersAsPlainDigits)
{
    EXPECT_EQ(FactorText(7), "7");
    EXPECT_EQ(FactorText(1048571), "1048571");
    EXPECT_EQ(FactorText(4294967291), "4294967291");
    // Fifteen digits, as many as the text keeps, still come out whole and without an exponent.
    EXPECT_EQ(FactorText(999999999999999), "999999999999999");
}

TEST(FactorText, KeepsAtMostFifteenSignificantDigits)
{
    EXPECT_EQ(FactorText(ScaledWhole(5, -1)), "2.5");
    // 1/3
    EXPECT_EQ(FactorText(FromX87Bits(0x3ffd, 0xaaaaaaaaaaaaaaab)), "0.333333333333333");
    // 2^64 - 1 has twenty digits, so it is rounded to fifteen, the last going from 5 to 6, and
    // takes an exponent.
    EXPECT_EQ(FactorText(18446744073709551615u), "1.84467440737096e+19");
}

} // namespace
