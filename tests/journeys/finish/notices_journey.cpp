/*
 * Checks what lies in front in the lobby and on the terms screen, and what is left when it goes.
 * Escape closes the notice or popup in front and leaves the one under it for the next press, and a
 * terms address that cannot be browsed to is shown in a notice instead. Account data, preferences
 * and settings are put in place before the screens that read them are waited for.
 */
#include "engine/core/settings.h"
#include "engine/core/strings.h"
#include "engine/platform/preferences.h"
#include "server/features/events/daily_mission.h"
#include "server/features/events/event_rewards.h"
#include "support/lobby_journey.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

constexpr int kNoticeTitle = 18;
constexpr int kMissionUnfinished = 1996;

TEST_F(LobbyJourney, TheBackKeyClosesANoticeBeforeThePageUnderIt) {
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

TEST_F(LobbyJourney, TheBackKeyClosesThePopupInFrontBeforeTheOneItOpenedFrom) {
    // With both preferences gone the event popup opens by itself on entering the lobby; values
    // kept from an earlier run could hold it back, and the Wait below would then fail.
    Preferences::Delete("EventItemOpenCheck");
    Preferences::Delete("EventItemOpenDate");
    EnterLobby();
    Wait("Popup_Event");
    Run(0.5f);
    Tap("buyButton0");
    Wait("Popup_Info");
    Run(0.5f);

    Press(Key::Escape);
    Run(0.5f);
    EXPECT_FALSE(IsOpen("Popup_Info"));
    EXPECT_TRUE(IsOpen("Popup_Event"));

    Press(Key::Escape);
    Run(0.5f);
    EXPECT_FALSE(IsOpen("Popup_Event"));
    EXPECT_TRUE(IsOpen("Lobby_MainUI"));
}

TEST_F(Journey, TheTermsGiveTheirAddressWhereNoBrowserOpens) {
    // An address without a host, which no browser is handed.
    Settings::OverrideOrExit(std::array{std::string{"terms_url=http:///terms.txt"}});
    Wait("TeamsOfServiceUI");
    Tap("termsButton");
    Run(0.3f);
    ASSERT_TRUE(IsOpen("TextUI"));
    EXPECT_THAT(Join(TextsIn("TextUI"), " | "), testing::HasSubstr("http:///terms.txt"));
    Shot("terms-without-browser");
    // The path names the notice's own button, and the terms page must still be open behind it.
    Tap("TextUI/okButton");
    EXPECT_TRUE(IsOpen("TeamsOfServiceUI"));
}

} // namespace
} // namespace corvane
