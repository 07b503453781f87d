// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

// What each search path runs, built for its instruction set in a file of its own.
struct SearchKernel {
    // The smallest candidate 6k - 1 or 6k + 1 (k >= 1) up to lastCandidate that divides n, or 0,
    // for n < 2^64 with no factor 2, 3 or 5, and 7 <= lastCandidate <= 2^32 + 7. The kernel
    // skips the multiples of 5, and may try 7 first and skip its multiples too.
    std::uint64_t (*FirstDivisor)(std::uint64_t n, std::uint64_t lastCandidate);
    // The test the kernel applies to one candidate d, 5 <= d <= 2^32 + 7.
    bool (*Divides)(std::uint64_t n, std::uint64_t d);
};

extern const SearchKernel PortableKernel;
extern const SearchKernel Avx2Kernel;
extern const SearchKernel Avx512Kernel;
extern const SearchKernel NeonKernel;
