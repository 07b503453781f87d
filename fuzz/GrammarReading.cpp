// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "GrammarReading.h"

#include <cctype>
#include <functional>
#include <map>
#include <regex>

namespace {

constexpr int ExponentReadLimit = 500;

std::string RegexLiteral(std::string_view piece)
{
    std::string literal;
    for (const char c : piece) {
        if (std::ispunct(static_cast<unsigned char>(c))) {
            literal += '\\';
        }
        literal += c;
    }
    return literal;
}

// Exponent digits are read only while their value is below the limit: any digit after that
// point is left over, and a left-over character makes the text invalid.
bool ExponentDigitsAllRead(const std::string& digits)
{
    int value = 0;
    for (const char digit : digits) {
        if (value >= ExponentReadLimit) {
            return false;
        }
        value = value * 10 + (digit - '0');
    }
    return true;
}

} // namespace

std::optional<std::string> PlainNumberByGrammar(std::string_view text,
                                                std::string_view decimalSeparator)
{
    // Building the expression costs far more than matching it: keep one per separator.
    static std::map<std::string, std::regex, std::less<>> grammars;
    auto known = grammars.find(decimalSeparator);
    if (known == grammars.end()) {
        known = grammars
                    .emplace(decimalSeparator,
                             std::regex(" *([+-]?)([0-9]*)(" + RegexLiteral(decimalSeparator) +
                                        ")?([0-9]*)(?:[eE]([+-]?)([0-9]*))? *"))
                    .first;
    }
    const std::regex& grammar = known->second;
    std::match_results<std::string_view::const_iterator> parts;
    if (!std::regex_match(text.begin(), text.end(), parts, grammar)) {
        return std::nullopt;
    }
    const std::string sign = parts[1], whole = parts[2], fraction = parts[4];
    const std::string exponentSign = parts[5], exponent = parts[6];
    if (whole.empty() && !parts[3].matched) {
        return std::nullopt;
    }
    if (!ExponentDigitsAllRead(exponent)) {
        return std::nullopt;
    }

    std::string plain = (sign.empty() ? "+" : sign) + (whole.empty() ? "0" : whole) + "." +
                        (fraction.empty() ? "0" : fraction);
    if (!exponent.empty()) {
        plain += "e" + (exponentSign.empty() ? "+" : exponentSign) + exponent;
    }
    return plain;
}
