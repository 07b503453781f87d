// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

// SoftExtendedReal against the x87, bit for bit and live, wherever there is an x87: every
// operation the classifier and the reference search use, on edge operands and on more than a
// million random ones across the whole exponent range.
#include "Answers.h"
#include "Cases.h"
#include "FloatingPointUnit.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

using u64 = std::uint64_t;

// Puts the same operands to the x87 and to the software and compares the two sets of answers as a
// whole. SameResults and SameTruncation return their outcome instead of asserting it, so a failure
// carries the operands' bits and both answers, while ASSERT_TRUE in the test stops the run at the
// first difference. The generators start from fixed seeds, so they begin in the same state on
// every run.
testing::AssertionResult SameResults(SoftExtendedReal a, SoftExtendedReal b)
{
    const PairAnswers onX87 = PairOnX87(a, b);
    const PairAnswers inSoftware = PairInSoftware(a, b);
    if (onX87 == inSoftware) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << BitsOf(a) << " and " << BitsOf(b) << ":\n  x87      "
                                       << onX87 << "\n  software " << inSoftware;
}

testing::AssertionResult SameTruncation(SoftExtendedReal a)
{
    const TruncationAnswers onX87 = TruncationOnX87(a);
    const TruncationAnswers inSoftware = TruncationInSoftware(a);
    if (onX87 == inSoftware) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << BitsOf(a) << ":\n  x87      " << onX87 << "\n  software " << inSoftware;
}

class SoftExtendedRealAgainstX87 : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the unit is prepared again before every
    // one of them.
    void SetUp() override { PrepareFloatingPointUnit(); }
};

TEST_F(SoftExtendedRealAgainstX87, OnEveryPairOfEdgeOperands)
{
    const std::vector<SoftExtendedReal> edges = EdgeOperands();
    for (const SoftExtendedReal a : edges) {
        ASSERT_TRUE(SameTruncation(a));
        // Both loops run over the same list, so each pair comes in both orders, which matters for
        // a - b and a / b, and each operand also meets itself.
        for (const SoftExtendedReal b : edges) {
            ASSERT_TRUE(SameResults(a, b));
        }
    }
}

TEST_F(SoftExtendedRealAgainstX87, OnRandomOperands)
{
    std::mt19937_64 random(1212);
    const std::vector<SoftExtendedReal> edges = EdgeOperands();
    for (int i = 0; i < 1'000'000; ++i) {
        const SoftExtendedReal a = RandomOperand(random);
        // At i = 0, 8, 16 and so on b is an edge operand, 125,000 times in the million, so edges
        // also meet random partners. The remainder needs a list that is not empty.
        const SoftExtendedReal b =
            i % 8 == 0 ? edges[random() % edges.size()] : RandomOperand(random);
        ASSERT_TRUE(SameTruncation(a));
        ASSERT_TRUE(SameResults(a, b));
    }
}

TEST_F(SoftExtendedRealAgainstX87, BuildsEveryWholeNumberExactly)
{
    std::mt19937_64 random(64);
    for (int i = 0; i < 200'000; ++i) {
        const u64 n = RandomShortened(random, 64);
        // The cast keeps all 64 bits, so values with the top bit set come out negative and both
        // signs are tried.
        const auto signedValue = static_cast<std::int64_t>(random());
        ASSERT_EQ(BitsOf(SoftExtendedReal(n)), WholeOnX87(n)) << n;
        ASSERT_EQ(BitsOf(SoftExtendedReal(signedValue)), WholeOnX87(signedValue)) << signedValue;
    }
}

TEST_F(SoftExtendedRealAgainstX87, TakesTheClassifiersStepsAlike)
{
    std::mt19937_64 random(35);
    for (int i = 0; i < 200'000; ++i) {
        const ClassifierSteps steps = RandomClassifierSteps(random, i);
        for (const auto& [a, b] : steps.Pairs) {
            ASSERT_TRUE(SameResults(a, b));
        }
        for (const SoftExtendedReal a : steps.Truncated) {
            ASSERT_TRUE(SameTruncation(a));
        }
        // The remainder decides here, not the x87: the multiple test must equal the number exactly
        // when the divisor divides it, as 5 does 15 and 4 does not. The divisor must not be zero.
        ASSERT_EQ(steps.MultipleTest == steps.Number, steps.Number % steps.Divisor == 0)
            << steps.Number << " / " << steps.Divisor;
    }
}

} // namespace
