// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "ParseNumber.h"

#include "ConversionError.h"
#include "X87Bits.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// One text that must be read. The separator is a string, not a char, because it may take several
// bytes in UTF-8.
struct Accepted {
    std::string text;
    std::string separator;
    ExtendedReal value;
};

class ParseNumberAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(ParseNumberAccepts, GivesTheExactValue)
{
    const Accepted& c = GetParam();
    const ExtendedReal value = ParseNumber(c.text, c.separator);
    // The message gives the encodings, since two values that differ in the last bit can look the
    // same in decimal.
    EXPECT_EQ(value, c.value) << "'" << c.text << "' reads as " << BitsOf(value) << ", not "
                              << BitsOf(c.value);
    // -0 and 0 compare equal, so the check above would miss a lost sign in \"-0\" or \"-.\".
    EXPECT_EQ(IsNegative(value), IsNegative(c.value)) << "'" << c.text << "'";
}

// A value that no short binary fraction writes is given by its encoding: the x87's nearest to
// the text.
INSTANTIATE_TEST_SUITE_P(
    Syntax, ParseNumberAccepts,
    testing::Values(Accepted{"97", ".", 97}, Accepted{"  97   ", ".", 97}, Accepted{"+97", ".", 97},
                    Accepted{"-97", ".", -97}, Accepted{"-0", ".", -ExtendedReal{0}},
                    Accepted{"2.5", ".", ScaledWhole(5, -1)},
                    Accepted{"2,5", ",", ScaledWhole(5, -1)}, Accepted{".", ".", 0},
                    Accepted{",", ",", 0}, Accepted{"-.", ".", -ExtendedReal{0}},
                    Accepted{"7.", ".", 7}, Accepted{".25", ".", ScaledWhole(1, -2)},
                    Accepted{"5e", ".", 5}, Accepted{"5E+", ".", 5}, Accepted{"1e3", ".", 1000},
                    Accepted{"1E-3", ".", FromX87Bits(0x3ff5, 0x83126e978d4fdf3b)},
                    Accepted{"1,5e2", ",", 150}, Accepted{"1e0000000003", ".", 1000},
                    Accepted{"1e0500", ".", FromX87Bits(0x467b, 0xf9b2ff649b8695d7)},
                    // A multi-byte separator, as some locales have.
                    Accepted{"3\u066b5", "\u066b", ScaledWhole(7, -1)}));

// 9007199254740993 is 2^53 + 1, which a double would round to 2^53. 1e499 and 1e500 lie on both
// sides of the value where reading of the exponent's digits stops. 1e4932 is the largest power of
// ten ExtendedReal holds, and 1e-4999, whose exponent is still read whole because 499 is below
// 500, is too small for a subnormal and gives 0 instead of an error.
INSTANTIATE_TEST_SUITE_P(
    RangeAndExactness, ParseNumberAccepts,
    testing::Values(Accepted{"18446744073709551615", ".", 18446744073709551615u},
                    // Not exact in a double.
                    Accepted{"9007199254740993", ".", 9007199254740993},
                    Accepted{"1e499", ".", FromX87Bits(0x4678, 0xc7c265ea160544ac)},
                    Accepted{"1e500", ".", FromX87Bits(0x467b, 0xf9b2ff649b8695d7)},
                    Accepted{"1e4932", ".", FromX87Bits(0x7ffe, 0xd72cb2a95c7ef6cd)},
                    Accepted{"0.1", ".", FromX87Bits(0x3ffb, 0xcccccccccccccccd)},
                    Accepted{"1e-4999", ".", 0}));

TEST(ParseNumber, TurnsATinyValueIntoASubnormal)
{
    // The smallest subnormal, 2^-16445, is about 3.65e-4951. 1e-4950 is about 2.74 times that, so
    // it rounds to 3 units, with only two significant bits left.
    const ExtendedReal value = ParseNumber("1e-4950", ".");
    EXPECT_TRUE(IsSubnormal(value)) << BitsOf(value);
    // 3 * 2^-16445, the nearest to 1e-4950.
    EXPECT_EQ(value, FromX87Bits(0x0000, 0x0000000000000003)) << BitsOf(value);
}

// One text that must be refused with the separator given; the same text can be valid with another,
// as \"7.0\" is with a point.
struct Rejected {
    std::string text;
    std::string separator;
};

class ParseNumberRejects : public testing::TestWithParam<Rejected> {};

TEST_P(ParseNumberRejects, NamingTheTextAsTyped)
{
    const Rejected& c = GetParam();
    try {
        ParseNumber(c.text, c.separator);
        // Reached only when ParseNumber returns. FAIL records the failure and leaves the test body
        // without throwing, so the handler below does not see it.
        FAIL() << "accepted '" << c.text << "'";
    } catch (const ConversionError& error) {
        // The whole message is compared, so the text must be quoted with its outer spaces: \" 9 7
        // \" keeps both, although spaces around a valid number are accepted.
        EXPECT_EQ(std::string(error.what()),
                  "'" + c.text + "' is not a valid floating point value");
    }
}

// These sit next to forms that are accepted. Spaces may surround a number but not split it, and a
// tab is not skipped. A lone separator reads as 0, but a lone sign or an exponent with nothing
// before it is refused. \"5E+\" passes with its exponent left empty, while a second sign in
// \"1e+-5\" does not. Grouping marks are refused, as are digits outside ASCII, such as the
// full-width 97 at the end.
INSTANTIATE_TEST_SUITE_P(
    Syntax, ParseNumberRejects,
    testing::Values(Rejected{"abc", "."}, Rejected{"", "."}, Rejected{"    ", "."},
                    Rejected{"9 7", "."}, Rejected{" 9 7 ", "."}, Rejected{"7,0", "."},
                    Rejected{"7.0", ","}, Rejected{"1,000", "."}, Rejected{"1.000.000", ","},
                    Rejected{"1.2.3", "."}, Rejected{"\t97", "."}, Rejected{"97\t", "."},
                    Rejected{"--5", "."}, Rejected{"+-5", "."}, Rejected{"+", "."},
                    Rejected{"e5", "."}, Rejected{"1e+-5", "."}, Rejected{"1 e5", "."},
                    Rejected{"0x10", "."}, Rejected{"inf", "."}, Rejected{"Infinity", "."},
                    Rejected{"nan", "."}, Rejected{"\uff19\uff17", "."}));

// Exponent digits are read only until their value reaches 500; values beyond the range of
// ExtendedReal are refused.
INSTANTIATE_TEST_SUITE_P(Range, ParseNumberRejects,
                         testing::Values(Rejected{"1e5000", "."}, Rejected{"1e-5000000", "."},
                                         Rejected{"1e4999", "."}, Rejected{"1e4933", "."},
                                         Rejected{"-1e4933", "."}));

} // namespace
