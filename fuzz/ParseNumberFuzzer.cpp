// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "ConversionError.h"
#include "GrammarReading.h"
#include "SoftwareConversions.h"
#include "X87Conversions.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The first byte of an input picks the decimal separator, so that a corpus file reads as
// "<separator><text>": "," and ";" (for the two-byte Arabic separator) pick those, any other
// byte picks ".".
std::string_view SeparatorPickedBy(char c)
{
    switch (c) {
    case ',':
        return ",";
    case ';':
        return "\u066b";
    default:
        return ".";
    }
}

// Nothing stands for both kinds of refusal, a text outside the grammar and a value too large for
// long double, because ParseNumber has to refuse both.
std::optional<long double> ExpectedValue(std::string_view text, std::string_view separator)
{
    const std::optional<std::string> plain = PlainNumberByGrammar(text, separator);
    if (!plain) {
        return std::nullopt;
    }
    // The plain text always has "." as its separator, so strtold must not follow the program's
    // locale. The locale is made once and kept for all inputs.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const long double value = strtold_l(plain->c_str(), nullptr, cLocale);
    // The grammar lets "1e4999" through, as its exponent is still 499 when the last digit is read,
    // but the value overflows to infinity. Values too small become subnormal or zero and stay
    // accepted.
    if (std::isinf(value)) {
        return std::nullopt;
    }
    return value;
}

// Bit for bit, so that -0 differs from 0.
bool SameBits(SoftExtendedReal a, SoftExtendedReal b)
{
    return a.SignAndExponent() == b.SignAndExponent() && a.Significand() == b.Significand();
}

void Require(bool holds, const char* fault, std::string_view text)
{
    if (!holds) {
        // The text is a view into the fuzzer's input with no terminating null, so its length goes
        // along. The abort below is what makes the fuzzer report the input.
        std::fprintf(stderr, "ParseNumber %s: '%.*s'\n", fault, static_cast<int>(text.size()),
                     text.data());
        std::abort();
    }
}

// Both conversions ParseNumber can be built with: the value, or the message of the refusal.
template <typename Real> struct Outcome {
    std::optional<Real> Value;
    // Empty when Value is present.
    std::string Message;
};

// Turns a refusal into data so that two conversions can be compared. Only ConversionError counts
// as a refusal: any other exception passes through and ends the run.
template <typename Real, typename Parse>
Outcome<Real> OutcomeOf(Parse parse, std::string_view text, std::string_view separator)
{
    try {
        return {parse(text, separator), {}};
    } catch (const ConversionError& error) {
        return {std::nullopt, error.Message()};
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Without a first byte there is no separator to pick. An input of one byte goes on, with an
    // empty text.
    if (size == 0) {
        return 0;
    }
    const std::string_view separator = SeparatorPickedBy(static_cast<char>(data[0]));
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::optional<long double> expected = ExpectedValue(text, separator);
    const auto x87 = OutcomeOf<long double>(ParseNumberOnX87, text, separator);
    const auto software = OutcomeOf<SoftExtendedReal>(ParseNumberInSoftware, text, separator);

    // Comes before the values are compared: once both agree on acceptance, *x87.Value below is
    // known to exist.
    Require(x87.Value.has_value() == expected.has_value(),
            expected ? "refused a text the grammar accepts" : "accepted a text the grammar refuses",
            text);
    if (expected) {
        // -0 == 0 holds, so the signs are compared apart from the values.
        Require(*x87.Value == *expected && std::signbit(*x87.Value) == std::signbit(*expected),
                "gave another value than strtold", text);
    } else {
        Require(x87.Message == "'" + std::string(text) + "' is not a valid floating point value",
                "named the text otherwise", text);
    }
    // The software conversion is held to the x87 one, which has just been checked against the
    // grammar and strtold.
    Require(software.Value.has_value() == x87.Value.has_value(),
            "in software accepted or refused what the x87 did not", text);
    if (x87.Value) {
        // The long double converts to SoftExtendedReal by copying its bits, so the comparison sees
        // the x87 result unrounded.
        Require(SameBits(*software.Value, *x87.Value),
                "in software gave other bits than on the x87", text);
    } else {
        Require(software.Message == x87.Message, "in software named the text otherwise", text);
    }
    return 0;
}
