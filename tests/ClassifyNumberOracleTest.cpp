// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

// Compares the classifier with an independent oracle on a few thousand integers: a
// deterministic Miller-Rabin for the verdict and a plain search for the smallest factor.
#include "ClassifyNumber.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

u64 MultiplyModulo(u64 a, u64 b, u64 m)
{
    // The product is taken in 128 bits, where two 64-bit factors always fit; in 64 bits it would
    // wrap before the remainder is taken.
    return static_cast<u64>(u128(a) * b % m);
}

// Squares and multiplies, from the exponent's lowest bit up. For 3^5 modulo 7, result goes 1, 3,
// 3, 5 while base goes 3, 2, 4, 2.
u64 PowerModulo(u64 base, u64 exponent, u64 m)
{
    u64 result = 1;
    base %= m;
    for (; exponent != 0; exponent >>= 1) {
        if (exponent & 1) {
            result = MultiplyModulo(result, base, m);
        }
        base = MultiplyModulo(base, base, m);
    }
    return result;
}

// These seven bases decide every n below 2^64.
bool IsPrimeMillerRabin(u64 n)
{
    if (n < 2) {
        return false;
    }
    // Settles the small primes and the even numbers, so that n is odd from here on and n - 1 holds
    // at least one factor of two.
    for (u64 p : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37}) {
        if (n % p == 0) {
            return n == p;
        }
    }
    // Writes n - 1 as d * 2^twos: for n = 41, 40 = 5 * 2^3.
    u64 d = n - 1;
    int twos = 0;
    while ((d & 1) == 0) {
        d >>= 1;
        ++twos;
    }
    for (u64 a : {2ULL, 325ULL, 9375ULL, 28178ULL, 450775ULL, 9780504ULL, 1795265022ULL}) {
        u64 x = PowerModulo(a, d, n);
        // x is 0 where n divides the base, which says nothing about n: 28178 is 73 * 386, and
        // without this test the prime 73 would come out composite.
        if (x == 0 || x == 1 || x == n - 1) {
            continue;
        }
        bool witness = true;
        // x is squared at most twos - 1 times. If it never reaches n - 1, the base proves n
        // composite.
        for (int i = 1; i < twos && witness; ++i) {
            x = MultiplyModulo(x, x, n);
            witness = x != n - 1;
        }
        if (witness) {
            return false;
        }
    }
    return true;
}

u64 SmallestFactor(u64 n)
{
    // Comparing d with n / d rather than d * d with n cannot overflow. The first divisor met is
    // prime, as a smaller factor of it would have been met before; with none, n itself is
    // returned.
    for (u64 d = 2; d <= n / d; ++d) {
        if (n % d == 0) {
            return d;
        }
    }
    return n;
}

u64 NextPrime(u64 n)
{
    while (!IsPrimeMillerRabin(n)) {
        ++n;
    }
    return n;
}

void ExpectAgreesWithOracle(u64 n)
{
    const Classification result = ClassifyNumber(static_cast<ExtendedReal>(n));
    const bool prime = IsPrimeMillerRabin(n);
    ASSERT_EQ(result.Outcome, prime ? Primality::Prime : Primality::Composite) << "n = " << n;
    const u64 smallest = prime ? 0 : SmallestFactor(n);
    // The classifier names a factor only from 7 up, and gives 0 for 2, 3 and 5 as for a prime: 35
    // expects 0, 49 expects 7.
    const ExtendedReal expectedFactor = smallest >= 7 ? static_cast<ExtendedReal>(smallest) : 0;
    ASSERT_EQ(result.FirstFactor, expectedFactor) << "n = " << n;
}

TEST(ClassifyNumberOracle, AgreesOnEveryIntegerUpTo5000)
{
    for (u64 n = 2; n <= 5000; ++n) {
        ExpectAgreesWithOracle(n);
    }
}

TEST(ClassifyNumberOracle, AgreesOnRandomValuesWithASmallFactor)
{
    std::mt19937_64 random(20261216);
    const std::vector<u64> smallPrimes{7, 11, 13, 101, 997, 7919, 65521};
    for (int i = 0; i < 1500; ++i) {
        const u64 p = smallPrimes[i % smallPrimes.size()];
        // Rounded down to a multiple of p, so SmallestFactor stops at p at the latest, however
        // large n is.
        const u64 n = random() / p * p;
        ExpectAgreesWithOracle(n);
    }
}

TEST(ClassifyNumberOracle, AgreesOnPrimesBelow10To12)
{
    std::mt19937_64 random(12);
    std::uniform_int_distribution<u64> below(1'000'000, 1'000'000'000'000);
    for (int i = 0; i < 150; ++i) {
        ExpectAgreesWithOracle(NextPrime(below(random)));
    }
}

TEST(ClassifyNumberOracle, AgreesOnSquaresAndProductsOfPrimes)
{
    std::mt19937_64 random(64);
    std::uniform_int_distribution<u64> around(10'000, 1'000'000);
    for (int i = 0; i < 300; ++i) {
        const u64 p = NextPrime(around(random));
        // One product in three is a square, whose smallest factor is the last candidate of the
        // search. Factors near a million at most keep p * q far below 2^64.
        const u64 q = i % 3 == 0 ? p : NextPrime(around(random));
        ExpectAgreesWithOracle(p * q);
    }
}

} // namespace
