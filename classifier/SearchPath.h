// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ExtendedReal.h"

#include <array>
#include <cstdint>

// The ways SearchDivisor can run the trial division: the same candidates in the same order
// and the same result, with divisibility tests on as many candidates at once as the
// processor allows.
enum class SearchPath {
    Portable,
    Avx2,
    Avx512,
    Neon,
};

inline constexpr std::array<SearchPath, 4> AllSearchPaths{SearchPath::Portable, SearchPath::Avx2,
                                                          SearchPath::Avx512, SearchPath::Neon};

const char* SearchPathName(SearchPath path);

// Whether this processor (and its operating system) can run the path.
bool IsSearchPathSupported(SearchPath path);

SearchPath FastestSupportedSearchPath();

// The last candidate the search for x tests when it meets no divisor. Round k tests 6k - 1 and
// 6k + 1 and runs when k is 1 or (6(k - 1) - 1)^2 <= x: the bound looks at the candidate of the
// previous round.
std::uint64_t LastCandidate(std::uint64_t x);

// The divisibility test the path applies to each candidate d, for n < 2^64 and
// 5 <= d <= 2^32 + 7. The path must be supported.
bool DividesOnPath(SearchPath path, std::uint64_t n, std::uint64_t d);

// SearchDivisor on the given path, which must be supported. Same contract as SearchDivisor.
bool SearchDivisorOnPath(SearchPath path, ExtendedReal x, ExtendedReal& FirstFactor);
