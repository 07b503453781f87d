// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "SoftExtendedReal.h"

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

// The questions put to the x87 and to SoftExtendedReal: by the live comparison in great number,
// and by the writer of the known-answer table in a sample it keeps.

// The values where rounding, subnormals, overflow and the classifier's rules turn, either sign.
std::vector<SoftExtendedReal> EdgeOperands();

// A finite x87 value: either sign, any exponent (biased 1 to 0x7ffe with the integer bit set, or
// 0 with it clear), any significand; or, a third of the time, an exponent near 1 to 2^64, where
// the search's numbers lie.
SoftExtendedReal RandomOperand(std::mt19937_64& random);

// random() >> (random() % shifts): whole numbers of every length.
std::uint64_t RandomShortened(std::mt19937_64& random, std::uint64_t shifts);

// The steps of each rule of ClassifyNumber and of the reference search's divisibility test on one
// whole number n where they are closest to going wrong (near 2^64, multiples and near-multiples of
// 2, 3 and 5), in the order the rules take them: pairs for the four operations and comparisons,
// and values to truncate.
struct ClassifierSteps {
    std::uint64_t Number;
    std::uint64_t Divisor;
    // n * the divisor's reciprocal, truncated, times the divisor: n when the divisor divides n.
    SoftExtendedReal MultipleTest;
    std::vector<std::pair<SoftExtendedReal, SoftExtendedReal>> Pairs;
    std::vector<SoftExtendedReal> Truncated;
};
ClassifierSteps RandomClassifierSteps(std::mt19937_64& random, int round);

// The decimal separators the regional settings give: full stop, comma, Arabic.
inline const char* const Separators[] = {".", ",", "\u066b"};

// Text by the grammar with everything varied: spaces, signs, long and empty digit runs, the
// separator, exponents of every length (those of 500 and more leave a digit unread) aimed at the
// format's ends, and now and then a character out of place.
std::string RandomText(std::mt19937_64& random, const char* separator);

// The point halfway between the x87 values significand * 2^(exponent - 63) and the next one up,
// written out exactly, and texts a hair above and below it: ties to even and the first digit that
// breaks the tie. The separator is one of Separators, picked by the significand.
struct HalfwayTexts {
    const char* Separator;
    std::string Texts[3];
};
HalfwayTexts HalfwayCase(std::uint64_t significand, int exponent);

// (significand, exponent) for HalfwayCase: whole numbers near 2^64 and small fractions; up to the
// largest finite value, whose halfway point to 2^16384 overflows; among the subnormals and across
// into the normals. kind is 0, 1 or 2 in that order, round counts within it.
std::pair<std::uint64_t, int> RandomHalfway(std::mt19937_64& random, int kind, int round);

// The grammar's edges: empty and partial texts, stray characters, exponents around where digits
// stop being read, values around overflow and the smallest subnormal, 2^64.
std::vector<std::string> GrammarEdgeTexts();

// Values FactorText writes with 15 significant digits: edges, then `rounds` times four random ones
// (whole, a fraction, any exponent, a subnormal).
std::vector<SoftExtendedReal> FactorValues(std::mt19937_64& random, int rounds);
