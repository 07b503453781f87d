// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

// The stamps and the decimal separator as every locale on this system writes them, read from
// glibc's own locale data: legacy codesets, and languages that mark hours, minutes and seconds
// with signs rather than a separator.

#include "InstalledLocales.h"
#include "LocaleText.h"
#include "RegionalSettings.h"
#include "TimeOfDayText.h"
#include "TimePrinters.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <gtest/gtest.h>
#include <langinfo.h>
#include <locale.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

const TimeOfDay Evening{.Hour = 22, .Minute = 10, .Second = 6};

std::string StampOf(const std::string& locale)
{
    return TimeOfDayText(Evening, ReadTimeFormat(locale.c_str()));
}

struct NamedLocaleCase {
    std::string locale;
    std::string expectedStamp;
    // What ReadTimeFormat reads there, for the locales whose every field is pinned down.
    std::optional<TimeFormat> expectedFormat = std::nullopt;
};

class NamedLocale : public testing::TestWithParam<NamedLocaleCase> {};

TEST_P(NamedLocale, GivesItsTimeFormatAndStampAt22h10m06s)
{
    const NamedLocaleCase& c = GetParam();
    if (c.expectedFormat) {
        EXPECT_EQ(ReadTimeFormat(c.locale.c_str()), *c.expectedFormat) << c.locale;
    }
    EXPECT_EQ(StampOf(c.locale), c.expectedStamp) << c.locale;
}

INSTANTIATE_TEST_SUITE_P(
    Locales, NamedLocale,
    testing::Values(
        // Hours, minutes and seconds each with their own sign: %H時%M分%S秒 and the like.
        NamedLocaleCase{"ja_JP.UTF-8", "22:10:06"}, NamedLocaleCase{"ja_JP.eucjp", "22:10:06"},
        NamedLocaleCase{"zh_CN.UTF-8", "22:10:06"}, NamedLocaleCase{"zh_TW.UTF-8", "22:10:06"},
        NamedLocaleCase{"zh_HK.UTF-8", "10:10:06 \u4e0b\u5348"},
        NamedLocaleCase{"zh_HK", "10:10:06 \u4e0b\u5348"},
        // %H시 %M분 %S초, in UTF-8 and in EUC-KR.
        NamedLocaleCase{"ko_KR.UTF-8", "22:10:06"}, NamedLocaleCase{"ko_KR.euckr", "22:10:06"},
        // A separator of their own; no designators in it_IT and fi_FI, so the defaults stand.
        NamedLocaleCase{"en_US.UTF-8", "10:10:06 PM",
                        TimeFormat{.TwelveHourClock = true,
                                   .LeadingZeroHour = true,
                                   .MorningDesignator = "AM",
                                   .AfternoonDesignator = "PM"}},
        NamedLocaleCase{"en_US", "10:10:06 PM"},
        NamedLocaleCase{"it_IT.UTF-8", "22:10:06",
                        TimeFormat{.TwelveHourClock = false, .LeadingZeroHour = true}},
        NamedLocaleCase{
            "fi_FI.UTF-8", "22.10.06",
            TimeFormat{.TwelveHourClock = false, .LeadingZeroHour = true, .Separator = "."}},
        NamedLocaleCase{"so_SO.UTF-8", "10:10:06 galabnimo",
                        TimeFormat{.TwelveHourClock = true,
                                   .LeadingZeroHour = false,
                                   .MorningDesignator = "subaxnimo",
                                   .AfternoonDesignator = "galabnimo"}},
        NamedLocaleCase{"C", "22:10:06",
                        TimeFormat{.TwelveHourClock = false,
                                   .LeadingZeroHour = true,
                                   .MorningDesignator = "AM",
                                   .AfternoonDesignator = "PM"}}));

std::string CodesetOf(const std::string& localeName)
{
    const LocaleHandle locale = OpenLocale(LC_CTYPE_MASK, localeName.c_str());
    return locale == nullptr ? "" : nl_langinfo_l(CODESET, locale.get());
}

// The code points of UTF-8 text, or nothing where it is not UTF-8.
std::optional<std::u32string> CodePoints(const std::string& text)
{
    const std::optional<std::string> wide = ConvertCodeset(text, "UTF-8", "UTF-32LE");
    if (!wide) {
        return std::nullopt;
    }
    std::u32string points(wide->size() / 4, U'\0');
    for (size_t index = 0; index < points.size(); ++index) {
        const auto byte = [&](size_t at) {
            return static_cast<char32_t>(static_cast<unsigned char>((*wide)[4 * index + at]));
        };
        points[index] = byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
    }
    return points;
}

// What a reader must see: well-formed UTF-8 with no replacement character.
testing::AssertionResult ReadableText(const std::string& what, const std::string& text)
{
    const std::optional<std::u32string> points = CodePoints(text);
    if (!points) {
        return testing::AssertionFailure() << what << " '" << text << "' is not UTF-8";
    }
    if (points->find(U'\uFFFD') != std::u32string::npos) {
        return testing::AssertionFailure() << what << " '" << text << "' holds U+FFFD";
    }
    return testing::AssertionSuccess();
}

// The signs with which glibc's locales mark an hour, minutes or seconds, in the scripts that
// have them: Chinese, Japanese, Korean and Tibetan.
const std::u32string HourMinuteSecondSigns =
    U"\u6642\u65f6\u9ede\u70b9\u5206\u79d2\uc2dc\ubd84\ucd08\u0f40\u0f66\u0f62";

testing::AssertionResult SeparatorOnly(const std::string& separator)
{
    const std::u32string points = CodePoints(separator).value_or(U"");
    const auto isSign = [](char32_t point) {
        return HourMinuteSecondSigns.find(point) != std::u32string::npos ||
               (point < 0x80 && std::isalnum(static_cast<int>(point)));
    };
    if (points.empty() || std::any_of(points.begin(), points.end(), isSign)) {
        return testing::AssertionFailure()
               << "the separator '" << separator << "' holds an hour, minute or second sign";
    }
    return testing::AssertionSuccess();
}

// A stamp read as hour, separator, minutes, the same separator, seconds, and a designator after a
// space. Read by hand: std::regex would cost more compile time than the whole test suite.
struct StampParts {
    std::string Hour;
    std::string Separator;
    std::string Minutes;
    std::string Seconds;
    std::optional<std::string> Designator;
};

std::optional<StampParts> ReadStamp(std::string_view stamp)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // The run from the front of what is left on whose every character wanted holds.
    const auto take = [&stamp](auto wanted) {
        const auto end = std::find_if_not(stamp.begin(), stamp.end(), wanted);
        const std::string run(stamp.begin(), end);
        stamp.remove_prefix(run.size());
        return run;
    };
    StampParts parts;
    parts.Hour = take(isDigit);
    parts.Separator = take([&isDigit](char c) { return !isDigit(c); });
    parts.Minutes = take(isDigit);
    if (!stamp.starts_with(parts.Separator)) {
        return std::nullopt;
    }
    stamp.remove_prefix(parts.Separator.size());
    parts.Seconds = take(isDigit);
    if (stamp.starts_with(' ') && stamp.size() > 1) {
        parts.Designator = std::string(stamp.substr(1));
    } else if (!stamp.empty()) {
        return std::nullopt;
    }
    if (parts.Hour.empty() || parts.Hour.size() > 2 || parts.Separator.empty() ||
        parts.Minutes.size() != 2 || parts.Seconds.size() != 2) {
        return std::nullopt;
    }
    return parts;
}

TEST(EveryInstalledLocale, WritesTheStampAsHourSeparatorMinutesSeparatorSeconds)
{
    const std::vector<std::string> locales = InstalledLocales();
    ASSERT_GT(locales.size(), 2u) << "locale -a lists no locale but C and POSIX";
    for (const std::string& locale : locales) {
        const std::string stamp = StampOf(locale);
        const std::optional<StampParts> parts = ReadStamp(stamp);
        if (!parts) {
            ADD_FAILURE() << locale << " writes '" << stamp << "'";
            continue;
        }
        EXPECT_TRUE(parts->Hour == "22" || parts->Hour == "10") << locale << ": " << stamp;
        EXPECT_EQ(parts->Minutes, "10") << locale << ": " << stamp;
        EXPECT_EQ(parts->Seconds, "06") << locale << ": " << stamp;
        EXPECT_TRUE(SeparatorOnly(parts->Separator)) << locale << ": " << stamp;
        EXPECT_TRUE(ReadableText(locale + "'s stamp", stamp));
        EXPECT_EQ(parts->Hour == "10", parts->Designator.has_value()) << locale << ": " << stamp;
    }
}

TEST(EveryInstalledLocale, HasOneReadableDecimalSeparator)
{
    for (const std::string& locale : InstalledLocales()) {
        const std::string separator = ReadDecimalSeparator(locale.c_str());
        EXPECT_TRUE(ReadableText(locale + "'s decimal separator", separator));
        EXPECT_EQ(CodePoints(separator).value_or(U"").size(), 1u) << locale << ": " << separator;
    }
}

// The locale's name without its codeset: ko_KR for ko_KR.euckr, de_DE@euro for
// de_DE.iso885915@euro.
std::string WithoutCodeset(const std::string& locale)
{
    const size_t dot = locale.find('.');
    if (dot == std::string::npos) {
        return locale;
    }
    const size_t at = locale.find('@', dot);
    return locale.substr(0, dot) + (at == std::string::npos ? "" : locale.substr(at));
}

// The twin's text, where the legacy codeset can hold it, must be what the legacy locale gives.
// Where it cannot (a narrow no-break space in ISO-8859-1, say), the locale's data holds a
// substitute.
void ExpectSameText(const char* what, const std::string& legacyText, const std::string& twinText,
                    const std::string& legacyCodeset, const std::string& pair)
{
    if (ConvertCodeset(twinText, "UTF-8", legacyCodeset.c_str())) {
        EXPECT_EQ(legacyText, twinText) << what << " of " << pair;
    }
}

TEST(EveryInstalledLocale, InALegacyCodesetReadsAsItsUtf8Twin)
{
    std::map<std::string, std::string> utf8Twins;
    std::vector<std::string> legacy;
    for (const std::string& locale : InstalledLocales()) {
        if (CodesetOf(locale) == "UTF-8") {
            utf8Twins[WithoutCodeset(locale)] = locale;
        } else {
            legacy.push_back(locale);
        }
    }
    int compared = 0;
    for (const std::string& locale : legacy) {
        const auto twin = utf8Twins.find(WithoutCodeset(locale));
        if (twin == utf8Twins.end()) {
            continue;
        }
        ++compared;
        const std::string pair = locale + " and " + twin->second;
        const std::string codeset = CodesetOf(locale);
        const TimeFormat format = ReadTimeFormat(locale.c_str());
        const TimeFormat twinFormat = ReadTimeFormat(twin->second.c_str());
        EXPECT_EQ(format.TwelveHourClock, twinFormat.TwelveHourClock) << pair;
        EXPECT_EQ(format.LeadingZeroHour, twinFormat.LeadingZeroHour) << pair;
        ExpectSameText("the separator", format.Separator, twinFormat.Separator, codeset, pair);
        ExpectSameText("the morning designator", format.MorningDesignator,
                       twinFormat.MorningDesignator, codeset, pair);
        ExpectSameText("the afternoon designator", format.AfternoonDesignator,
                       twinFormat.AfternoonDesignator, codeset, pair);
        ExpectSameText("the decimal separator", ReadDecimalSeparator(locale.c_str()),
                       ReadDecimalSeparator(twin->second.c_str()), codeset, pair);
    }
    EXPECT_GT(compared, 0) << "locale -a lists no legacy locale with a UTF-8 twin";
}

} // namespace
