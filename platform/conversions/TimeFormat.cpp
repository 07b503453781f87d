// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "TimeFormat.h"

#include <langinfo.h>
#include <locale.h>
#include <optional>
#include <string_view>
#include <vector>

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

// The literal text between the hour and a minute conversion right after it.
std::optional<std::string> SeparatorAfterHour(const std::vector<PatternPiece>& pieces,
                                              size_t hourIndex)
{
    const size_t literalIndex = hourIndex + 1;
    const size_t minuteIndex = hourIndex + 2;
    if (minuteIndex < pieces.size() && !pieces[literalIndex].Literal.empty() &&
        pieces[minuteIndex].Conversion == 'M') {
        return pieces[literalIndex].Literal;
    }
    return std::nullopt;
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
    format.Separator = SeparatorAfterHour(pieces, *hourIndex).value_or(format.Separator);
    return format;
}

TimeFormat ReadTimeFormat(const char* localeName)
{
    const locale_t locale = newlocale(LC_TIME_MASK, localeName, static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) {
        return TimeFormat{};
    }
    const LocaleTimeData data{nl_langinfo_l(T_FMT, locale), nl_langinfo_l(T_FMT_AMPM, locale),
                              nl_langinfo_l(AM_STR, locale), nl_langinfo_l(PM_STR, locale)};
    freelocale(locale);
    return TimeFormatFromLocaleData(data);
}
