// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "FactorText.h"

#include <gtest/gtest.h>

namespace {

TEST(FactorText, WritesWholeNumbersAsPlainDigits)
{
    EXPECT_EQ(FactorText(7), "7");
    EXPECT_EQ(FactorText(1048571), "1048571");
    EXPECT_EQ(FactorText(4294967291.0L), "4294967291");
    EXPECT_EQ(FactorText(999999999999999.0L), "999999999999999");
}

TEST(FactorText, KeepsAtMostFifteenSignificantDigits)
{
    EXPECT_EQ(FactorText(2.5L), "2.5");
    EXPECT_EQ(FactorText(1.0L / 3), "0.333333333333333");
    EXPECT_EQ(FactorText(18446744073709551615.0L), "1.84467440737096e+19");
}

} // namespace
