/*
 * Checks the two date keys the event page derives from one instant: 20:00 UTC on 31 December is
 * already 03:00 on 1 January in Bangkok, so only the month key moves on.
 */
#include "engine/core/clock.h"
#include "events/event_page/lobby_event_page_ui.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace corvane {
namespace {

using namespace std::chrono;

TEST(EventDates, TheMissionClaimsTheUtcDayAndTheAttendanceTheLocalMonth) {
    Time::InjectDate(sys_days{2025y / December / 31} + 20h);
    setenv("TZ", "Asia/Bangkok", 1);
    tzset();
    EXPECT_EQ(Lobby_EventPageUI::Get_Day(), 20251231);
    EXPECT_EQ(Lobby_EventPageUI::Get_Month(), 202601);
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(Lobby_EventPageUI::Get_Month(), 202512);
}

} // namespace
} // namespace corvane
