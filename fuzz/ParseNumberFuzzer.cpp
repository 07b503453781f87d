// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "ConversionError.h"
#include "GrammarReading.h"
#include "ParseNumber.h"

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

std::optional<ExtendedReal> ExpectedValue(std::string_view text, std::string_view separator)
{
    const std::optional<std::string> plain = PlainNumberByGrammar(text, separator);
    if (!plain) {
        return std::nullopt;
    }
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const ExtendedReal value = strtold_l(plain->c_str(), nullptr, cLocale);
    if (std::isinf(value)) {
        return std::nullopt;
    }
    return value;
}

void Require(bool holds, const char* fault, std::string_view text)
{
    if (!holds) {
        std::fprintf(stderr, "ParseNumber %s: '%.*s'\n", fault, static_cast<int>(text.size()),
                     text.data());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const std::string_view separator = SeparatorPickedBy(static_cast<char>(data[0]));
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::optional<ExtendedReal> expected = ExpectedValue(text, separator);

    try {
        const ExtendedReal value = ParseNumber(text, separator);
        Require(expected.has_value(), "accepted a text the grammar refuses", text);
        Require(value == *expected && std::signbit(value) == std::signbit(*expected),
                "gave another value than strtold", text);
    } catch (const ConversionError& error) {
        Require(!expected.has_value(), "refused a text the grammar accepts", text);
        Require(error.Message() ==
                    "'" + std::string(text) + "' is not a valid floating point value",
                "named the text otherwise", text);
    }
    return 0;
}
