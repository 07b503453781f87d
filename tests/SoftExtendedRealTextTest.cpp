// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

// ParseNumber's software conversion against its x87 one (the C library's strtold), bit for bit
// and message for message, on more than a million texts a run; and FactorText's two ways of
// writing a value.
#include "ConversionError.h"
#include "RandomShiftedRight.h"
#include "SoftwareConversions.h"
#include "X87Answers.h"
#include "X87Bits.h"
#if QUANDREL_LONG_DOUBLE_IS_X87
#include "X87Conversions.h"
#endif

// mpfr.h declares its intmax_t functions only after <cstdint>.
#include <clocale>
#include <cstdint>
#include <gtest/gtest.h>
#include <mpfr.h>
#include <random>
#include <string>
#include <vector>

namespace {

using u64 = std::uint64_t;

const char* const Separators[] = {".", ",", "\u066b"};

// What a conversion made of a text, the same on every processor: the value's encoding, or the
// message that refused the text.
template <typename Parse>
std::string OutcomeOf(Parse parse, const std::string& text, const char* sep)
{
    try {
        return EncodingOf(BitsOf(parse(text, sep)));
    } catch (const ConversionError& error) {
        return "refused: " + error.Message();
    }
}

// Counts the texts each suite reads, so that a generator gone wrong (all refused, say) shows.
struct Tally {
    int Accepted = 0;
    int Refused = 0;
};

testing::AssertionResult ReadAlike(X87Answers& x87, const std::string& text, const char* separator,
                                   Tally& tally)
{
    const std::string onX87 =
        X87_ANSWER(x87, std::string, OutcomeOf(ParseNumberOnX87, text, separator));
    const std::string inSoftware = OutcomeOf(ParseNumberInSoftware, text, separator);
    ++(onX87.starts_with("refused") ? tally.Refused : tally.Accepted);
    if (onX87 == inSoftware) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "'" << text << "' with separator '" << separator
                                       << "': x87 " << onX87 << ", software " << inSoftware;
}

class SoftExtendedRealText : public testing::Test {
protected:
    X87Answers x87;
};

std::string Digits(std::mt19937_64& random, int count)
{
    std::string digits;
    for (int i = 0; i < count; ++i) {
        digits += static_cast<char>('0' + random() % 10);
    }
    return digits;
}

// Exponents where the format ends: overflow above 1.19e4932, the smallest normal value near
// 3.36e-4932, the smallest subnormal near 3.65e-4951; and plain ones.
int RandomExponent(std::mt19937_64& random)
{
    switch (random() % 5) {
    case 0:
        return 4900 + static_cast<int>(random() % 60);
    case 1:
        return -4990 + static_cast<int>(random() % 80);
    case 2:
        return -4940 + static_cast<int>(random() % 20);
    default:
        return static_cast<int>(random() % 80) - 40;
    }
}

// Text by the grammar with everything varied: spaces, signs, long and empty digit runs, each
// separator, exponents of every length (those of 500 and more leave a digit unread), and now
// and then a character out of place.
std::string RandomText(std::mt19937_64& random, const char* separator)
{
    std::string text(random() % 4 == 0 ? random() % 3 : 0, ' ');
    const int sign = static_cast<int>(random() % 4);
    if (sign == 1) {
        text += '-';
    } else if (sign == 2) {
        text += '+';
    }
    const int longDigits = random() % 8 == 0 ? 60 : 24;
    const int wholeLength = static_cast<int>(random() % longDigits);
    text += Digits(random, wholeLength);
    if (random() % 3 != 0) {
        text += separator;
        text += Digits(random, static_cast<int>(random() % longDigits));
    }
    if (random() % 3 != 0) {
        text += random() % 2 == 0 ? 'e' : 'E';
        // The exponent has to make up for the digits: aim at the format's ends.
        const int aimedAt = RandomExponent(random);
        const int exponent = aimedAt - (random() % 2 == 0 ? wholeLength : 0);
        if (exponent < 0) {
            text += '-';
        } else if (random() % 2 == 0) {
            text += '+';
        }
        if (random() % 30 != 0) {
            text += std::to_string(exponent < 0 ? -exponent : exponent);
        }
    }
    text += std::string(random() % 4 == 0 ? random() % 3 : 0, ' ');
    if (random() % 40 == 0) {
        const char strays[] = {'x', '.', ',', '-', 'e', ' ', '\0', '1'};
        const std::size_t position = random() % (text.size() + 1);
        text.insert(position, 1, strays[random() % sizeof strays]);
    }
    return text;
}

// The exact decimal digits of (2 * significand + 1) * 2^(exponent - 1): the point halfway
// between two neighbouring x87 values, as a whole number of digits and a power of ten.
struct Decimal {
    std::string Digits;
    int PowerOfTen;
};

Decimal Halfway(u64 significand, int exponent)
{
    const int power = exponent - 1;
    // 5^-power has fewer than 2.33 bits a unit of -power: enough precision keeps every step exact.
    const auto precision = static_cast<mpfr_prec_t>(80 + (power < 0 ? -power * 2.33 : 0));
    mpfr_t x, five;
    mpfr_inits2(precision, x, five, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_uj(x, significand, MPFR_RNDN);
    mpfr_mul_2ui(x, x, 1, MPFR_RNDN);
    mpfr_add_ui(x, x, 1, MPFR_RNDN);
    if (power >= 0) {
        mpfr_mul_2ui(x, x, static_cast<unsigned long>(power), MPFR_RNDN);
    } else {
        mpfr_ui_pow_ui(five, 5, static_cast<unsigned long>(-power), MPFR_RNDN);
        mpfr_mul(x, x, five, MPFR_RNDN);
    }
    const int length = mpfr_snprintf(nullptr, 0, "%.0Rf", x);
    std::string digits(static_cast<std::size_t>(length), '\0');
    mpfr_snprintf(digits.data(), digits.size() + 1, "%.0Rf", x);
    mpfr_clears(x, five, static_cast<mpfr_ptr>(nullptr));
    return {digits, power < 0 ? power : 0};
}

// d.ddd...e<power>, with the point after the first digit so that the exponent stays readable.
std::string Scientific(const std::string& digits, int powerOfTen, const char* separator)
{
    const int exponent = powerOfTen + static_cast<int>(digits.size()) - 1;
    return digits.substr(0, 1) + separator + digits.substr(1) + "e" + std::to_string(exponent);
}

// One unit in the last place below the digits, and then a 9 more: just below the value.
std::string JustBelow(std::string digits)
{
    std::size_t last = digits.find_last_not_of('0');
    --digits[last];
    for (std::size_t i = last + 1; i < digits.size(); ++i) {
        digits[i] = '9';
    }
    return digits + "9";
}

// The halfway point between two x87 values, and texts a hair above and below it: ties to even
// and the first digit that breaks the tie, at 64 bits.
void ExpectHalfwayCasesAlike(X87Answers& x87, u64 significand, int exponent, Tally& tally)
{
    const Decimal halfway = Halfway(significand, exponent);
    const char* separator = Separators[significand % 3];
    const std::string texts[] = {
        Scientific(halfway.Digits, halfway.PowerOfTen, separator),
        Scientific(halfway.Digits + "1", halfway.PowerOfTen - 1, separator),
        Scientific(JustBelow(halfway.Digits), halfway.PowerOfTen - 1, separator),
    };
    for (const std::string& text : texts) {
        ASSERT_TRUE(ReadAlike(x87, text, separator, tally));
    }
}

TEST_F(SoftExtendedRealText, ReadsRandomTextsAsTheX87Does)
{
    std::mt19937_64 random(4932);
    Tally tally;
    for (int i = 0; i < 700'000; ++i) {
        const char* separator = Separators[i % 3];
        ASSERT_TRUE(ReadAlike(x87, RandomText(random, separator), separator, tally));
    }
    EXPECT_GT(tally.Accepted, 400'000);
    EXPECT_GT(tally.Refused, 40'000);
}

TEST_F(SoftExtendedRealText, RoundsHalfwayCasesAsTheX87Does)
{
    std::mt19937_64 random(6464);
    Tally tally;
    constexpr u64 TopBit = u64{1} << 63;
    // Whole numbers near 2^64, where the search's range ends, and small fractions.
    for (int i = 0; i < 100'000; ++i) {
        const u64 significand = i % 10 == 0 ? ~u64{0} - random() % 4 : random() | TopBit;
        ASSERT_NO_FATAL_FAILURE(ExpectHalfwayCasesAlike(
            x87, significand, static_cast<int>(random() % 100) - 70, tally));
    }
    // Up to the largest finite value, whose halfway point to 2^16384 overflows.
    for (int i = 0; i < 300; ++i) {
        const u64 significand = i % 3 == 0 ? ~u64{0} : random() | TopBit;
        ASSERT_NO_FATAL_FAILURE(ExpectHalfwayCasesAlike(x87, significand, 16320 - i % 4, tally));
    }
    // Among the subnormals, with their fewer significant bits, and across into the normals.
    for (int i = 0; i < 150; ++i) {
        const u64 significand = i % 5 == 0 ? TopBit - 1 - random() % 4 : random() >> (i % 64);
        ASSERT_NO_FATAL_FAILURE(ExpectHalfwayCasesAlike(x87, significand, -16445, tally));
    }
    EXPECT_GT(tally.Refused, 0);
}

TEST_F(SoftExtendedRealText, TreatsTheGrammarsEdgesAsTheX87Does)
{
    Tally tally;
    const std::vector<std::string> texts = {"",
                                            " ",
                                            "  ",
                                            "+",
                                            "-",
                                            ".",
                                            "-.",
                                            "+.",
                                            ". ",
                                            " .5",
                                            "5.",
                                            "e",
                                            "e5",
                                            ".e5",
                                            "1e",
                                            "1E+",
                                            "1e-",
                                            "1e--5",
                                            "1e+-5",
                                            "1..2",
                                            "1.2.3",
                                            "--1",
                                            "+-1",
                                            "1 2",
                                            "1e5 5",
                                            "1e499",
                                            "1e500",
                                            "1e0500",
                                            "1e5000",
                                            "1e4999",
                                            "1e4932",
                                            "1.18973149535723176502e4932",
                                            "1.18973149535723176508e4932",
                                            "1.18973149535723176506e4932",
                                            "-1e4933",
                                            "1e-4951",
                                            "3.6e-4951",
                                            "1.8e-4951",
                                            "1.82e-4951",
                                            "-1e-4999",
                                            "0e4999",
                                            "0.000e-4999",
                                            "18446744073709551615",
                                            "18446744073709551615.5",
                                            "18446744073709551616",
                                            "4.00000000000000000000001",
                                            "\xd9\xab",
                                            "1\xd9",
                                            "00000000000000000000000000001",
                                            std::string("1\0", 2),
                                            "1 ",
                                            " 1",
                                            "1\t",
                                            "0x10",
                                            "inf",
                                            "nan",
                                            "1e+0499"};
    for (const std::string& text : texts) {
        for (const char* separator : Separators) {
            EXPECT_TRUE(ReadAlike(x87, text, separator, tally));
        }
    }
}

// FactorText's two ways of writing a value with 15 significant digits: MPFR's "%.15Rg" and
// std::to_chars on the x87's long double.
TEST_F(SoftExtendedRealText, WritesFactorsAsTheX87Does)
{
    std::mt19937_64 random(15);
    const SoftExtendedReal zero = 0;
    std::vector<SoftExtendedReal> values = {
        zero,
        -zero,
        7,
        999999999999999,
        1'000'000'000'000'000,
        SoftExtendedReal::Scaled(1999999999999999, -1), // 999999999999999.5
        9999999999999995,
        ~u64{0},
        SoftExtendedReal(1) / 3,
        SoftExtendedReal::Scaled(5, -1),
        SoftExtendedReal::FromBits(0x0000, 1),                  // the smallest subnormal
        SoftExtendedReal::FromBits(0x7ffe, ~u64{0}),            // the largest finite value
        SoftExtendedReal::FromBits(0x3ff1, 0xd1b71758e2196238), // 0.000099999999999999995
        SoftExtendedReal::FromBits(0x3ff1, 0xd1b71758e219652c), // 0.0001
    };
    for (int i = 0; i < 25'000; ++i) {
        const u64 whole = RandomShiftedRight(random, 64);
        values.push_back(whole);
        values.push_back(SoftExtendedReal(whole) / SoftExtendedReal(1 + random() % 100'000));
        const auto biased = static_cast<std::uint16_t>(1 + random() % 0x7ffe);
        values.push_back(SoftExtendedReal::FromBits(biased, random() | (u64{1} << 63)));
        values.push_back(SoftExtendedReal::FromBits(0, RandomShiftedRight(random, 63) >> 1));
    }
    for (const SoftExtendedReal value : values) {
        ASSERT_EQ(FactorTextInSoftware(value),
                  X87_ANSWER(x87, std::string, FactorTextOnX87(static_cast<long double>(value))))
            << BitsOf(value);
    }
}

// The program runs in the user's locale, whose decimal separator may be a comma; the x87's texts
// stay with a full stop.
TEST_F(SoftExtendedRealText, KeepsTheFullStopInACommaLocale)
{
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "it_IT.UTF-8"), nullptr);
    const std::string text = FactorTextInSoftware(SoftExtendedReal::Scaled(5, -1));
    Tally tally;
    const bool readAlike = ReadAlike(x87, "2,5", ",", tally) && ReadAlike(x87, "2.5", ".", tally) &&
                           ReadAlike(x87, "2.5", ",", tally);
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(text, "2.5");
    EXPECT_TRUE(readAlike);
}

} // namespace
