// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

// Each search path against plain integer arithmetic (its divisibility test) and against the
// one-candidate-at-a-time reference (the whole search). A path this processor lacks is skipped.
#include "SearchDivisorReference.h"
#include "SearchPath.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

// Names the path in the messages of a failing test.
static void PrintTo(SearchPath path, std::ostream* out)
{
    *out << SearchPathName(path);
}

namespace {

using u64 = std::uint64_t;

constexpr u64 Largest = std::numeric_limits<u64>::max();
constexpr u64 TwoTo32 = u64{1} << 32;

bool IsPrimeByTrialDivision(u64 n)
{
    if (n < 2) {
        return false;
    }
    for (u64 d = 2; d <= n / d; ++d) {
        if (n % d == 0) {
            return false;
        }
    }
    return true;
}

u64 PrimeBelow(u64 n)
{
    do {
        --n;
    } while (!IsPrimeByTrialDivision(n));
    return n;
}

u64 PrimeAbove(u64 n)
{
    do {
        ++n;
    } while (!IsPrimeByTrialDivision(n));
    return n;
}

// What ClassifyNumber hands to the search.
bool IsSearchInput(u64 x)
{
    return x >= 11 && x % 2 != 0 && x % 3 != 0 && x % 5 != 0;
}

class SearchDivisorPaths : public testing::TestWithParam<SearchPath> {
protected:
    void SetUp() override
    {
        if (!IsSearchPathSupported(GetParam())) {
            GTEST_SKIP() << "this processor cannot run the " << SearchPathName(GetParam())
                         << " path";
        }
    }

    testing::AssertionResult DividesAsIntegersDo(u64 n, u64 d) const
    {
        const bool expected = n % d == 0;
        if (DividesOnPath(GetParam(), n, d) == expected) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "n = " << n << ", d = " << d << ": expected "
                                           << (expected ? "" : "not ") << "to divide";
    }

    // n = d*m (below 2^64) and its neighbours.
    testing::AssertionResult AroundMultiple(u64 d, u64 m) const
    {
        const u64 n = d * m;
        for (u64 candidate : {n - 1, n, n == Largest ? n : n + 1}) {
            if (testing::AssertionResult result = DividesAsIntegersDo(candidate, d); !result) {
                return result;
            }
        }
        return testing::AssertionSuccess();
    }

    testing::AssertionResult SameAsReference(u64 x) const
    {
        const auto value = static_cast<ExtendedReal>(x);
        ExtendedReal expectedFactor = -1;
        ExtendedReal factor = -1;
        const bool expectedPrime = SearchDivisorReference(value, expectedFactor);
        const bool prime = SearchDivisorOnPath(GetParam(), value, factor);
        if (prime == expectedPrime && factor == expectedFactor) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure()
               << "x = " << x << ": got " << prime << " with factor " << static_cast<u64>(factor)
               << ", expected " << expectedPrime << " with factor "
               << static_cast<u64>(expectedFactor);
    }
};

// Divisors where the error bounds of the quotient are tightest: the smallest, those around
// the change from two reduction steps to one (2^14, and 2^25 and 2^27 on the paths that carry
// their reciprocals), and the largest the search reaches.
const std::vector<u64> StressedDivisors{
    5,          7,        11,          13,          31,          97,         1021,       4093,
    8191,       12289,    16381,       16383,       16384,       16385,      16411,      65521,
    65537,      1048573,  33554393,    33554431,    33554432,    33554433,   33554467,   67108863,
    67108864,   67108865, 134217727,   134217728,   134217729,   2147483647, 3221225473, 4294967291,
    4294967295, TwoTo32,  TwoTo32 + 1, TwoTo32 + 3, TwoTo32 + 5, TwoTo32 + 7};

TEST_P(SearchDivisorPaths, DivisibilityMatchesTheIntegerRemainderNearPowersOfTwo)
{
    for (u64 d : StressedDivisors) {
        // The largest multiples below 2^64.
        ASSERT_TRUE(AroundMultiple(d, Largest / d));
        ASSERT_TRUE(AroundMultiple(d, Largest / d - 1));
        // The multiples on both sides of each power of two that holds one.
        for (int exponent = 3; exponent < 64; ++exponent) {
            const u64 power = u64{1} << exponent;
            if (power / d == 0) {
                continue;
            }
            ASSERT_TRUE(AroundMultiple(d, power / d));
            ASSERT_TRUE(AroundMultiple(d, power / d + 1));
        }
    }
}

TEST_P(SearchDivisorPaths, DivisibilityMatchesTheIntegerRemainderOnRandomPairs)
{
    std::mt19937_64 random(2024);
    std::uniform_int_distribution<u64> divisors(5, TwoTo32 + 7);
    for (int i = 0; i < 20000; ++i) {
        const u64 d = divisors(random);
        const u64 m = std::uniform_int_distribution<u64>(1, Largest / d)(random);
        ASSERT_TRUE(AroundMultiple(d, m));
    }
}

// Small values also let a block of candidates run past the last round, and past x itself.
TEST_P(SearchDivisorPaths, MatchesTheReferenceOnEverySearchInputUpTo100000)
{
    for (u64 x = 11; x <= 100'000; ++x) {
        if (IsSearchInput(x)) {
            ASSERT_TRUE(SameAsReference(x));
        }
    }
}

TEST_P(SearchDivisorPaths, MatchesTheReferenceOnPrimesAndSemiprimesNear2To40)
{
    constexpr u64 TwoTo40 = u64{1} << 40;
    std::vector<u64> values;
    for (u64 below = TwoTo40, above = TwoTo40; values.size() < 16;) {
        below = PrimeBelow(below);
        above = PrimeAbove(above);
        values.insert(values.end(), {below, above});
    }
    for (u64 p = PrimeBelow(u64{1} << 20), q = PrimeAbove(u64{1} << 20); values.size() < 24;) {
        values.insert(values.end(), {p * p, p * q});
        p = PrimeBelow(p);
        q = PrimeAbove(q);
    }
    for (u64 x : values) {
        ASSERT_TRUE(SameAsReference(x));
    }
}

TEST_P(SearchDivisorPaths, MatchesTheReferenceOnRandomValuesWithASmallFactor)
{
    std::mt19937_64 random(64);
    const std::vector<u64> smallPrimes{7, 11, 13, 101, 997, 7919, 65521, 1048573};
    for (int i = 0; i < 1000; ++i) {
        const u64 p = smallPrimes[i % smallPrimes.size()];
        const u64 x = random() / p * p;
        if (IsSearchInput(x)) {
            ASSERT_TRUE(SameAsReference(x));
        }
    }
}

// The reference needs seconds for each of these, so the factors are worked out here instead:
// the smaller of two primes near 2^32 is the first divisor of their product.
TEST_P(SearchDivisorPaths, SlowFindsTheSmallerPrimeOfProductsNear2To64)
{
    const u64 p1 = PrimeBelow(TwoTo32);
    const u64 p2 = PrimeBelow(p1);
    const u64 aboveTwoTo32 = PrimeAbove(TwoTo32);
    const u64 partner = PrimeBelow(Largest / aboveTwoTo32 + 1);
    u64 oneAboveMultipleOf6 = p2;
    while (oneAboveMultipleOf6 % 6 != 1) {
        oneAboveMultipleOf6 = PrimeBelow(oneAboveMultipleOf6);
    }
    struct Product {
        u64 smaller;
        u64 larger;
    };
    for (const Product& product :
         {Product{p1, p1}, Product{p2, p1}, Product{oneAboveMultipleOf6, p1},
          Product{partner, aboveTwoTo32}}) {
        ExtendedReal factor = 0;
        const u64 x = product.smaller * product.larger;
        EXPECT_FALSE(SearchDivisorOnPath(GetParam(), static_cast<ExtendedReal>(x), factor))
            << "x = " << x;
        EXPECT_EQ(factor, static_cast<ExtendedReal>(product.smaller)) << "x = " << x;
    }
}

// n = p * q, q the largest prime with n < 2^64: the quotients are as large as they get for p, and
// the search meets p first.
struct LargeProduct {
    u64 p;
    u64 q;
};

// The search of p * q on the path, whose first divisor is p.
testing::AssertionResult FindsTheSmallerPrime(SearchPath path, const LargeProduct& product)
{
    if (product.p > Largest / product.q) {
        return testing::AssertionFailure() << product.p << " * " << product.q << " is past 2^64";
    }
    const u64 x = product.p * product.q;
    ExtendedReal factor = 0;
    const bool prime = SearchDivisorOnPath(path, static_cast<ExtendedReal>(x), factor);
    if (!prime && static_cast<u64>(factor) == product.p) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "x = " << x << ": got " << (prime ? "prime" : "composite") << " with factor "
           << static_cast<u64>(factor) << ", expected " << product.p;
}

// Where the search changes how it works out its quotients: from 2^14 on every path takes one
// reduction step instead of two, and each lane's reciprocal is carried from block to block from
// 2^25 on the Neon path (blocks of 30 from 7) and 2^27 on AVX2 and AVX-512 (210 from 11). The
// first one-step block works its reciprocals out afresh, the next ones carry them, and a carried
// reciprocal is off by about (span/p)^2, which the quotient multiplies: too far off, it misses a
// divisor and never invents one, so p divides each n here. Those past 2^k + 1000 lie blocks past
// it on every path, where a carry started at 2^k or lower would serve them: on each carrying path
// they fail once its start is brought down a quarter of a power of two, so close do its actual
// errors come to their bounds. The search costs as much as p is large.
const LargeProduct ShortcutProducts[] = {
    // the last prime below 2^14, then the first and last of each of the first three blocks past it
    // on the wheel of 30 (the first holds one)
    {16381, 1126106103028481},
    {16411, 1124047533587807},
    {16417, 1123636722526009},
    {16433, 1122542692978093},
    {16447, 1121587163233981},
    {16453, 1121178148283563},
    // just past 2^21, 2^22, 2^23, and 1000 past 2^24, 2^24.5, 2^24.75, 2^25 and 2^25.5
    {2097211, 8795845565233},
    {4194353, 4397995131469},
    {8388673, 2199006216311},
    {16778227, 1099445374843},
    {23727593, 777438489983},
    {28216813, 653750091191},
    {33555439, 549739315649},
    {47454139, 388727821409},
    // Neon's second and third one-step blocks past 2^25 (its first holds no prime)
    {33554467, 549755240387},
    {33554473, 549755142103},
    {33554501, 549754683367},
    {33554519, 549754388479},
};

TEST_P(SearchDivisorPaths, FindsTheSmallerPrimeOfLargeProductsWhereTheSearchTakesAShortcut)
{
    for (const LargeProduct& product : ShortcutProducts) {
        EXPECT_TRUE(FindsTheSmallerPrime(GetParam(), product));
    }
}

// The same about 2^27, where AVX2 and AVX-512 start carrying, on every path: x86 alone has those
// two, and the native run, which runs the slow tests, proves them. Under the emulator these
// searches were more than half of the search suite's time.
const LargeProduct X86ShortcutProducts[] = {
    // 1000 past 2^26, 2^26.5 and 2^26.75
    {67109923, 274873569317},
    {94907287, 194365940243},
    {112864217, 163441917721},
    // the first three one-step blocks past 2^27 on AVX2 and AVX-512, the first and last prime of
    // each
    {134217757, 137438923753},
    {134217931, 137438745599},
    {134217943, 137438733287},
    {134218103, 137438569451},
    {134218153, 137438518253},
    {134218327, 137438340079},
};

TEST_P(SearchDivisorPaths, SlowFindsTheSmallerPrimeOfLargeProductsWhereTheX86PathsTakeAShortcut)
{
    for (const LargeProduct& product : X86ShortcutProducts) {
        EXPECT_TRUE(FindsTheSmallerPrime(GetParam(), product));
    }
}

// From 2^28 on AVX2 and AVX-512 bring their reciprocals along by a Newton step only in the first
// block of every eight, and by the series step in the others, whose error adds up block by block
// in one direction. p lies in the last block of each of the first three groups past 2^28, and in
// eight blocks in a row past 2^27.75, where groups started there or lower would end: each path
// fails some of them once the series starts there, once its groups are twice as long, or once it
// leaves out their Newton steps. The searches cost as much as p is large.
const LargeProduct SeriesStepProducts[] = {
    {268437329, 68718997241}, {268439009, 68718567179}, {268440691, 68718136567},
    {225730031, 81720380701}, {225730259, 81720298117}, {225730409, 81720243859},
    {225730669, 81720149741}, {225730891, 81720069373}, {225731101, 81719993317},
    {225731309, 81719918047}, {225731521, 81719841299},
};

TEST_P(SearchDivisorPaths, SlowFindsTheSmallerPrimeOfLargeProductsWhereTheSeriesStepCarries)
{
    for (const LargeProduct& product : SeriesStepProducts) {
        EXPECT_TRUE(FindsTheSmallerPrime(GetParam(), product));
    }
}

TEST_P(SearchDivisorPaths, SlowFindsTheLargestPrimeBelow2To64Prime)
{
    ExtendedReal factor = -1;
    EXPECT_TRUE(SearchDivisorOnPath(GetParam(), ExtendedReal{18446744073709551557u}, factor));
    EXPECT_EQ(factor, 0);
}

// Every arm64 processor has Advanced SIMD. Were its path left out of the build there, the search
// would fall back on the portable path, and every test above would pass all the same.
TEST(SearchPathChoice, Arm64AloneRunsTheNeonPathAndTakesIt)
{
    constexpr bool IsArm64 = QUANDREL_PROCESSOR_IS_ARM64;
    EXPECT_EQ(IsSearchPathSupported(SearchPath::Neon), IsArm64);
    if constexpr (IsArm64) {
        EXPECT_EQ(FastestSupportedSearchPath(), SearchPath::Neon);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPath, SearchDivisorPaths, testing::ValuesIn(AllSearchPaths),
                         [](const testing::TestParamInfo<SearchPath>& info) {
                             return std::string(SearchPathName(info.param));
                         });

} // namespace
