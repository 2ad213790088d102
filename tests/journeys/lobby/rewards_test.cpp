/*
 * Checks the popups for promotions, supply keys and other rewards. The first test runs them as a
 * sequence in a hosted room, where pushed 615 packets raise the rank and okButton leads on to what
 * is waiting. The others call the popups' Init functions directly and read the resulting texts,
 * titles and backgrounds.
 */
#include "engine/ui/widgets.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/rank_name.h"
#include "lobby/rewards/popup_rank_up_ui.h"
#include "lobby/rewards/popup_reward_result_message_ui.h"
#include "lobby/room/lobby_enter_room_ui.h"
#include "support/bare_game.h"
#include "support/room_journey.h"

namespace corvane {
namespace {

using Rewards = RoomJourney;

TEST_F(Rewards, APromotionAndKeysAreShownOneAfterTheOther) {
    robin().rank = 9;
    robin().mainCharacter()->exp = 11'117;
    HostRoom();
    auto& room = *UIManager::FindUI<Lobby_EnterRoomUI>();

    standIn.tcp.Push(615, I32(10), U8(0));
    Step();
    // The keys arrive while the rank popup is open, so they have to wait until its okButton is
    // tapped.
    room.ResultSetting_SupplyKey(2);
    Shot("rank-up");
    EXPECT_EQ(TextOf("beforeText"), "Sergeant V");
    EXPECT_EQ(TextOf("afterText"), "Staff Sergeant I");
    EXPECT_FALSE(IsOpen("Popup_SupplyKeyAcquisition"));

    Tap("Popup_RankUPUI/okButton");
    Shot("supply-keys");
    EXPECT_EQ(TextOf("itemName"), "Supply key x2");
    // Two promotions arrive while the key popup is up and must not cover it. Once it is closed,
    // the rank popup shows the latest, rank 12, without a stop at 11.
    standIn.tcp.Push(615, I32(11), U8(0));
    standIn.tcp.Push(615, I32(12), U8(0));
    Step();
    EXPECT_FALSE(IsOpen("Popup_RankUPUI"));
    Tap("Popup_SupplyKeyAcquisition/okButton");
    EXPECT_EQ(TextOf("rankText"), "Staff Sergeant III");
    // This one arrives with the rank popup already open and changes its text in place, so a single
    // okButton closes everything.
    standIn.tcp.Push(615, I32(13), U8(0));
    Step();
    EXPECT_EQ(TextOf("rankText"), "Staff Sergeant IV");
    Tap("Popup_RankUPUI/okButton");
    EXPECT_FALSE(IsOpen("Popup_RankUPUI") || IsOpen("Popup_SupplyKeyAcquisition"));

    LeaveRoom();
    Press(Key::Escape);
    Run(0.5f);
    EXPECT_EQ(TextOf("rankName"), "Staff Sergeant IV");
    EXPECT_EQ(TextOf("TextExp"), "11,117 / 17,121");
}

TEST_F(Rewards, EachSourceHasItsOwnWordsAndBackground) {
    UseFixtures("Prizes");
    EnterLobby();
    auto& popup = *UIManager::EnsureOpen<Popup_RewardResultMessageUI>();
    // Titles and backgrounds are separate child objects, so the choice is checked by looking for
    // the named one being visible.
    const auto shows = [&](std::string_view name, const std::string& title, const std::string& background) {
        EXPECT_EQ(Shown<Text>("itemText").text(), name);
        EXPECT_TRUE(IsShown("title/" + title)) << name;
        EXPECT_TRUE(IsShown("ItemBG/" + background)) << name;
    };
    const QV_ITEM rifle{.itemcode = "A1111"};
    const QV_WEBITEM_DATA rare{.item_code = 1017};

    popup.Init(rifle, 30);
    Shot("reward");
    shows("<color=#ffffff>AK74 30d</color>", "supplyBoxTitle", "unique");
    // A term of 30 is shown as days, but 15,000 is shown as one piece.
    popup.Init(rifle, 15'000);
    shows("<color=#ffffff>AK74 1 pc</color>", "supplyBoxTitle", "plain");
    popup.Init_WebItem(rare, 1, true);
    shows("<color=#ffffff>Extra Loadouts(1)</color>", "supplyBoxTitle", "normal");
    // With the flag false the text is the item's description and the 7 does not appear; with true
    // it is the name with the count. The background changes along with it.
    popup.Init_WebItem(rare, 7, false);
    shows("<color=#ffffff>Two more loadouts </color>", "supplyBoxTitle", "rare");

    popup.Init_BattlePassReward("MP5", "A submachine gun");
    shows("A submachine gun", "plainTitle", "rare");
    popup.Init("MP5", 7u);
    shows("<color=#ffffff>MP5 7d</color>", "plainTitle", "plain");
    EXPECT_EQ(Shown<Image>("itemImage").sprite(), Sprite::Load("Images/Shop/Weapon/MP5"));

    // Ranks 4 and 5 lie on either side of the change from plain names to numbered ones.
    for (const auto& [rank, name] : {std::pair{0, "Recruit"}, {4, "Corporal"}, {5, "Sergeant I"}, {74, "General V"}})
        EXPECT_EQ(RankName(rank), name);
}

TEST_F(Rewards, APromotionThatNamesNoRankKeepsTheLastLowRankName) {
    EnterLobby();
    auto& popup = *UIManager::EnsureOpen<Popup_RankUPUI>();
    popup.Init(2, 3);
    popup.Init(9, 10);
    // The first call leaves rank 3 in rankText and the second leaves rank 10 in afterText. A
    // promotion to 0 must overwrite neither.
    popup.Init(3, 0);
    EXPECT_EQ(TextOf("rankText"), RankName(3));
    EXPECT_EQ(TextOf("afterText"), RankName(10));
}

} // namespace
} // namespace corvane
