// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "Cases.h"

// mpfr.h declares its intmax_t functions only after <cstdint>.
#include <cstdint>
#include <mpfr.h>

namespace {

using u64 = std::uint64_t;

// The x87 format stores its integer bit: set in every normal value's significand, clear in a
// subnormal's.
constexpr u64 TopBit = u64{1} << 63;

// Leading zeros may occur, and a count of 0 gives an empty string, which RandomText relies on for
// its empty digit runs.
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
    // The default takes two of the five draws, so plain exponents, -40 to 39, come up twice as
    // often as each of the ranges at the format's ends.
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

// The exact decimal digits of (2 * significand + 1) * 2^(exponent - 1), as a whole number of
// digits and a power of ten.
struct Decimal {
    std::string Digits;
    int PowerOfTen;
};

// The point lies midway between significand * 2^exponent and the same with significand + 1. For a
// negative power, N * 2^-p equals N * 5^p * 10^-p, so multiplying by 5^p gives a whole number
// whose digits are exact. Significand 1 and exponent 0 give N = 3 and p = 1: digits "15", power of
// ten -1, which is 1.5, midway between 1 and 2.
Decimal Halfway(u64 significand, int exponent)
{
    // 2 * significand + 1 takes at most 65 bits, which the base precision of 80 covers. A power of
    // two changes only MPFR's exponent, so a power of 0 or more needs no further bits.
    const int power = exponent - 1;
    // 5^-power has fewer than 2.33 bits a unit of -power: enough precision keeps every step exact.
    const auto precision = static_cast<mpfr_prec_t>(80 + (power < 0 ? -power * 2.33 : 0));
    mpfr_t x, five;
    // The typed null pointer ends the variable argument list, here and in mpfr_clears.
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
    // With no buffer, this call only measures: it returns the length without the terminating null.
    // x is whole, so printing no decimals loses nothing.
    const int length = mpfr_snprintf(nullptr, 0, "%.0Rf", x);
    std::string digits(static_cast<std::size_t>(length), '\0');
    // The size passed counts the terminator, which lands on the null that std::string already
    // keeps after its last character.
    mpfr_snprintf(digits.data(), digits.size() + 1, "%.0Rf", x);
    mpfr_clears(x, five, static_cast<mpfr_ptr>(nullptr));
    return {digits, power < 0 ? power : 0};
}

// d.ddd...e<power>, with the point after the first digit so that the exponent stays readable.
std::string Scientific(const std::string& digits, int powerOfTen, const char* separator)
{
    // Moving the point behind the first digit raises the exponent by the number of digits after
    // it: "15" with power -1 becomes 1.5e0. The digits must not be empty.
    const int exponent = powerOfTen + static_cast<int>(digits.size()) - 1;
    return digits.substr(0, 1) + separator + digits.substr(1) + "e" + std::to_string(exponent);
}

// One unit in the last place below the digits, and then a 9 more: just below the value.
std::string JustBelow(std::string digits)
{
    // Trailing zeros borrow from the last digit that is not zero: "15" becomes "149", and "10"
    // becomes "099". There must be such a digit, and Halfway's odd factor 2 * significand + 1
    // ensures it. The result is one digit longer, so the caller lowers the power of ten by one.
    std::size_t last = digits.find_last_not_of('0');
    --digits[last];
    for (std::size_t i = last + 1; i < digits.size(); ++i) {
        digits[i] = '9';
    }
    return digits + "9";
}

} // namespace

std::vector<SoftExtendedReal> EdgeOperands()
{
    std::vector<SoftExtendedReal> values = {
        0,
        1,
        2,
        3,
        5,
        6,
        7,
        SoftExtendedReal::Scaled(1, -1),
        SoftExtendedReal::Scaled(0xAAAAAAAAAAAAAAAB, -65), // the classifier's third
        SoftExtendedReal::Scaled(0xCCCCCCCCCCCCCCCD, -66), // and fifth
        SoftExtendedReal::Scaled(1, 63),
        SoftExtendedReal::Scaled(1, 64),
        ~u64{0},
        ~u64{0} - 1,
        18446744073709551557u, // the largest prime below 2^64
        18446744030759878681u, // 4294967291^2
        u64{4294967291},
        SoftExtendedReal::Scaled(3, -1),
        SoftExtendedReal::Scaled(5, -1),
        SoftExtendedReal::Scaled(~u64{0}, -1),
        SoftExtendedReal::FromBits(0x7ffe, ~u64{0}),    // the largest finite value
        SoftExtendedReal::FromBits(0x0001, TopBit),     // the smallest normal one
        SoftExtendedReal::FromBits(0x0000, 1),          // the smallest subnormal
        SoftExtendedReal::FromBits(0x0000, TopBit - 1), // the largest subnormal
        SoftExtendedReal::FromBits(0x3fff + 32, TopBit | 1),
        SoftExtendedReal::Infinity(),
    };
    // The count is taken before the loop, which appends to the vector it reads; testing against
    // values.size() would never end.
    const std::size_t positives = values.size();
    for (std::size_t i = 0; i < positives; ++i) {
        values.push_back(-values[i]);
    }
    return values;
}

SoftExtendedReal RandomOperand(std::mt19937_64& random)
{
    const u64 significand = random();
    const std::uint16_t sign = (random() & 1) != 0 ? 0x8000 : 0;
    switch (random() % 6) {
    case 0:
        // Biased exponent 0 with the integer bit masked off: a subnormal, or zero if no other bit
        // is set.
        return SoftExtendedReal::FromBits(sign, significand & (TopBit - 1));
    case 1:
    case 2: {
        // 0x3fff is the exponent bias, so these magnitudes run from 1 to just below 2^70.
        const auto biased = static_cast<std::uint16_t>(0x3fff + random() % 70);
        return SoftExtendedReal::FromBits(sign | biased, significand | TopBit);
    }
    case 3: {
        // Few significant bits: exact products, ties in division and many whole numbers.
        const auto biased = static_cast<std::uint16_t>(0x3fff + random() % 70);
        // Keeps the top 1 to 20 bits. A shift of 1 leaves only the integer bit, which makes the
        // value a power of two.
        const u64 lowBitsCleared = ~(~u64{0} >> (1 + random() % 20));
        return SoftExtendedReal::FromBits(sign | biased, TopBit | (significand & lowBitsCleared));
    }
    default: {
        // Biased exponents run from 1 to 0x7ffe. 0x7fff is left out because it encodes infinities
        // and NaNs.
        const auto biased = static_cast<std::uint16_t>(1 + random() % 0x7ffe);
        return SoftExtendedReal::FromBits(sign | biased, significand | TopBit);
    }
    }
}

// shifts must be 1 to 64: 0 would divide by zero, and a larger one could shift by the full width
// or more, which is undefined.
u64 RandomShortened(std::mt19937_64& random, u64 shifts)
{
    const u64 bits = random();
    return bits >> (random() % shifts);
}

// The round picks the divisor modulo 3, the size of n modulo 2 and the near-multiples modulo 5, so
// any 30 rounds in a row go through every combination. It must not be negative, as it also indexes
// the arrays.
ClassifierSteps RandomClassifierSteps(std::mt19937_64& random, int round)
{
    // In the same order as divisors below, since round % 3 indexes both. One half is exact; the
    // third and the fifth are rounded up, to (2^65 + 1) / 3 * 2^-65 and (2^66 + 1) / 5 * 2^-66.
    const SoftExtendedReal reciprocals[] = {SoftExtendedReal::Scaled(1, -1),
                                            SoftExtendedReal::Scaled(0xAAAAAAAAAAAAAAAB, -65),
                                            SoftExtendedReal::Scaled(0xCCCCCCCCCCCCCCCD, -66)};
    const u64 divisors[] = {2, 3, 5};
    const u64 d = divisors[round % 3];
    // Even rounds stay within a million of 2^64, odd ones take numbers of varied length.
    const u64 base = round % 2 == 0 ? ~u64{0} - random() % 1'000'000 : RandomShortened(random, 60);
    // Rounds down to a multiple of d, and every fifth round steps one past it: base 100 with d = 3
    // gives 99, or 100 on a fifth round.
    const u64 n = base - base % d + (round % 5 == 0 ? 1 : 0);
    const SoftExtendedReal x = n;
    ClassifierSteps steps{n, d, 0, {}, {}};
    // The small-value rules and "is it whole" come down to comparisons and truncation.
    for (const SoftExtendedReal limit : {2, 4, 5, 7}) {
        steps.Pairs.emplace_back(x, limit);
    }
    steps.Truncated.push_back(x);
    // IsMultipleOf: q = trunc(x * reciprocal), then q * divisor == x.
    const SoftExtendedReal reciprocal = reciprocals[round % 3];
    // Intermediate results are computed in software and stored as operands, so each step can be
    // asked on its own. For n = 100 and d = 3 the product is about 33.3, its truncation 33, and 33
    // * 3 = 99 differs from n.
    const SoftExtendedReal product = x * reciprocal;
    steps.Pairs.emplace_back(x, reciprocal);
    steps.Truncated.push_back(product);
    steps.Pairs.emplace_back(Truncate(product), d);
    steps.Pairs.emplace_back(Truncate(product) * d, x);
    steps.MultipleTest = Truncate(product) * d;

    // The reference search: candidate * trunc(x / candidate) against x, and c * c <= x.
    const u64 candidate = 5 + 6 * (random() % 715'827'883) + (round % 2 == 0 ? 0 : 2);
    // The candidate is 6k + 5 or 6k + 7, the forms that primes above 3 take. It reaches at most
    // 2^32 + 3, just past the square root of 2^64, so c * c falls on both sides of x.
    const SoftExtendedReal c = candidate;
    steps.Pairs.emplace_back(x, c);
    steps.Truncated.push_back(x / c);
    steps.Pairs.emplace_back(c * Truncate(x / c), x);
    steps.Pairs.emplace_back(c * c, x);
    steps.Pairs.emplace_back(c, 6);
    return steps;
}

std::string RandomText(std::mt19937_64& random, const char* separator)
{
    std::string text(random() % 4 == 0 ? random() % 3 : 0, ' ');
    // 0 and 3 both leave the text unsigned, so half of the texts have no sign.
    const int sign = static_cast<int>(random() % 4);
    if (sign == 1) {
        text += '-';
    } else if (sign == 2) {
        text += '+';
    }
    // Up to 23 digits in a run, or up to 59 in one text of eight. Either run may be empty, so a
    // text can lack digits before the separator, after it, or altogether.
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
        // Ten whole digits and an aim of 4930 give an exponent of 4920, which brings the value
        // back below 1e4930. Without the correction, the whole digits carry it past the aim.
        const int exponent = aimedAt - (random() % 2 == 0 ? wholeLength : 0);
        if (exponent < 0) {
            text += '-';
        } else if (random() % 2 == 0) {
            text += '+';
        }
        // One exponent in thirty gets no digits, so that texts ending like "1e-" occur.
        if (random() % 30 != 0) {
            text += std::to_string(exponent < 0 ? -exponent : exponent);
        }
    }
    text += std::string(random() % 4 == 0 ? random() % 3 : 0, ' ');
    if (random() % 40 == 0) {
        // The null goes in as an ordinary character, because insert below takes a count and a
        // char. Some strays, such as '1' among digits, leave the text valid.
        const char strays[] = {'x', '.', ',', '-', 'e', ' ', '\0', '1'};
        const std::size_t position = random() % (text.size() + 1);
        text.insert(position, 1, strays[random() % sizeof strays]);
    }
    return text;
}

HalfwayTexts HalfwayCase(u64 significand, int exponent)
{
    // For the halfway point 1.5 the texts are 1.5, 1.51 and 1.49. The last two have one more
    // digit, hence the power of ten one lower.
    const Decimal halfway = Halfway(significand, exponent);
    const char* separator = Separators[significand % 3];
    return {separator,
            {
                Scientific(halfway.Digits, halfway.PowerOfTen, separator),
                Scientific(halfway.Digits + "1", halfway.PowerOfTen - 1, separator),
                Scientific(JustBelow(halfway.Digits), halfway.PowerOfTen - 1, separator),
            }};
}

std::pair<u64, int> RandomHalfway(std::mt19937_64& random, int kind, int round)
{
    switch (kind) {
    case 0: {
        // With a significand of all ones, the next value up carries into the next power of two.
        const u64 significand = round % 10 == 0 ? ~u64{0} - random() % 4 : random() | TopBit;
        return {significand, static_cast<int>(random() % 100) - 70};
    }
    case 1:
        // All ones with exponent 16320 is the largest finite value; the two meet when round is a
        // multiple of 12.
        return {round % 3 == 0 ? ~u64{0} : random() | TopBit, 16320 - round % 4};
    default:
        // 2^-16445 is the smallest subnormal, so the significand counts in that unit. TopBit - 1
        // is the largest subnormal, whose neighbour above is the smallest normal value. A shift of
        // 0 can leave the top bit set, giving normal values with the same spacing.
        return {round % 5 == 0 ? TopBit - 1 - random() % 4 : random() >> (round % 64), -16445};
    }
}

std::vector<std::string> GrammarEdgeTexts()
{
    // "\xd9\xab" is the Arabic separator in UTF-8, and "1\xd9" ends after its first byte. The text
    // with an embedded null is given its length, since a plain literal would end there.
    return {"",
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
}

std::vector<SoftExtendedReal> FactorValues(std::mt19937_64& random, int rounds)
{
    const SoftExtendedReal zero = 0;
    // Fifteen nines just fit into 15 digits, while the values after them need rounding or one
    // digit more. Cutting 9999999999999995 to 15 digits drops a 5 behind a run of nines, so
    // rounding up carries through all of them.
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
    for (int i = 0; i < rounds; ++i) {
        const u64 whole = RandomShortened(random, 64);
        values.push_back(whole);
        // The divisor is 1 to 100,000, never zero.
        values.push_back(SoftExtendedReal(whole) / SoftExtendedReal(1 + random() % 100'000));
        const auto biased = static_cast<std::uint16_t>(1 + random() % 0x7ffe);
        values.push_back(SoftExtendedReal::FromBits(biased, random() | TopBit));
        // The extra shift clears the integer bit, as biased exponent 0 requires here.
        values.push_back(SoftExtendedReal::FromBits(0, RandomShortened(random, 63) >> 1));
    }
    return values;
}
