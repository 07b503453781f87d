// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "NumberText.h"

#include "ConversionError.h"

#include <string>

namespace {

// Checks number text from left to right with a cursor and rebuilds it in one fixed form: sign,
// digits, full stop, digits and, if one was written, an exponent. Each reading step consumes only
// what it matches, so whatever the grammar does not cover is still unread at the end and causes
// the rejection.
constexpr int ExponentReadLimit = 500;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return position_ == text_.size(); }

    bool Take(std::string_view piece)
    {
        // An empty piece would match everywhere without advancing, so an empty decimalSeparator
        // would count as found.
        if (!piece.empty() && text_.substr(position_).starts_with(piece)) {
            position_ += piece.size();
            return true;
        }
        return false;
    }

    bool TakeOneOf(char first, char second, char& taken)
    {
        if (!AtEnd() && (text_[position_] == first || text_[position_] == second)) {
            taken = text_[position_++];
            return true;
        }
        return false;
    }

    std::string_view TakeDigits()
    {
        const size_t start = position_;
        while (!AtEnd() && IsDigit(text_[position_])) {
            ++position_;
        }
        return text_.substr(start, position_ - start);
    }

    // Reads digits only while the value read so far is below the limit; a digit after that
    // point stays unread.
    int TakeLimitedNumber(int limit)
    {
        int value = 0;
        // The limit is tested before each digit, so with 500 the result is at most 4999 and cannot
        // overflow. "4999" is read whole, but "5000" stops at 500 and its last 0 makes PlainNumber
        // reject the text.
        while (value < limit && !AtEnd() && IsDigit(text_[position_])) {
            value = value * 10 + (text_[position_++] - '0');
        }
        return value;
    }

    void SkipSpaces()
    {
        while (Take(" ")) {
        }
    }

private:
    std::string_view text_;
    size_t position_ = 0;
};

} // namespace

[[noreturn]] void RejectNumber(std::string_view text)
{
    throw ConversionError("'" + std::string(text) + "' is not a valid floating point value");
}

std::string PlainNumber(std::string_view text, std::string_view decimalSeparator)
{
    Reader reader(text);
    std::string plain;

    reader.SkipSpaces();
    // TakeOneOf leaves this unchanged when no sign is present, so the plus stays.
    char sign = '+';
    reader.TakeOneOf('+', '-', sign);
    plain += sign;

    const std::string_view wholeDigits = reader.TakeDigits();
    const bool hasSeparator = reader.Take(decimalSeparator);
    const std::string_view fractionDigits = hasSeparator ? reader.TakeDigits() : std::string_view();
    // A separator alone is enough: "." becomes "+0.0", while empty text is rejected.
    if (wholeDigits.empty() && !hasSeparator) {
        RejectNumber(text);
    }
    plain.append(wholeDigits.empty() ? "0" : wholeDigits);
    plain += '.';
    plain.append(fractionDigits.empty() ? "0" : fractionDigits);

    char exponentMarker = 0;
    if (reader.TakeOneOf('E', 'e', exponentMarker)) {
        char exponentSign = '+';
        reader.TakeOneOf('+', '-', exponentSign);
        plain += 'e';
        plain += exponentSign;
        // A marker without digits gives exponent 0, so "1e" becomes "+1.0e+0".
        plain += std::to_string(reader.TakeLimitedNumber(ExponentReadLimit));
    }

    reader.SkipSpaces();
    if (!reader.AtEnd()) {
        RejectNumber(text);
    }

    return plain;
}
