// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

// Holds every search path this processor runs to integer arithmetic: its test of one candidate
// against the remainder, on multiples of the candidate and their neighbours; its whole search
// against the plain 6k - 1, 6k + 1 loop, on values whose first divisor is small; and its search of
// products of two primes p <= q, whose first divisor is p, with p up to where every path carries
// its reciprocals from block to block, or in the first blocks past 2^28, where the x86 paths
// bring them along by the series step, and q as large as the input asks, up to the largest that
// keeps the product below 2^64.
#include "SearchPath.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

using u64 = std::uint64_t;

constexpr u64 Largest = std::numeric_limits<u64>::max();
constexpr u64 LastDivisor = (u64{1} << 32) + 7;
// Bound the searches each input costs: the loop below, and the searches for p, which take as long
// as p is large (the portable path's the longest).
constexpr u64 LargestSmallFactor = u64{1} << 16;
constexpr u64 LargestPrimeFactor = u64{1} << 28;
constexpr u64 SeriesStepSpan = u64{1} << 22;
constexpr u64 LargestPrimeFactorOnThePortablePath = u64{1} << 22;

u64 Take(const std::uint8_t*& data, std::size_t& size)
{
    u64 value = 0;
    const std::size_t taken = size < sizeof value ? size : sizeof value;
    std::memcpy(&value, data, taken);
    data += taken;
    size -= taken;
    return value;
}

void Require(bool holds, SearchPath path, const char* fault, u64 n, u64 d)
{
    if (!holds) {
        std::fprintf(stderr, "%s path %s: n = %llu, d = %llu\n", SearchPathName(path), fault,
                     static_cast<unsigned long long>(n), static_cast<unsigned long long>(d));
        std::abort();
    }
}

// The first divisor the plain loop meets, or 0.
u64 FirstDivisorByIntegers(u64 x)
{
    const u64 last = LastCandidate(x);
    for (u64 c = 5; c <= last; c += 6) {
        if (x % c == 0) {
            return c;
        }
        if (c + 2 <= last && x % (c + 2) == 0) {
            return c + 2;
        }
    }
    return 0;
}

using u128 = unsigned __int128;

u64 PowerModulo(u64 base, u64 exponent, u64 m)
{
    u64 result = 1;
    for (base %= m; exponent != 0; exponent >>= 1) {
        if (exponent & 1) {
            result = static_cast<u64>(u128{result} * base % m);
        }
        base = static_cast<u64>(u128{base} * base % m);
    }
    return result;
}

// Miller-Rabin with the seven bases that decide every n below 2^64.
bool IsPrime(u64 n)
{
    for (u64 p : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37}) {
        if (n % p == 0) {
            return n == p;
        }
    }
    if (n < 2) {
        return false;
    }
    u64 odd = n - 1;
    int twos = 0;
    for (; odd % 2 == 0; odd /= 2) {
        ++twos;
    }
    for (u64 base : {2, 325, 9375, 28178, 450775, 9780504, 1795265022}) {
        u64 power = PowerModulo(base, odd, n);
        if (power == 0 || power == 1 || power == n - 1) {
            continue;
        }
        bool witness = true;
        for (int i = 1; i < twos && witness; ++i) {
            power = static_cast<u64>(u128{power} * power % n);
            witness = power != n - 1;
        }
        if (witness) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const u64 a = Take(data, size);
    const u64 b = Take(data, size);
    const u64 pick = Take(data, size);

    // A candidate, a multiple of it below 2^64, and that multiple or a neighbour.
    const u64 d = 5 + a % (LastDivisor - 4);
    const u64 multiple = d * (1 + b % (Largest / d));
    const u64 n =
        multiple + (pick % 3 == 0 ? (multiple == Largest ? 0 : 1) : 0) - (pick % 3 == 1 ? 1 : 0);
    // What ClassifyNumber hands the search: no factor 2, 3 or 5, from 11 on.
    const u64 x = (7 + a % LargestSmallFactor) * (b | 1);
    const bool searchable = x >= 11 && x % 2 != 0 && x % 3 != 0 && x % 5 != 0;
    const u64 expected = searchable ? FirstDivisorByIntegers(x) : 0;

    // p from 7 up, of as many bits as the input asks, so that small ones come as often as large
    // ones, or past 2^28; q from p up, as far as the input asks or, every other time, the largest
    // prime that keeps p * q below 2^64, which makes the quotients as large as they get for p.
    const int bits = 3 + static_cast<int>(pick % 256 % 27);
    u64 p = bits <= 28 ? 7 + a % std::min(u64{1} << bits, LargestPrimeFactor - 7)
                       : LargestPrimeFactor + a % SeriesStepSpan;
    while (!IsPrime(p)) {
        ++p;
    }
    const u64 partners = Largest / p - p;
    u64 q = (pick >> 8) % 2 == 0 ? p + partners : p + (pick >> 9) % (partners + 1);
    while (q > p && !IsPrime(q)) {
        --q;
    }

    for (SearchPath path : AllSearchPaths) {
        if (!IsSearchPathSupported(path)) {
            continue;
        }
        Require(DividesOnPath(path, n, d) == (n % d == 0), path, "tests divisibility wrongly", n,
                d);
        if (searchable) {
            ExtendedReal factor = -1;
            const bool prime = SearchDivisorOnPath(path, static_cast<ExtendedReal>(x), factor);
            Require(prime == (expected == 0) && factor == static_cast<ExtendedReal>(expected), path,
                    "finds another first divisor", x, expected);
        }
        if (path != SearchPath::Portable || p <= LargestPrimeFactorOnThePortablePath) {
            ExtendedReal factor = -1;
            const bool prime = SearchDivisorOnPath(path, static_cast<ExtendedReal>(p * q), factor);
            Require(!prime && factor == static_cast<ExtendedReal>(p), path,
                    "misses the smaller prime factor", p * q, p);
        }
    }
    return 0;
}
