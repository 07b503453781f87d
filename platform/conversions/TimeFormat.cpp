// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "TimeFormat.h"

#include "LocaleText.h"

#include <cstring>
#include <langinfo.h>
#include <locale.h>
#include <optional>
#include <string_view>
#include <vector>
#include <wctype.h>

namespace {

// What strftime itself uses for %r when the locale has no 12-hour pattern.
constexpr std::string_view StandardTwelveHourPattern = "%I:%M:%S %p";
// %r may hold %T, nothing deeper; the limit only stops locale data that refers to itself.
constexpr int MaxExpansionDepth = 3;

bool IsOneOf(char c, std::string_view characters)
{
    return characters.find(c) != std::string_view::npos;
}

// A piece of a strftime pattern: literal text, or one conversion with its padding flag.
struct PatternPiece {
    std::string Literal;
    char Conversion = 0;
    char PaddingFlag = 0;
};

class PatternExpander {
public:
    explicit PatternExpander(const LocaleTimeData& data) : data_(data) {}

    std::vector<PatternPiece> Expand(std::string_view pattern)
    {
        pieces_.clear();
        Append(pattern, 0);
        return pieces_;
    }

private:
    void Append(std::string_view pattern, int depth)
    {
        size_t position = 0;
        while (position < pattern.size()) {
            if (pattern[position] != '%') {
                AppendLiteral(pattern.substr(position++, 1));
                continue;
            }
            ++position;
            const char paddingFlag = SkipFlagsWidthAndModifier(pattern, position);
            if (position == pattern.size()) {
                break;
            }
            AppendConversion(pattern[position++], paddingFlag, depth);
        }
    }

    // Returns the last padding flag ('-', '_' or '0') seen, or 0.
    static char SkipFlagsWidthAndModifier(std::string_view pattern, size_t& position)
    {
        char paddingFlag = 0;
        while (position < pattern.size() && IsOneOf(pattern[position], "-_0^#")) {
            if (IsOneOf(pattern[position], "-_0")) {
                paddingFlag = pattern[position];
            }
            ++position;
        }
        while (position < pattern.size() && IsOneOf(pattern[position], "0123456789EO")) {
            ++position;
        }
        return paddingFlag;
    }

    void AppendConversion(char conversion, char paddingFlag, int depth)
    {
        if (conversion == '%') {
            AppendLiteral("%");
        } else if (conversion == 'T' || conversion == 'R' || conversion == 'r') {
            if (depth < MaxExpansionDepth) {
                Append(CompositePattern(conversion), depth + 1);
            }
        } else {
            pieces_.push_back({"", conversion, paddingFlag});
        }
    }

    std::string_view CompositePattern(char conversion) const
    {
        if (conversion == 'T') {
            return "%H:%M:%S";
        }
        if (conversion == 'R') {
            return "%H:%M";
        }
        if (data_.TwelveHourTimePattern.empty()) {
            return StandardTwelveHourPattern;
        }
        return data_.TwelveHourTimePattern;
    }

    void AppendLiteral(std::string_view text)
    {
        if (pieces_.empty() || pieces_.back().Conversion != 0) {
            pieces_.push_back({});
        }
        pieces_.back().Literal += text;
    }

    const LocaleTimeData& data_;
    std::vector<PatternPiece> pieces_;
};

bool IsHour(const PatternPiece& piece)
{
    return IsOneOf(piece.Conversion, "HkIl");
}

std::optional<size_t> FindHour(const std::vector<PatternPiece>& pieces)
{
    for (size_t index = 0; index < pieces.size(); ++index) {
        if (IsHour(pieces[index])) {
            return index;
        }
    }
    return std::nullopt;
}

bool HasLeadingZero(const PatternPiece& hour)
{
    if (hour.PaddingFlag == '0') {
        return true;
    }
    if (hour.PaddingFlag == '-' || hour.PaddingFlag == '_') {
        return false;
    }
    return hour.Conversion == 'H' || hour.Conversion == 'I';
}

// Whether every character of the UTF-8 text is punctuation or a space, by Unicode's classes as
// glibc's C.UTF-8 holds them. Separators are marks such as ':' and '.'; the signs some languages
// write after the hour, the minutes and the seconds (時, 分, 秒, 시, 분, 초, ...) are words,
// letters or ideographs, whatever script they come from.
bool IsPunctuationAndSpacesOnly(const std::string& text)
{
    static const LocaleHandle unicode = OpenLocale(LC_CTYPE_MASK, "C.UTF-8");
    const std::optional<std::string> wide = ConvertCodeset(text, "UTF-8", "WCHAR_T");
    if (unicode == nullptr || !wide || wide->size() % sizeof(wchar_t) != 0) {
        return false;
    }
    for (size_t offset = 0; offset < wide->size(); offset += sizeof(wchar_t)) {
        wchar_t character;
        std::memcpy(&character, wide->data() + offset, sizeof character);
        if (!iswpunct_l(static_cast<wint_t>(character), unicode.get()) &&
            !iswspace_l(static_cast<wint_t>(character), unicode.get())) {
            return false;
        }
    }
    return true;
}

// The text between the hour and the minutes, where the pattern has one separator: the same text
// again between the minutes and the seconds, if it writes them, and no hour or minute sign.
std::optional<std::string> SingleSeparator(const std::vector<PatternPiece>& pieces,
                                           size_t hourIndex)
{
    const auto conversionAt = [&pieces](size_t index) {
        return index < pieces.size() ? pieces[index].Conversion : 0;
    };
    if (conversionAt(hourIndex + 2) != 'M') {
        return std::nullopt;
    }
    const std::string& separator = pieces[hourIndex + 1].Literal;
    if (separator.empty() || !IsPunctuationAndSpacesOnly(separator)) {
        return std::nullopt;
    }
    const size_t afterMinutes = hourIndex + 3;
    if (conversionAt(afterMinutes) == 'S') {
        return std::nullopt;
    }
    if (conversionAt(afterMinutes + 1) == 'S' && pieces[afterMinutes].Literal != separator) {
        return std::nullopt;
    }
    return separator;
}

void ReplaceUnlessEmpty(std::string& target, const std::string& text)
{
    if (!text.empty()) {
        target = text;
    }
}

} // namespace

TimeFormat TimeFormatFromLocaleData(const LocaleTimeData& data)
{
    TimeFormat format;
    ReplaceUnlessEmpty(format.MorningDesignator, data.MorningString);
    ReplaceUnlessEmpty(format.AfternoonDesignator, data.AfternoonString);

    const std::vector<PatternPiece> pieces = PatternExpander(data).Expand(data.TimePattern);
    const std::optional<size_t> hourIndex = FindHour(pieces);
    if (!hourIndex) {
        return format;
    }
    const PatternPiece& hour = pieces[*hourIndex];
    format.TwelveHourClock = hour.Conversion == 'I' || hour.Conversion == 'l';
    format.LeadingZeroHour = HasLeadingZero(hour);
    format.Separator = SingleSeparator(pieces, *hourIndex).value_or(format.Separator);
    return format;
}

TimeFormat ReadTimeFormat(const char* localeName)
{
    const LocaleHandle locale = OpenLocale(LC_TIME_MASK, localeName);
    if (locale == nullptr) {
        return TimeFormat{};
    }
    // A string that does not decode is left empty, which gives the default for it.
    const auto read = [&locale](nl_item item) {
        return LocaleString(locale.get(), item, _NL_TIME_CODESET).value_or("");
    };
    return TimeFormatFromLocaleData(
        LocaleTimeData{read(T_FMT), read(T_FMT_AMPM), read(AM_STR), read(PM_STR)});
}
