#pragma once

#include <cstdint>

// The kernels behind each SearchPath.
//
// FirstDivisor* returns the smallest candidate 6k - 1 or 6k + 1 (k >= 1) up to lastCandidate
// that divides n, or 0, for n < 2^64 and lastCandidate <= 2^32 + 7. The kernels test whole
// blocks of candidates, so they also look a little past lastCandidate but never report there.
//
// Divides* is the test the kernel applies to one candidate d, 5 <= d <= 2^32 + 7.

std::uint64_t FirstDivisorPortable(std::uint64_t n, std::uint64_t lastCandidate);
bool DividesPortable(std::uint64_t n, std::uint64_t d);

std::uint64_t FirstDivisorAvx2(std::uint64_t n, std::uint64_t lastCandidate);
bool DividesAvx2(std::uint64_t n, std::uint64_t d);

std::uint64_t FirstDivisorAvx512(std::uint64_t n, std::uint64_t lastCandidate);
bool DividesAvx512(std::uint64_t n, std::uint64_t d);
