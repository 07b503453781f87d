// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "SoftExtendedReal.h"
#include "X87Bits.h"

#include <cstdint>
#include <ostream>
#include <string>

// What the x87 and SoftExtendedReal answer to the same question, in a form that reads the same
// on every processor, so that a table made on the x87 can be held against the software type
// anywhere. The ...OnX87 functions exist where long double is the x87 format.

// The four operations on a pair and its order: "<", "<=", "==", "!=", ">", ">=" as six 0s and 1s.
struct PairAnswers {
    X87Bits Product;
    X87Bits Quotient;
    X87Bits Sum;
    X87Bits Difference;
    std::string Order;

    bool operator==(const PairAnswers&) const = default;
};

// The truncation, and the whole number below 2^64 it converts to, in decimal, or "-" when it is
// not one.
struct TruncationAnswers {
    X87Bits Truncated;
    std::string Whole;

    bool operator==(const TruncationAnswers&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PairAnswers& answers);
std::ostream& operator<<(std::ostream& out, const TruncationAnswers& answers);

PairAnswers PairInSoftware(SoftExtendedReal a, SoftExtendedReal b);
TruncationAnswers TruncationInSoftware(SoftExtendedReal a);
// ParseNumber's outcome: the value's encoding, or "refused: " and the message.
std::string ReadingInSoftware(const std::string& text, const std::string& separator);
std::string FactorInSoftware(SoftExtendedReal value);

#if QUANDREL_LONG_DOUBLE_IS_X87
PairAnswers PairOnX87(SoftExtendedReal a, SoftExtendedReal b);
TruncationAnswers TruncationOnX87(SoftExtendedReal a);
X87Bits WholeOnX87(std::uint64_t whole);
X87Bits WholeOnX87(std::int64_t whole);
std::string ReadingOnX87(const std::string& text, const std::string& separator);
std::string FactorOnX87(SoftExtendedReal value);
#endif
