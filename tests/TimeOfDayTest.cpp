// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "TimeOfDay.h"

#include "TimeOfDayText.h"
#include "TimePrinters.h"
#include "WallClock.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// Sets TZ for one test and puts the previous value back.
class TimeZoneForTest {
public:
    explicit TimeZoneForTest(const char* zone)
    {
        if (const char* current = std::getenv("TZ")) {
            previous_ = current;
        }
        Apply(zone);
    }

    ~TimeZoneForTest() { Apply(previous_ ? previous_->c_str() : nullptr); }

    TimeZoneForTest(const TimeZoneForTest&) = delete;
    TimeZoneForTest& operator=(const TimeZoneForTest&) = delete;

private:
    static void Apply(const char* zone)
    {
        if (zone) {
            setenv("TZ", zone, 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

    std::optional<std::string> previous_;
};

struct LocalTimeCase {
    const char* zone;
    system_clock::time_point instant;
    TimeOfDay expected;
};

class LocalTimeOfDayAt : public testing::TestWithParam<LocalTimeCase> {};

TEST_P(LocalTimeOfDayAt, TheInstantInTheZone)
{
    const LocalTimeCase& c = GetParam();
    const TimeZoneForTest zone(c.zone);
    EXPECT_EQ(LocalTimeOfDay(c.instant), c.expected) << c.zone;
}

INSTANTIATE_TEST_SUITE_P(
    FractionsDropped, LocalTimeOfDayAt,
    testing::Values(
        LocalTimeCase{"UTC", sys_days{2024y / March / 15} + 9h + 5min + 3s + 999ms, {9, 5, 3}},
        // Before 1970 the count of seconds is negative; the fraction still goes, not the
        // second.
        LocalTimeCase{
            "UTC", sys_days{1969y / December / 31} + 23h + 59min + 59s + 500ms, {23, 59, 59}},
        // POSIX zone strings need no time zone database: one hour east of UTC.
        LocalTimeCase{"CET-1", sys_days{2024y / January / 15} + 23h + 30min, {0, 30, 0}}));

TEST(WallClock, GivesTheInstantTheWindowShows)
{
    const TimeZoneForTest zone("UTC");
    const WallClock clock = [] { return sys_days{2024y / March / 15} + 21h + 5min + 3s + 999ms; };
    EXPECT_EQ(TimeOfDayText(LocalTimeOfDay(clock()), TimeFormat{}), "9:05:03 pm");
}

} // namespace
