// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "RegionalSettings.h"

#include "TimePrinters.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>

namespace {

// The two comma cases pass only where those locales are installed: a missing one reads as ".",
// which the point cases cannot tell from a real answer.
TEST(ReadDecimalSeparator, FollowsTheNamedLocale)
{
    EXPECT_EQ(ReadDecimalSeparator("it_IT.UTF-8"), ",");
    EXPECT_EQ(ReadDecimalSeparator("de_DE.UTF-8"), ",");
    EXPECT_EQ(ReadDecimalSeparator("en_US.UTF-8"), ".");
    EXPECT_EQ(ReadDecimalSeparator("C"), ".");
}

TEST(ReadDecimalSeparator, FallsBackToAPointWhenTheLocaleIsMissing)
{
    EXPECT_EQ(ReadDecimalSeparator("xx_NOWHERE.UTF-8"), ".");
}

// Sets environment variables for one test and puts them back after it.
class EnvironmentFixture : public testing::Test {
protected:
    void TearDown() override
    {
        // An empty optional marks a variable that was unset before the test, so it is removed
        // again rather than left as an empty string.
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

    // A null value unsets the variable.
    void Set(const std::string& name, const char* value)
    {
        // Only the first change of a name is recorded. A test that sets LC_ALL to it_IT and then
        // en_US would otherwise get it_IT back as the original.
        if (saved_.count(name) == 0) {
            const char* previous = std::getenv(name.c_str());
            // Copied into a string, since a later setenv or unsetenv may invalidate the pointer
            // getenv returned.
            saved_[name] = previous ? std::optional<std::string>(previous) : std::nullopt;
        }
        if (value) {
            setenv(name.c_str(), value, 1);
        } else {
            unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

using ReadRegionalSettingsFrom = EnvironmentFixture;

TEST_F(ReadRegionalSettingsFrom, TheLocaleTheEnvironmentNames)
{
    Set("LC_ALL", "it_IT.UTF-8");
    const RegionalSettings italian = ReadRegionalSettings();
    EXPECT_EQ(italian.DecimalSeparator, ",");
    EXPECT_EQ(italian.Time, ReadTimeFormat("it_IT.UTF-8"));
    EXPECT_FALSE(italian.Time.TwelveHourClock);
    // The second read must see this change, so settings kept from the first call would fail below.
    Set("LC_ALL", "en_US.UTF-8");
    const RegionalSettings american = ReadRegionalSettings();
    EXPECT_EQ(american.DecimalSeparator, ".");
    EXPECT_EQ(american.Time, ReadTimeFormat("en_US.UTF-8"));
    EXPECT_TRUE(american.Time.TwelveHourClock);
}

// The time and the numbers decode from the codeset of the locale each comes from, not from that of
// the character type's locale, here ISO-8859-1.
TEST_F(ReadRegionalSettingsFrom, EachCategorysOwnLocaleAndCodeset)
{
    // LC_ALL overrides every category's own variable, so it has to go before the three below
    // count; LANG serves only the categories left unset.
    Set("LC_ALL", nullptr);
    Set("LANG", "C");
    Set("LC_CTYPE", "en_US");
    Set("LC_TIME", "ko_KR.euckr");
    Set("LC_NUMERIC", "ps_AF.UTF-8");
    const RegionalSettings mixed = ReadRegionalSettings();
    // The text comes out as UTF-8 whatever the source codeset, so the EUC-KR locale must match its
    // UTF-8 twin.
    EXPECT_EQ(mixed.Time, ReadTimeFormat("ko_KR.UTF-8"));
    EXPECT_EQ(mixed.Time.MorningDesignator, "\uc624\uc804");
    // In UTF-8 this separator is the two bytes D9 AB; decoded as ISO-8859-1 they would become two
    // characters.
    EXPECT_EQ(mixed.DecimalSeparator, "\u066b");
}

} // namespace
