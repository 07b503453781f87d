// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "ClassifyNumber.h"

#include "X87Bits.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct Case {
    ExtendedReal x;
    Primality outcome;
    ExtendedReal firstFactor;
};

// Every bit of x: the cases that matter most differ from their neighbours in the last one.
std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << "x = " << BitsOf(c.x);
}

using u64 = std::uint64_t;

constexpr ExtendedReal TwoTo64 = ScaledWhole(1, 64);

class ClassifyNumberTable : public testing::TestWithParam<Case> {};

TEST_P(ClassifyNumberTable, GivesOutcomeAndFirstFactor)
{
    const Case& c = GetParam();
    const Classification result = ClassifyNumber(c.x);
    EXPECT_EQ(result.Outcome, c.outcome) << c;
    EXPECT_EQ(result.FirstFactor, c.firstFactor) << c;
    EXPECT_EQ(result.IsPrime(), c.outcome == Primality::Prime) << c;
}

// Not a whole number of at least 2: neither prime nor composite.
INSTANTIATE_TEST_SUITE_P(
    OutsideTheWholeNumbers, ClassifyNumberTable,
    testing::Values(Case{1, Primality::Neither, 0}, Case{0, Primality::Neither, 0},
                    Case{-ExtendedReal{0}, Primality::Neither, 0}, Case{-7, Primality::Neither, 0},
                    Case{ScaledWhole(5, -1), Primality::Neither, 0},
                    // 3.9
                    Case{FromX87Bits(0x4000, 0xf99999999999999a), Primality::Neither, 0},
                    Case{ScaledWhole(9, -1), Primality::Neither, 0},
                    Case{ScaledWhole(21, -1), Primality::Neither, 0},
                    // 2^62 + 0.5: from 2^62 up, halves are the only fractions ExtendedReal holds.
                    Case{ScaledWhole((u64{1} << 63) + 1, -1), Primality::Neither, 0}));

INSTANTIATE_TEST_SUITE_P(SmallValuesAndFactorsTwoThreeFive, ClassifyNumberTable,
                         testing::Values(Case{2, Primality::Prime, 0}, Case{3, Primality::Prime, 0},
                                         Case{4, Primality::Composite, 0},
                                         Case{5, Primality::Prime, 0}, Case{7, Primality::Prime, 0},
                                         Case{9, Primality::Composite, 0},
                                         Case{21, Primality::Composite, 0},
                                         Case{25, Primality::Composite, 0},
                                         Case{35, Primality::Composite, 0},
                                         // Largest multiples of 2, 3 and 5 below 2^64.
                                         Case{TwoTo64 - 2, Primality::Composite, 0},
                                         Case{TwoTo64 - 1, Primality::Composite, 0},
                                         Case{TwoTo64 - 6, Primality::Composite, 0}));

INSTANTIATE_TEST_SUITE_P(
    TrialDivision, ClassifyNumberTable,
    testing::Values(
        Case{11, Primality::Prime, 0}, Case{13, Primality::Prime, 0}, Case{29, Primality::Prime, 0},
        Case{49, Primality::Composite, 7}, Case{77, Primality::Composite, 7},
        Case{91, Primality::Composite, 7}, Case{121, Primality::Composite, 11},
        Case{143, Primality::Composite, 11}, Case{TwoTo64 - 9, Primality::Composite, 7},
        // Factors equal to the square root, met only in the closing rounds of the search.
        Case{u64{1048571} * 1048573, Primality::Composite, 1048571},
        Case{u64{65537} * 65539, Primality::Composite, 65537}));

// The largest square of a prime below 2^64: the search runs over the whole range, to its last
// candidate, which takes minutes under an emulator.
INSTANTIATE_TEST_SUITE_P(SlowTrialDivisionToTheLastCandidate, ClassifyNumberTable,
                         testing::Values(Case{u64{4294967291} * 4294967291, Primality::Composite,
                                              4294967291}));

// Everything from 2^64 up is even in ExtendedReal.
INSTANTIATE_TEST_SUITE_P(FromTwoTo64Up, ClassifyNumberTable,
                         testing::Values(Case{TwoTo64, Primality::Composite, 0},
                                         Case{TwoTo64 + 2, Primality::Composite, 0},
                                         // 1e30
                                         Case{FromX87Bits(0x4062, 0xc9f2c9cd04674edf),
                                              Primality::Composite, 0}));

} // namespace
