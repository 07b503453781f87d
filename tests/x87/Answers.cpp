// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "Answers.h"

#include "ConversionError.h"
#include "SoftwareConversions.h"
#if QUANDREL_LONG_DOUBLE_IS_X87
#include "X87Conversions.h"
#endif

#include <cmath>

namespace {

// The software type and the native long double go through the same six expressions, so an order
// string differs only if a comparison does. For 1 and 2 it is "110100", for two equal values
// "011001".
template <typename Number> std::string OrderOf(Number a, Number b)
{
    std::string order;
    for (const bool holds : {a<b, a <= b, a == b, a != b, a> b, a >= b}) {
        order += holds ? '1' : '0';
    }
    return order;
}

// A refusal is an answer like a value, so two parsers agree only if their messages match too.
// Exceptions other than ConversionError pass through.
template <typename Parse>
std::string OutcomeOf(Parse parse, const std::string& text, const std::string& separator)
{
    try {
        return EncodingOf(BitsOf(parse(text, separator)));
    } catch (const ConversionError& error) {
        return "refused: " + error.Message();
    }
}

// Guards the conversion to uint64_t in TruncationInSoftware. The upper bound is exclusive, since
// 2^64 is one more than that type holds.
bool IsWholeBelow2To64(SoftExtendedReal a)
{
    return Truncate(a) == a && a >= 0 && a < SoftExtendedReal::Scaled(1, 64);
}

#if QUANDREL_LONG_DOUBLE_IS_X87
// Read back through memory, so the compiler cannot fold the x87's arithmetic away.
long double Native(SoftExtendedReal x)
{
    const volatile long double native = static_cast<long double>(x);
    return native;
}
#endif

} // namespace

std::ostream& operator<<(std::ostream& out, const PairAnswers& answers)
{
    return out << "* " << answers.Product << ", / " << answers.Quotient << ", + " << answers.Sum
               << ", - " << answers.Difference << ", order (<, <=, ==, !=, >, >=) "
               << answers.Order;
}

std::ostream& operator<<(std::ostream& out, const TruncationAnswers& answers)
{
    return out << "trunc " << answers.Truncated << ", whole " << answers.Whole;
}

PairAnswers PairInSoftware(SoftExtendedReal a, SoftExtendedReal b)
{
    // The initialisers follow the order of PairAnswers' fields. The first four share a type, so
    // swapping two would still compile.
    return {BitsOf(a * b), BitsOf(a / b), BitsOf(a + b), BitsOf(a - b), OrderOf(a, b)};
}

TruncationAnswers TruncationInSoftware(SoftExtendedReal a)
{
    return {BitsOf(Truncate(a)),
            IsWholeBelow2To64(a) ? std::to_string(static_cast<std::uint64_t>(a)) : "-"};
}

std::string ReadingInSoftware(const std::string& text, const std::string& separator)
{
    return OutcomeOf(ParseNumberInSoftware, text, separator);
}

std::string FactorInSoftware(SoftExtendedReal value)
{
    return FactorTextInSoftware(value);
}

#if QUANDREL_LONG_DOUBLE_IS_X87

PairAnswers PairOnX87(SoftExtendedReal a, SoftExtendedReal b)
{
    return {BitsOf(Native(a) * Native(b)), BitsOf(Native(a) / Native(b)),
            BitsOf(Native(a) + Native(b)), BitsOf(Native(a) - Native(b)),
            OrderOf(Native(a), Native(b))};
}

TruncationAnswers TruncationOnX87(SoftExtendedReal a)
{
    const long double x = Native(a);
    // This test must come before the cast below: converting a long double outside uint64_t's range
    // is undefined. 2^64 - 1 still passes, as the 64-bit significand holds it exactly.
    const bool whole = std::trunc(x) == x && x >= 0 && x < 0x1p64L;
    return {BitsOf(std::trunc(x)), whole ? std::to_string(static_cast<std::uint64_t>(x)) : "-"};
}

X87Bits WholeOnX87(std::uint64_t whole)
{
    // The volatile read makes the conversion happen at run time, on the processor being asked.
    const volatile std::uint64_t input = whole;
    return BitsOf(static_cast<long double>(input));
}

// The signed conversion needs its own overload because the top bit means something else: all ones
// is -1 here and 2^64 - 1 in the unsigned one.
X87Bits WholeOnX87(std::int64_t whole)
{
    const volatile std::int64_t input = whole;
    return BitsOf(static_cast<long double>(input));
}

std::string ReadingOnX87(const std::string& text, const std::string& separator)
{
    return OutcomeOf(ParseNumberOnX87, text, separator);
}

std::string FactorOnX87(SoftExtendedReal value)
{
    return FactorTextOnX87(Native(value));
}

#endif
