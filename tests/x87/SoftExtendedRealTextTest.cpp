// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

// ParseNumber's software conversion against its x87 one (the C library's strtold), bit for bit
// and message for message, live on more than a million texts a run wherever there is an x87; and
// FactorText's two ways of writing a value.
#include "Answers.h"
#include "Cases.h"

#include <clocale>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using u64 = std::uint64_t;

// Counts the texts each suite reads, so that a generator gone wrong (all refused, say) shows.
struct Tally {
    int Accepted = 0;
    int Refused = 0;
};

testing::AssertionResult ReadAlike(const std::string& text, const std::string& separator,
                                   Tally& tally)
{
    const std::string onX87 = ReadingOnX87(text, separator);
    const std::string inSoftware = ReadingInSoftware(text, separator);
    ++(onX87.starts_with("refused") ? tally.Refused : tally.Accepted);
    if (onX87 == inSoftware) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "'" << text << "' with separator '" << separator
                                       << "': x87 " << onX87 << ", software " << inSoftware;
}

TEST(SoftExtendedRealText, ReadsRandomTextsAsTheX87Does)
{
    std::mt19937_64 random(4932);
    Tally tally;
    for (int i = 0; i < 700'000; ++i) {
        const char* separator = Separators[i % 3];
        ASSERT_TRUE(ReadAlike(RandomText(random, separator), separator, tally));
    }
    EXPECT_GT(tally.Accepted, 400'000);
    EXPECT_GT(tally.Refused, 40'000);
}

TEST(SoftExtendedRealText, RoundsHalfwayCasesAsTheX87Does)
{
    std::mt19937_64 random(6464);
    Tally tally;
    const int rounds[] = {100'000, 300, 150};
    for (int kind = 0; kind < 3; ++kind) {
        for (int i = 0; i < rounds[kind]; ++i) {
            const auto [significand, exponent] = RandomHalfway(random, kind, i);
            const HalfwayTexts halfway = HalfwayCase(significand, exponent);
            for (const std::string& text : halfway.Texts) {
                ASSERT_TRUE(ReadAlike(text, halfway.Separator, tally));
            }
        }
    }
    EXPECT_GT(tally.Refused, 0);
}

TEST(SoftExtendedRealText, TreatsTheGrammarsEdgesAsTheX87Does)
{
    Tally tally;
    for (const std::string& text : GrammarEdgeTexts()) {
        for (const char* separator : Separators) {
            EXPECT_TRUE(ReadAlike(text, separator, tally));
        }
    }
}

// FactorText's two ways of writing a value with 15 significant digits: MPFR's "%.15Rg" and
// std::to_chars on the x87's long double.
TEST(SoftExtendedRealText, WritesFactorsAsTheX87Does)
{
    std::mt19937_64 random(15);
    for (const SoftExtendedReal value : FactorValues(random, 25'000)) {
        ASSERT_EQ(FactorInSoftware(value), FactorOnX87(value)) << BitsOf(value);
    }
}

// The program runs in the user's locale, whose decimal separator may be a comma; the x87's texts
// stay with a full stop.
TEST(SoftExtendedRealText, KeepsTheFullStopInACommaLocale)
{
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "it_IT.UTF-8"), nullptr);
    const std::string text = FactorInSoftware(SoftExtendedReal::Scaled(5, -1));
    Tally tally;
    const bool readAlike = ReadAlike("2,5", ",", tally) && ReadAlike("2.5", ".", tally) &&
                           ReadAlike("2.5", ",", tally);
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(text, "2.5");
    EXPECT_TRUE(readAlike);
}

} // namespace
