/*
 * Plays two one-on-one battles to their end, first against a scripted foe and then against a
 * second client process. Both go from the start of the battle through the kills to the result
 * screen and back to the room. They compare what the player reads there with the commands sent and
 * the balances kept on either side.
 */
#include "battle/character/character.h"
#include "battle/input/input_manager.h"
#include "battle/weapons/weapon.h"
#include "battle_scene/ingame.h"
#include "foundation/records/user_info.h"
#include "journeys/weapons/weapon_journey.h"
#include "support/drive_process.h"

namespace corvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Duel = WeaponJourney;

TEST_F(Duel, FiveToNilPaysNinetyPointsAndAHundredAndFortySp) {
    robin().sp = 1000;
    StartOnlineBattle({.mode = EGameModeType::MODETYPE_SINGLE, .condition = 5}, {&foe});
    EXPECT_EQ(TextOf("uiCondition"), "5 KILL");
    MoveToRange();
    held()._Data.Damage = 500;
    // The foe comes back after each kill, so every round waits until he has health again and is no
    // longer invincible. With the damage set to 500, a single press has to bring him to zero.
    for (int kill = 0; kill < 5; ++kill) {
        HurryUntil([&] { return HpOf(foe) > 0 && !CharacterOf(foe).Status.Current.Invincibility; });
        Run(0.3f);
        Place(foe, OnRange(0, 5));
        AimAt(foe, "Bip01 Pelvis");
        Press(Key::MouseLeft);
        RunUntil([&] { return HpOf(foe) == 0; }, 1);
    }
    Wait("ResultUI");
    EXPECT_TRUE(IsShown("noneTitle"));
    EXPECT_THAT(TextsIn("ResultUI/scoreItems"), ElementsAre("Robin", "5", "0", "Foe", "0", "5"));
    EXPECT_EQ(TextOf("ResultUI/uiPoint") + " " + TextOf("uiSP"), "90 140");
    Shot("result-duel");

    standIn.tcp.ClearLog();
    Tap("exitButton");
    WaitForLobby();
    Wait("Lobby_EnterRoomUI");
    std::vector<CommandId> sent = standIn.tcp.commands();
    // Pads a shorter log with zeros, so that too few commands show up as a mismatch in the
    // comparison below.
    sent.resize(5);
    EXPECT_THAT(sent, ElementsAre(318, 24022, 336, 334, 15087));
    EXPECT_EQ(standIn.tcp.Bodies(318).front(), (Bytes{0, 0, 1, 0}));
    // The 1000 set at the start and the 140 earned, on the server and in the client's account
    // alike.
    EXPECT_EQ(robin().sp, 1140);
    EXPECT_EQ(MyAccount().salary, 1140);
}

TEST_F(Duel, ANewPlayerInASecondClientLosesAndBothReturnToTheRoom) {
    OpenRoom({.mode = EGameModeType::MODETYPE_SINGLE, .condition = 1});
    // The callback keeps this client stepping while the other process is being driven.
    DriveProcess rival({"account=rival"}, [this] { Step(); });
    StartWithRival(rival);

    // The rival stays where his own client has put him.
    Character& target = *battle().TeamInfo.at(eTEAMFLAG::INDIVIDUAL).back();
    ASSERT_EQ(target.Nickname, "Rival");
    me().SetPosition(target.object().position() + target.object().forward() * 2.f);
    for (int shot = 0; shot < 30 && target.Status.IsAlive(); ++shot) {
        AimAt(target.Head->position());
        Press(Key::MouseLeft);
        // The rival's client needs frames of its own to take the hit.
        rival.Do({"run 0.2"});
    }
    rival.Do({"wait ResultUI"});
    EXPECT_THAT(rival.Texts(), testing::IsSupersetOf({"Robin", "Rival", "30", "50"}));
    Wait("ResultUI");
    EXPECT_THAT(TextsIn("ResultUI/scoreItems"), ElementsAre("Robin", "1", "0", "Rival", "0", "1"));

    Tap("exitButton");
    rival.Do({"tap exitButton", "wait Lobby_EnterRoomUI 30", "run 0.5"});
    Wait("Lobby_EnterRoomUI");
    EXPECT_THAT(TextsIn("Lobby_EnterRoomUI"), Contains("Rival"));
    EXPECT_THAT(rival.Texts(), Contains("Robin"));
    EXPECT_EQ(rival.Ask("dump")["warnings"].items().size(), 0u);
    EXPECT_EQ(rival.Finish(), 0);
}

} // namespace
} // namespace corvane
