/*
 * Brings up the daily mission's unfinished notice over the event page and checks that one press of
 * Escape takes away the notice alone, and the next one the page.
 */
#include "server/features/events/daily_mission.h"
#include "server/features/events/event_rewards.h"
#include "support/lobby_journey.h"

namespace corvane {
namespace {

constexpr int kNoticeTitle = 18;
constexpr int kMissionUnfinished = 1996;

TEST_F(LobbyJourney, TheBackKeyClosesANoticeBeforeThePageUnderIt) {
    // Set before the lobby is entered: today's mission with no progress, so that the claim below
    // is answered with the notice.
    robin().data.Get<server::DailyMission>() = {
        .day = server::DayKey(standIn.server().utcToday()), .mission = 1, .progress = 0};
    EnterLobby();
    Tap("eventButton");
    Wait("Lobby_EventPageUI");
    Tap("dailyMissionTab");
    Run(0.3f);
    Shot("daily-mission-at-nothing");
    Tap("missionCompleteBtn");
    ASSERT_TRUE(ShowsMessage(kNoticeTitle, kMissionUnfinished));

    Press(Key::Escape);
    Run(0.5f);
    EXPECT_FALSE(IsOpen("TextUI"));
    EXPECT_TRUE(IsOpen("Lobby_EventPageUI"));

    Press(Key::Escape);
    Run(0.5f);
    EXPECT_FALSE(IsOpen("Lobby_EventPageUI"));
    EXPECT_TRUE(IsOpen("Lobby_MainUI"));
}

} // namespace
} // namespace corvane
