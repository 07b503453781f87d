// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "RegionalSettings.h"

#include "TimePrinters.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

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

TEST(ReadRegionalSettings, ReadsTheLocaleTheEnvironmentNames)
{
    const char* saved = std::getenv("LC_ALL");
    const std::string previous = saved ? saved : "";
    setenv("LC_ALL", "it_IT.UTF-8", 1);
    const RegionalSettings italian = ReadRegionalSettings();
    EXPECT_EQ(italian.DecimalSeparator, ",");
    EXPECT_EQ(italian.Time, ReadTimeFormat("it_IT.UTF-8"));
    EXPECT_FALSE(italian.Time.TwelveHourClock);
    setenv("LC_ALL", "en_US.UTF-8", 1);
    const RegionalSettings american = ReadRegionalSettings();
    EXPECT_EQ(american.DecimalSeparator, ".");
    EXPECT_EQ(american.Time, ReadTimeFormat("en_US.UTF-8"));
    EXPECT_TRUE(american.Time.TwelveHourClock);
    if (saved) {
        setenv("LC_ALL", previous.c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
}

} // namespace
