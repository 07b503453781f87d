// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

// SoftExtendedReal against the x87, bit for bit: every operation the classifier and the
// reference search use, on edge operands and on random ones across the whole exponent range.
#include "FloatingPointUnit.h"
#include "RandomShiftedRight.h"
#include "SoftExtendedReal.h"
#include "X87Answers.h"
#include "X87Bits.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using u64 = std::uint64_t;

constexpr u64 TopBit = u64{1} << 63;

#if QUANDREL_LONG_DOUBLE_IS_X87
// Read back through memory, so the compiler cannot fold the x87's arithmetic away.
long double Native(SoftExtendedReal x)
{
    const volatile long double native = static_cast<long double>(x);
    return native;
}
#endif

// The values where rounding, subnormals, overflow and the classifier's rules turn.
std::vector<SoftExtendedReal> EdgeOperands()
{
    std::vector<SoftExtendedReal> values = {
        0,
        1,
        2,
        3,
        5,
        6,
        7,
        SoftExtendedReal::Scaled(1, -1),
        SoftExtendedReal::Scaled(0xAAAAAAAAAAAAAAAB, -65), // the classifier's third
        SoftExtendedReal::Scaled(0xCCCCCCCCCCCCCCCD, -66), // and fifth
        SoftExtendedReal::Scaled(1, 63),
        SoftExtendedReal::Scaled(1, 64),
        ~u64{0},
        ~u64{0} - 1,
        18446744073709551557u, // the largest prime below 2^64
        18446744030759878681u, // 4294967291^2
        u64{4294967291},
        SoftExtendedReal::Scaled(3, -1),
        SoftExtendedReal::Scaled(5, -1),
        SoftExtendedReal::Scaled(~u64{0}, -1),
        SoftExtendedReal::FromBits(0x7ffe, ~u64{0}),    // the largest finite value
        SoftExtendedReal::FromBits(0x0001, TopBit),     // the smallest normal one
        SoftExtendedReal::FromBits(0x0000, 1),          // the smallest subnormal
        SoftExtendedReal::FromBits(0x0000, TopBit - 1), // the largest subnormal
        SoftExtendedReal::FromBits(0x3fff + 32, TopBit | 1),
        SoftExtendedReal::Infinity(),
    };
    const std::size_t positives = values.size();
    for (std::size_t i = 0; i < positives; ++i) {
        values.push_back(-values[i]);
    }
    return values;
}

// A finite x87 value: either sign, any exponent (biased 1 to 0x7ffe with the integer bit set, or
// 0 with it clear), any significand; or, a third of the time, an exponent near 1 to 2^64, where
// the search's numbers lie.
SoftExtendedReal RandomOperand(std::mt19937_64& random)
{
    const u64 significand = random();
    const std::uint16_t sign = (random() & 1) != 0 ? 0x8000 : 0;
    switch (random() % 6) {
    case 0:
        return SoftExtendedReal::FromBits(sign, significand & (TopBit - 1));
    case 1:
    case 2: {
        const auto biased = static_cast<std::uint16_t>(0x3fff + random() % 70);
        return SoftExtendedReal::FromBits(sign | biased, significand | TopBit);
    }
    case 3: {
        // Few significant bits: exact products, ties in division and many whole numbers.
        const auto biased = static_cast<std::uint16_t>(0x3fff + random() % 70);
        const u64 lowBitsCleared = ~(~u64{0} >> (1 + random() % 20));
        return SoftExtendedReal::FromBits(sign | biased, TopBit | (significand & lowBitsCleared));
    }
    default: {
        const auto biased = static_cast<std::uint16_t>(1 + random() % 0x7ffe);
        return SoftExtendedReal::FromBits(sign | biased, significand | TopBit);
    }
    }
}

// Every binary operation and comparison on one pair, in both types.
testing::AssertionResult SameResults(X87Answers& x87, SoftExtendedReal a, SoftExtendedReal b)
{
    struct Operation {
        const char* name;
        X87Bits x87;
        SoftExtendedReal software;
    };
    const Operation operations[] = {
        {"*", X87_ANSWER(x87, X87Bits, BitsOf(Native(a) * Native(b))), a * b},
        {"/", X87_ANSWER(x87, X87Bits, BitsOf(Native(a) / Native(b))), a / b},
        {"+", X87_ANSWER(x87, X87Bits, BitsOf(Native(a) + Native(b))), a + b},
        {"-", X87_ANSWER(x87, X87Bits, BitsOf(Native(a) - Native(b))), a - b},
    };
    for (const Operation& operation : operations) {
        if (operation.x87 != BitsOf(operation.software)) {
            return testing::AssertionFailure()
                   << BitsOf(a) << " " << operation.name << " " << BitsOf(b) << ": x87 "
                   << operation.x87 << ", software " << BitsOf(operation.software);
        }
    }
    const bool x87Order[] = {
        X87_ANSWER(x87, bool, Native(a) < Native(b)),
        X87_ANSWER(x87, bool, Native(a) <= Native(b)),
        X87_ANSWER(x87, bool, Native(a) == Native(b)),
        X87_ANSWER(x87, bool, Native(a) != Native(b)),
        X87_ANSWER(x87, bool, Native(a) > Native(b)),
        X87_ANSWER(x87, bool, Native(a) >= Native(b)),
    };
    const bool softwareOrder[] = {a<b, a <= b, a == b, a != b, a> b, a >= b};
    for (int i = 0; i < 6; ++i) {
        if (x87Order[i] != softwareOrder[i]) {
            return testing::AssertionFailure()
                   << "comparison " << i << " (<, <=, ==, !=, >, >=) of " << BitsOf(a) << " and "
                   << BitsOf(b) << ": x87 " << x87Order[i];
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult SameTruncation(X87Answers& x87, SoftExtendedReal a)
{
    const X87Bits truncated = X87_ANSWER(x87, X87Bits, BitsOf(std::trunc(Native(a))));
    if (truncated != BitsOf(Truncate(a))) {
        return testing::AssertionFailure() << "trunc " << BitsOf(a) << ": x87 " << truncated
                                           << ", software " << BitsOf(Truncate(a));
    }
    // The truncation agrees, so the software type may pick the whole numbers below 2^64.
    if (Truncate(a) == a && a >= 0 && a < SoftExtendedReal::Scaled(1, 64)) {
        const u64 whole = X87_ANSWER(x87, u64, static_cast<u64>(Native(a)));
        if (whole != static_cast<u64>(a)) {
            return testing::AssertionFailure() << "to 64 bits " << BitsOf(a) << ": x87 " << whole
                                               << ", software " << static_cast<u64>(a);
        }
    }
    return testing::AssertionSuccess();
}

class SoftExtendedRealAgainstX87 : public testing::Test {
protected:
    void SetUp() override { PrepareFloatingPointUnit(); }

    X87Answers x87;
};

TEST_F(SoftExtendedRealAgainstX87, OnEveryPairOfEdgeOperands)
{
    const std::vector<SoftExtendedReal> edges = EdgeOperands();
    for (const SoftExtendedReal a : edges) {
        ASSERT_TRUE(SameTruncation(x87, a));
        for (const SoftExtendedReal b : edges) {
            ASSERT_TRUE(SameResults(x87, a, b));
        }
    }
}

TEST_F(SoftExtendedRealAgainstX87, OnRandomOperands)
{
    std::mt19937_64 random(1212);
    const std::vector<SoftExtendedReal> edges = EdgeOperands();
    for (int i = 0; i < 1'000'000; ++i) {
        const SoftExtendedReal a = RandomOperand(random);
        const SoftExtendedReal b =
            i % 8 == 0 ? edges[random() % edges.size()] : RandomOperand(random);
        ASSERT_TRUE(SameTruncation(x87, a));
        ASSERT_TRUE(SameResults(x87, a, b));
    }
}

TEST_F(SoftExtendedRealAgainstX87, BuildsEveryWholeNumberExactly)
{
    std::mt19937_64 random(64);
    for (int i = 0; i < 200'000; ++i) {
        const u64 n = RandomShiftedRight(random, 64);
        const auto signedValue = static_cast<std::int64_t>(random());
        ASSERT_EQ(BitsOf(SoftExtendedReal(n)),
                  X87_ANSWER(x87, X87Bits, BitsOf(static_cast<long double>(n))))
            << n;
        ASSERT_EQ(BitsOf(SoftExtendedReal(signedValue)),
                  X87_ANSWER(x87, X87Bits, BitsOf(static_cast<long double>(signedValue))))
            << signedValue;
    }
}

// The steps of each rule of ClassifyNumber and of the reference search's divisibility test, on
// the whole numbers where they are closest to going wrong: near 2^64, multiples and
// near-multiples of 2, 3 and 5, and products of two candidates.
TEST_F(SoftExtendedRealAgainstX87, TakesTheClassifiersStepsAlike)
{
    std::mt19937_64 random(35);
    const SoftExtendedReal reciprocals[] = {SoftExtendedReal::Scaled(1, -1),
                                            SoftExtendedReal::Scaled(0xAAAAAAAAAAAAAAAB, -65),
                                            SoftExtendedReal::Scaled(0xCCCCCCCCCCCCCCCD, -66)};
    const u64 divisors[] = {2, 3, 5};
    for (int i = 0; i < 200'000; ++i) {
        const u64 d = divisors[i % 3];
        const u64 base =
            i % 2 == 0 ? ~u64{0} - random() % 1'000'000 : RandomShiftedRight(random, 60);
        const u64 n = base - base % d + (i % 5 == 0 ? 1 : 0);
        const SoftExtendedReal x = n;
        // The small-value rules and "is it whole" come down to comparisons and truncation.
        for (const SoftExtendedReal limit : {2, 4, 5, 7}) {
            ASSERT_TRUE(SameResults(x87, x, limit));
        }
        ASSERT_TRUE(SameTruncation(x87, x));
        // IsMultipleOf: q = trunc(x * reciprocal), then q * divisor == x.
        const SoftExtendedReal product = x * reciprocals[i % 3];
        ASSERT_TRUE(SameResults(x87, x, reciprocals[i % 3]));
        ASSERT_TRUE(SameTruncation(x87, product));
        ASSERT_TRUE(SameResults(x87, Truncate(product), d));
        ASSERT_TRUE(SameResults(x87, Truncate(product) * d, x));
        ASSERT_EQ(Truncate(product) * d == x, n % d == 0) << n << " / " << d;

        // The reference search: candidate * trunc(x / candidate) against x, and c * c <= x.
        const u64 candidate = 5 + 6 * (random() % 715'827'883) + (i % 2 == 0 ? 0 : 2);
        const SoftExtendedReal c = candidate;
        ASSERT_TRUE(SameResults(x87, x, c));
        ASSERT_TRUE(SameTruncation(x87, x / c));
        ASSERT_TRUE(SameResults(x87, c * Truncate(x / c), x));
        ASSERT_TRUE(SameResults(x87, c * c, x));
        ASSERT_TRUE(SameResults(x87, c, 6));
    }
}

} // namespace
