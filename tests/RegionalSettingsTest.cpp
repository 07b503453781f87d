#include "RegionalSettings.h"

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
    EXPECT_EQ(ReadRegionalSettings().DecimalSeparator, ",");
    setenv("LC_ALL", "en_US.UTF-8", 1);
    EXPECT_EQ(ReadRegionalSettings().DecimalSeparator, ".");
    if (saved) {
        setenv("LC_ALL", previous.c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
}

} // namespace
