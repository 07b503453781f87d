// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "LocaleText.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

struct ConversionCase {
    std::string text;
    const char* from;
    const char* to;
    // std::nullopt stands for a conversion that must fail, which differs from the empty string
    // that empty text gives.
    std::optional<std::string> expected;
};

class ConvertCodesetGives : public testing::TestWithParam<ConversionCase> {};

TEST_P(ConvertCodesetGives, TheTextOrNothing)
{
    const ConversionCase& c = GetParam();
    EXPECT_EQ(ConvertCodeset(c.text, c.from, c.to), c.expected) << c.from << " to " << c.to;
}

// Two characters of two bytes each. They serve both as input to the converter and as the raw bytes
// expected from the Korean locale.
const std::string MorningInEucKr = "\xbf\xc0\xc0\xfc";

INSTANTIATE_TEST_SUITE_P(
    Conversions, ConvertCodesetGives,
    testing::Values(ConversionCase{MorningInEucKr, "EUC-KR", "UTF-8", "\uc624\uc804"},
                    ConversionCase{"\xe9", "ISO-8859-1", "UTF-8", "\u00e9"},
                    ConversionCase{"\u6642", "UTF-8", "UTF-8", "\u6642"},
                    ConversionCase{"", "EUC-KR", "UTF-8", ""},
                    // More than one pass of the converter's buffer.
                    ConversionCase{std::string(600, '\xe9'), "ISO-8859-1", "UTF-8",
                                   [] {
                                       std::string twice;
                                       // Each input byte 0xe9 becomes two bytes in UTF-8, so 600
                                       // bytes grow to 1200. The loop is needed because the string
                                       // constructor can repeat only a single char.
                                       for (int i = 0; i < 600; ++i) {
                                           twice += "\u00e9";
                                       }
                                       return twice;
                                   }()},
                    // A stateful codeset's text ends back in ASCII.
                    ConversionCase{"\u6642", "UTF-8", "ISO-2022-JP", "\x1b$B;~\x1b(B"},
                    // Bytes that are not text in the codeset named, cut short, or no such codeset.
                    ConversionCase{"\xff", "UTF-8", "UTF-8", std::nullopt},
                    ConversionCase{"\xbf", "EUC-KR", "UTF-8", std::nullopt},
                    ConversionCase{"a", "NO-SUCH-CODESET", "UTF-8", std::nullopt}));

TEST(LocaleString, DecodesFromTheCodesetOfTheLocale)
{
    // The locale is opened for LC_TIME, so its codeset is asked for with _NL_TIME_CODESET below;
    // CODESET belongs to LC_CTYPE.
    const LocaleHandle korean = OpenLocale(LC_TIME_MASK, "ko_KR.euckr");
    // An assertion that ends the test, since the calls below need a real locale handle.
    ASSERT_NE(korean, nullptr) << "ko_KR.euckr is not installed";
    // Shows that the locale's own data is in EUC-KR, so that the next check can pass only if
    // LocaleString converts it.
    EXPECT_EQ(nl_langinfo_l(AM_STR, korean.get()), MorningInEucKr);
    EXPECT_EQ(LocaleString(korean.get(), AM_STR, _NL_TIME_CODESET), "\uc624\uc804");
}

} // namespace
