/*
 * Plays the daily mission page from the lobby through to the server's record, once with a finished
 * mission and once with an unfinished one. Both tests plant the day's mission in the player's
 * server data before EnterLobby and then compare what the screen shows, what the account holds and
 * which claim requests went out. The second test also pushes a hand-made mission notice and sends
 * a claim past the button, so that the client's own checks and the server's refusal are covered
 * apart.
 */
#include "engine/ui/widgets.h"
#include "events/event_page/lobby_event_page_ui.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/top_bar/lobby_top_ui.h"
#include "network/send.h"
#include "server/features/events/daily_mission.h"
#include "server/features/events/event_rewards.h"
#include "support/bytes.h"
#include "support/lobby_journey.h"

namespace corvane {
namespace {

constexpr std::string_view kRewardWeapon = "A1113";

class Mission : public LobbyJourney {
protected:
    void SetMission(std::int32_t mission, std::int32_t progress) {
        robin().data.Get<server::DailyMission>() = {
            .day = server::DayKey(standIn.server().utcToday()), .mission = mission, .progress = progress};
    }

    void OpenMission() {
        Tap("eventButton");
        Wait("Lobby_EventPageUI");
        Tap("dailyMissionTab");
        Run(0.3f);
    }

    // Searches by item code because the serial of a rewarded weapon is not known beforehand. Null
    // means that none is held.
    static const QV_ITEM* Held(std::string_view code) {
        for (const auto& [serial, item] : MyAccount().qv_item) {
            if (item.itemcode == code)
                return &item;
        }
        return nullptr;
    }
};

TEST_F(Mission, ACompletedMissionLightsTheTopBarAndItsClaimGivesAWholeWeapon) {
    // Progress 12 runs past the mission's target of 10, so the 100% expected below also shows that
    // the percentage is capped and does not read 120%.
    SetMission(0, 12);
    EnterLobby();
    EXPECT_TRUE(IsShown("missionNoticeObj"));
    EXPECT_FALSE(IsOpen("Popup_LoadingUI"));
    // Rules out a weapon held from the start, so that the one found after the claim can only be
    // the reward.
    ASSERT_EQ(Held(kRewardWeapon), nullptr);

    Tap("eventButton");
    Wait("Lobby_EventPageUI");
    EXPECT_TRUE(IsShown("missionClearNoticeObj"));
    Tap("dailyMissionTab");
    Run(0.3f);
    Shot("daily-mission");
    // Opening the tab is enough to put out both notices, though the reward is still unclaimed.
    EXPECT_FALSE(IsShown("missionClearNoticeObj"));
    EXPECT_FALSE(IsShown("missionNoticeObj"));
    EXPECT_TRUE(IsShown("dailyMissionPage"));
    EXPECT_EQ(TextOf("missionLine"), "Take down 10 enemies");
    EXPECT_EQ(TextOf("rewardLine"), "SCAR-H 7d");
    EXPECT_EQ(TextOf("percentText"), "100%");
    EXPECT_TRUE(IsShown("missionClearObj"));
    EXPECT_TRUE(Shown<Button>("missionCompleteBtn").interactable());

    Tap("missionCompleteBtn");
    Run(0.3f);
    Shot("daily-mission-reward");
    PacketReader claim(standIn.tcp.Last(QV_DAILYMISSION_REWARD_REQ).body());
    EXPECT_EQ(claim.Read<std::int32_t>(), Lobby_EventPageUI::Get_Day());
    EXPECT_EQ(TextOf("itemText"), "SCAR-H");
    const QV_ITEM* weapon = Held(kRewardWeapon);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->duration, 10000);
    EXPECT_EQ(weapon->timeleft, 7);
    EXPECT_FALSE(UIManager::FindUI<LobbyTopUI>()->missionNoticeCheck);
    Tap("Popup_RewardResultMessageUI/okButton");
    EXPECT_TRUE(IsShown("missionCompleteObj"));
    EXPECT_FALSE(IsShown("missionClearObj"));
    EXPECT_FALSE(Shown<Button>("missionCompleteBtn").interactable());
    EXPECT_TRUE(robin().data.Get<server::DailyMission>().rewarded);
}

TEST_F(Mission, AnUnfinishedMissionShowsItsProgressAndCannotBeClaimed) {
    SetMission(1, 3);
    EnterLobby();
    EXPECT_FALSE(IsShown("missionNoticeObj"));
    OpenMission();
    EXPECT_EQ(TextOf("missionLine"), "Win 5 battles");
    EXPECT_EQ(TextOf("rewardLine"), "Repair Coupon");
    // Three wins of five make 60%, and the slider has to agree with a fill of 0.6.
    EXPECT_EQ(TextOf("percentText"), "60%");
    EXPECT_FLOAT_EQ(Shown<Image>("percentSlider2").fillAmount(), 0.6f);
    EXPECT_FALSE(IsShown("missionClearObj"));
    Tap("missionCompleteBtn");
    EXPECT_TRUE(ShowsMessage(18, 1996));
    Tap("okButton");
    // The button answered with a message of its own, and nothing was sent.
    EXPECT_EQ(standIn.tcp.Count(QV_DAILYMISSION_REWARD_REQ), 0u);

    // A day without a reward forgets the last one's name and picture.
    standIn.tcp.Push(QV_DAILYMISSION_INFO_ACK, false, true, I32(3), I32(0), I32(0), U8(0), I32(1));
    Step(2);
    EXPECT_EQ(TextOf("rewardLine"), "No reward today");
    EXPECT_FALSE(IsShown("rewardItemImage"));
    Tap("missionCompleteBtn");
    EXPECT_TRUE(ShowsMessage(18, 1886));
    Tap("okButton");
    EXPECT_EQ(standIn.tcp.Count(QV_DAILYMISSION_REWARD_REQ), 0u);

    // A claim that reaches the server anyway is refused.
    SendToGameServer(QV_DAILYMISSION_REWARD_REQ, Lobby_EventPageUI::Get_Day());
    Run(0.2f);
    // 1887 is neither of the two messages that the button gave above, so it cannot be left over
    // from the client's own checks.
    EXPECT_TRUE(ShowsMessage(18, 1887));
}

} // namespace
} // namespace corvane
