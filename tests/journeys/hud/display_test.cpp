/*
 * Plays short battles with puppets as the other players and reads the HUD back through its
 * widgets: texts, sprite names, colours, fill amounts and what is shown. Most tests set up the
 * account or the options first, enter the range or a room, cause kills, hits or server messages,
 * and let the client catch up before looking. That order matters, since loadouts and stored
 * options are expected to act from the moment the battle is loaded. The same tests cover what the
 * HUD takes from the player: the cursor, the view and the trigger while a panel is open, and the
 * way out to the lobby or the result.
 */
#include "battle/camera/player_camera.h"
#include "battle/movement/player_sit.h"
#include "battle/protocol/in_game_send.h"
#include "battle_scene/hud/in_game_ui.h"
#include "battle_scene/hud/mini_score_ui.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/widgets.h"
#include "foundation/options/game_optione.h"
#include "foundation/records/user_info.h"
#include "foundation/windows/option_ui.h"
#include "journeys/weapons/weapon_journey.h"

namespace corvane {
namespace {

using enum EGameModeType;
using server::LoadoutSlot;
using testing::ElementsAre;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

class Hud : public WeaponJourney {
protected:
    static std::string SpriteOf(std::string_view name) { return Shown<Image>(name).sprite()->name(); }
    // Reads a number drawn as images, taking the last character of each sprite's name as its
    // digit. Leading zeros stay, so three kills on a counter of three images read \"003\".
    static std::string Digits(std::string_view name) {
        std::string digits;
        for (const Image* digit : Shown(name).GetComponentsInChildren<Image>())
            digits += digit->sprite()->name().back();
        return digits;
    }
    // Aims once and then fires single shots until the puppet is dead. An empty magazine ends the
    // loop too, so missed shots cannot hang the test, but the puppet may then still be alive.
    void ShootDead(Puppet& puppet, std::string_view bone = "Bip01 Pelvis") {
        AimAt(puppet, bone);
        while (HpOf(puppet) > 0 && held().CurrentMagazine > 0) {
            Press(Key::MouseLeft);
            Run(0.12f);
        }
        CatchUp();
    }
};

TEST_F(Hud, ThreeQuickKillsFillTheFeedRaiseTheMarksAndTopTheBoard) {
    Puppet third{standIn, "Third"};
    StartOnlineBattle({.mode = MODETYPE_SINGLE}, {&foe, &mate, &third});
    MoveToRange();
    // Enough for one hit to kill, so that the three kills follow quickly enough to count as a
    // streak.
    held()._Data.Damage = 500;
    Place(foe, OnRange(-2, 6));
    Place(mate, OnRange(0, 6));
    Place(third, OnRange(2, 6));

    ShootDead(third);
    EXPECT_FALSE(IsShown("killMarkUI"));
    ShootDead(foe);
    EXPECT_EQ(SpriteOf("killMarkUI"), "Kill_Doublekill");
    ShootDead(mate);
    EXPECT_EQ(SpriteOf("killMarkUI"), "Kill_Multikill");
    EXPECT_EQ(std::pair(Heard("doublekill"), Heard("multikill")), std::pair(1, 1));
    // Killer and victim in turn, the oldest kill first.
    EXPECT_THAT(TextsIn("killLogUI"), ElementsAre("Robin", "Third", "Robin", "Foe", "Robin", "Mate"));
    EXPECT_EQ(Digits("uiKillCnt"), "003");
    Shot("kills");

    Press(Key::Tab);
    // Name, kills and deaths for each row. The three victims are level, and stand as Foe, Mate,
    // Third although Third died first.
    EXPECT_THAT(TextsIn("scoreItems"),
                ElementsAre("Robin", "3", "0", "Foe", "0", "1", "Mate", "0", "1", "Third", "0", "1"));
    EXPECT_TRUE(IsShown("row0/mineObj") && IsShown("row1/deadObj") && !IsShown("row0/deadObj"));
    Shot("board");
    // With Foe gone three players are left, in row0 to row2, so row3 must disappear. The six
    // seconds also outlast the kill mark, the feed and the deaths on the board.
    LeaveBattle(foe);
    Run(6);
    EXPECT_FALSE(IsShown("killMarkUI") || IsShown("kill0") || IsShown("row3") || IsShown("deadObj"));
    Press(Key::Tab);
    EXPECT_FALSE(IsShown("scoreUI"));

    Run(3);
    Place(mate, OnRange(0, 6));
    ShootDead(mate, "Bip01 Head");
    EXPECT_EQ(SpriteOf("killMarkUI"), "Kill_Head") << "the streak is over";
}

TEST_F(Hud, AHitShowsItsSideDeathCountsDownAndASetChosenMeanwhileIsHeld) {
    // Arm changes the first set, so the starter set is copied beforehand. The exchange below puts
    // that copy back into the first set and hands the AK74 set it replaces to the second: A holds
    // the M4A1 and B the AK74.
    const auto starterSet = robin().loadouts.at(0).iware;
    Arm(robin(), LoadoutSlot::Main, "AK74");
    robin().loadouts.at(1).iware = std::exchange(robin().loadouts.at(0).iware, starterSet);
    EnterRange();
    ASSERT_EQ(held().OriginName, "M4A1");
    Place(foe, OnRange(-10, 0));
    // A hit of 60 leaves 40 health, which the bar shows as 0.4 once it has drained.
    Shoot(foe, me().Id, 60);
    RunUntil([] { return IsShown("marker6"); }, 0.2f);
    EXPECT_TRUE(IsOpen("AttackedUI"));
    EXPECT_EQ(TextOf("Hp"), "40");
    Shot("hit");
    Run(1.5f);
    EXPECT_FLOAT_EQ(Shown<Image>("hpBar").fillAmount(), 0.4f);
    EXPECT_FALSE(IsOpen("AttackedUI") || IsShown("marker6") || IsShown("weaponSetObj"));

    // So few frames leave the bar draining at the respawn.
    Kill(foe, me().Id);
    frameLength = 0.2f;
    Run(2.4f);
    EXPECT_TRUE(IsShown("deathFilterUI"));
    EXPECT_EQ(TextOf("secondsLeft"), "3");
    Shot("dead");
    Press(Key::B);
    Shot("sets");
    // Set C is not taken and the name stays at A. Set B is taken, which locks the cursor again,
    // but its AK74 is in hand only after the respawn.
    Tap("setC");
    EXPECT_EQ(TextOf("uiWeaponSet"), "A");
    Tap("setB");
    EXPECT_TRUE(Input::isCursorLocked());

    RunUntil([] { return me().Status.IsAlive(); });
    Run(2);
    EXPECT_EQ(held().OriginName, "AK74");
    EXPECT_EQ(TextOf("name0"), "AK74");
    EXPECT_EQ(Shown<Image>("hpBar").fillAmount(), 1);
    EXPECT_FALSE(IsShown("deathFilterUI") || IsOpen("ResponUI") || IsShown("weaponSetObj"));
}

TEST_F(Hud, TheCrosshairNamesAnEnemyAndTheCountWarnsOfAnEmptyMagazine) {
    EnterRange();
    Place(foe, OnRange(-3, 8));
    Place(mate, OnRange(3, 8));
    // Looks for the name among the text meshes in the world, as it is not a widget of the HUD.
    const auto isFoeNamed = [] {
        return std::ranges::count(World::FindComponents<TextMesh>(), "Foe", &TextMesh::text) > 0;
    };
    AimAt(foe, "Bip01 Pelvis");
    EXPECT_EQ(Shown<Image>("AimTop").color(), kRed);
    EXPECT_TRUE(isFoeNamed());
    AimAt(mate, "Bip01 Pelvis");
    EXPECT_EQ(Shown<Image>("AimTop").color(), kGreen);
    EXPECT_FALSE(isFoeNamed());

    // Aims away from both puppets, to take the crosshair's resting place before the shots spread
    // it.
    AimAt(OnRange(0, 5, 10));
    const float rest = Shown("AimTop").localPosition().y;
    // A reference to the live widget, so the conditions below see each new count. They match the
    // start of the text: \"0 / \" is not met by \"10 / \", which starts with a 1.
    const Text& count = Shown<Text>("rounds0");
    driver.SetKey(Key::MouseLeft, true);
    RunUntil([&] { return count.text().starts_with("16 / "); });
    EXPECT_EQ(count.color(), kWhite);
    EXPECT_GT(Shown("AimTop").localPosition().y, rest);
    // The warning colour starts at exactly 15 rounds: 16 is still white, and red is kept for none.
    RunUntil([&] { return count.text().starts_with("15 / "); });
    EXPECT_EQ(count.color().ToHex(), "#FF8020FF");
    RunUntil([&] { return count.text().starts_with("0 / "); });
    EXPECT_EQ(count.color(), kRed);
}

TEST_F(Hud, MarkersCloseInOnATargetAndARifleHasItsOwnSight) {
    robin().webItems.push_back({.item_code = 1018, .item_timeleft = 30});
    Arm(robin(), LoadoutSlot::Main, "M4A1 SCOPE");
    EnterRange();
    Place(foe, OnRange(-3, 8));
    AimAt(foe, "Bip01 Pelvis");
    // Gives the corners time to close in from where they start.
    Run(0.3f);
    EXPECT_THAT(Shown("corner0").localPosition().x, testing::AllOf(testing::Ge(-10), testing::Lt(-8)));
    Shot("target");
    Press(Key::MouseRight);
    EXPECT_TRUE(IsShown("ScopeUIs/M4A1") && !IsShown("sniperScope"));
    Shot("sight");
    Press(Key::MouseRight);

    // The first argument is the one who kills. Foe falls out of reach, so there is nothing to pick
    // up until the player is moved to the hand that held the gun.
    Kill(mate, foe.id());
    Run(1.5f);
    EXPECT_FALSE(IsShown("pickupBtn"));
    me().SetPosition(CharacterOf(foe).RightHand->position());
    CatchUp();
    EXPECT_TRUE(IsShown("pickupBtn"));
}

TEST_F(Hud, AnUnknownSetFromTheServerCountsAsTheFirst) {
    OpenRoom({}, {&foe});
    // An index far beyond the sets there are, written to both the account and the room's record of
    // the member before the battle loads. The first set must then be held, and be the only one
    // marked as used.
    robin().selectedLoadout = 200;
    MyRoom().room_userdata.Find(MyAccount().id)->character_type = 200;
    LoadBattle({&foe});
    CatchUp();
    EXPECT_EQ(TextOf("name0"), "M4A1");
    EXPECT_THAT(InGameSend::useType, ElementsAre(true, false, false, false));
}

TEST_F(Hud, TheEventPanelSellsGrenadesAndShowsTheirCooldown) {
    EnterRange(MODETYPE_EVENT);
    EXPECT_FALSE(IsShown("tab0"));
    EXPECT_EQ(TextOf("uiPoint"), "700");
    EXPECT_TRUE(IsShown("grenade1/purchaseObj") && IsShown("grenade2/purchaseObj") && !IsShown("grenade3/purchaseObj"));
    Shot("event");
    // The glow pulses, so it is awaited at both ends, fully out and then fully lit.
    RunUntil([] { return Shown<Image>("glow").alpha() == 0; }, 1.1f);
    RunUntil([] { return Shown<Image>("glow").alpha() == 1; }, 0.6f);
    // The first press buys the grenade for 300 of the 700 points; with it bought, the same key
    // draws it below. The 400 points left bring up no further offer.
    Press(Key::Digit2);
    EXPECT_EQ(TextOf("uiPoint"), "400");
    EXPECT_FALSE(IsShown("purchaseObj") || IsShown("grenade1/noneObj"));

    Draw(Key::Digit2);
    Throw();
    EXPECT_EQ(TextOf("grenade1/coolTimeTxt"), "3.0");
    Run(1);
    Shot("event-cooldown");
    // 3.1 seconds since the throw, just past the cooldown of 3.
    Run(2.1f);
    EXPECT_FALSE(IsShown("coolTimeObj"));
}

TEST_F(Hud, TheSniperModeShowsTwoTabsAScopeAndTheRoundsWinner) {
    Arm(robin(), LoadoutSlot::Main, "AWP");
    EnterRange(MODETYPE_SNIPER);
    EXPECT_TRUE(IsShown("tab0") && IsShown("tab2") && !IsShown("tab1") && !IsShown("tab3"));
    Press(Key::MouseRight);
    EXPECT_TRUE(IsShown("sniperScope") && !IsShown("AimTop"));
    Shot("scope");
    Press(Key::MouseRight);
    EXPECT_TRUE(!IsShown("sniperScope") && IsShown("AimTop"));

    // Foe kills both players of the other side, which ends the round: no respawn is offered, and
    // blue has one win.
    Kill(foe, mate.id());
    Kill(foe, me().Id);
    RunUntil([] { return IsShown("blueWon"); });
    EXPECT_FALSE(IsOpen("ResponUI") || IsShown("redWon"));
    EXPECT_EQ(Digits("blueWinCount") + Digits("redWinCount"), "001000");
    // The board gives each side its own block of rows, one from row0 and the other from row8.
    EXPECT_THAT(TextsIn("row0"), ElementsAre("Foe", "2", "0", "0"));
    EXPECT_THAT(TextsIn("row8"), ElementsAre("Robin", "0", "1", "0"));
    Shot("round-end");
    RunUntil([] { return !IsShown("blueWon"); });
    EXPECT_FALSE(IsShown("scoreUI"));
}

TEST_F(Hud, AKillLeavesTheClockAloneAndOnlyALargeDriftIsCorrected) {
    EnterRange();
    Run(10);
    standIn.udp.Ignore(Command::NG_PLAY_LATENCY_REQ);
    const float before = InGameUI::current()->miniScoreUI->RemainTime;
    Kill(foe, mate.id());
    CatchUp();
    EXPECT_EQ(Digits("blueWinCount"), "005");
    EXPECT_NEAR(InGameUI::current()->miniScoreUI->RemainTime, before, 1);

    standIn.udp.Push(Command::NG_PLAY_LATENCY_ACK, 126.9f);
    CatchUp();
    EXPECT_EQ(TextOf("uiTime"), "2:05");
    // The clock shows 2:05, that is 125 seconds, so 121 is a drift of between four and five
    // seconds and is left alone. The value before it was taken over.
    standIn.udp.Push(Command::NG_PLAY_LATENCY_ACK, 121.f);
    CatchUp();
    EXPECT_EQ(TextOf("uiTime"), "2:05");
    EXPECT_THAT(TextOf("uiLatency"), testing::EndsWith("ms"));

    standIn.tcp.Push(QV_ENTIREMSG_NOTICE, std::string("The servers close in five minutes."));
    // Comes while the first notice is still up, and must not replace it.
    standIn.tcp.Push(QV_ENTIREMSG_NOTICE, std::string("Dropped"));
    CatchUp();
    EXPECT_EQ(TextOf("noticeTr/noticeText"), "The servers close in five minutes.");
}

TEST_F(Hud, OnlyALongerFlashReplacesTheWhiteout) {
    EnterRange();
    InGameUI::current()->FlashBang(5);
    Run(2);
    // Three of the five seconds are left, so a flash of two changes nothing. Had it replaced the
    // first, the whiteout would have ended at four seconds and be fading at the check after five.
    InGameUI::current()->FlashBang(2);
    Run(3);
    EXPECT_EQ(Shown<Image>("flashUI").alpha(), 1);
    // The fade takes a little over two seconds, so 1.1 seconds into it about half is left.
    Run(1.1f);
    EXPECT_NEAR(Shown<Image>("flashUI").alpha(), 0.5f, 0.05f);
    // During the fade no full whiteout is left to outlast, so even one second starts it anew. The
    // screen is clear 2.3 seconds after that second ends.
    InGameUI::current()->FlashBang(1);
    Run(1);
    EXPECT_EQ(Shown<Image>("flashUI").alpha(), 1);
    Run(2.3f);
    EXPECT_FALSE(IsShown("flashUI"));
}

TEST_F(Hud, TheOptionPanelHoldsTheViewAndItsChangesActAtOnce) {
    EnterRange();
    // Turns by the same mouse movement each time, so results compare directly. DeltaAngle keeps
    // the difference right where the heading wraps round.
    const auto turn = [this] {
        const float before = me().object().eulerAngles().y;
        driver.MoveMouse({100, 0});
        Step();
        return DeltaAngle(before, me().object().eulerAngles().y);
    };
    // Ten taps take the slider to its end, from wherever it stood. The panel is left open, so the
    // caller has to close it before the view turns again.
    const auto slide = [this](std::string_view button) {
        Press(Key::Escape);
        Tap("settingsButton");
        for (int step = 0; step < 10; ++step)
            Tap(button);
    };
    slide("CameraSensitivity/minusButton");
    EXPECT_FALSE(Input::isCursorLocked());
    EXPECT_EQ(turn(), 0);
    Tap("SittingModeTabs/choice1");
    Shot("options");
    Tap("closeOptionsButton");
    const float slowest = turn();
    slide("CameraSensitivity/plusButton");
    Tap("closeOptionsButton");
    EXPECT_GT(slowest, 0);
    // From one end of the slider to the other the same movement turns eight times as far.
    EXPECT_NEAR(turn(), 8 * slowest, 0.01f);
    EXPECT_EQ(Game_Optione::instance().CameraSensitivifyValue(), 1);
    EXPECT_EQ(standIn.udp.Count(Command::Fire), 0u) << "clicks into the panel";

    // A single press, with the crouch checked half a second later: the mode chosen in the panel
    // keeps the character down without the key being held.
    Press(Key::Control);
    Run(0.5f);
    EXPECT_TRUE(me()._PlayerSit->IsSit);
}

TEST_F(Hud, StoredOptionsActBeforeThePanelIsMadeAndItsFirstOpeningShowsThem) {
    Game_Optione& options = Game_Optione::instance();
    // Stored before the battle is entered, so whatever acts on them cannot have come from the
    // panel.
    options.SniperScopeSensitivityValue.Set(0.53f);
    options.SniperScopeModeValue.Set(1);
    options.SittingValue.Set(1);
    EnterRange();
    OptionUI& panel = *InGameUI::current()->optionUI;
    EXPECT_FALSE(panel.module || panel.exitPopup) << "nothing has opened them";
    EXPECT_FLOAT_EQ(Camera::main()->GetComponent<PlayerCamera>()->ScreenSpeedZoom, 4.5f) << "0.53 snaps to 0.5";
    // The snapped value is also written back to the option, which is why the slider reads 50 and
    // not 53 when it is first shown.
    EXPECT_FLOAT_EQ(options.SniperScopeSensitivityValue(), 0.5f);
    EXPECT_EQ(panel.rect().property("scopeMode").AsInt(), 1) << "the sniper scope's reticle";

    Press(Key::Escape);
    EXPECT_TRUE(IsShown("exitPopup") && !Input::isCursorLocked());
    Tap("settingsButton");
    EXPECT_EQ(TextOf("SnipertSensitivity/sliderText"), "50");
    EXPECT_TRUE(IsShown("scopePicture1") && !IsShown("scopePicture0"));
    EXPECT_TRUE(Shown<Button>("SittingModeTabs/choice1").selected());
    Tap("ScopeModeTabs/choice0");
    EXPECT_EQ(panel.rect().property("scopeMode").AsInt(), 0);
    EXPECT_EQ(options.SniperScopeModeValue(), 0);
    Tap("closeOptionsButton");
    EXPECT_TRUE(Input::isCursorLocked());
}

TEST_F(Hud, EscapeAndConfirmLeaveTheBattleOnceAndTakeTheHudAlong) {
    EnterRange();
    Press(Key::Escape);
    Shot("leave");
    // Backspace turns the question down and gives the cursor back to the game.
    Press(Key::Backspace);
    EXPECT_TRUE(!IsShown("exitPopup") && Input::isCursorLocked());

    // Clears the log so that the first commands in it are those of leaving.
    standIn.tcp.ClearLog();
    Press(Key::Escape);
    Press(Key::Enter);
    EXPECT_FALSE(InGameUI::current());
    WaitForLobby();
    EXPECT_EQ(standIn.udp.Count(Command::EXIT_DURINGPLAY_REQ), 1u);
    std::vector<CommandId> sent = standIn.tcp.commands();
    // Keeps the first two, as the lobby may send more of its own. Were fewer sent, resize would
    // pad the list and the comparison would fail.
    sent.resize(2);
    EXPECT_THAT(sent, ElementsAre(326, 336));
    EXPECT_THAT(standIn.tcp.Bodies(326), ElementsAre(Bytes(41, 0)));
    EXPECT_EQ(server::RoomOf(standIn.clientPlayer()), nullptr);
    EXPECT_TRUE(IsOpen("Lobby_MainUI") && !IsOpen("InGameUI") && !Input::isCursorLocked());
}

TEST_F(Hud, ABattleWhoseServerNeverNamedTheOwnCharacterCanStillBeLeft) {
    EnterRange();
    // Leaves the client as it is when no character has been named its own; leaving must not depend
    // on one.
    Character::Player = nullptr;
    Press(Key::Escape);
    Press(Key::Enter);
    WaitForLobby();
    EXPECT_TRUE(IsOpen("Lobby_MainUI") && !IsOpen("InGameUI"));
}

TEST_F(Hud, ATeamsResultNamesTheWinnerAndHonoursTheBestOfEachSide) {
    // The condition is low enough for the single kill below to end the match.
    StartOnlineBattle({.mode = MODETYPE_TEAMSLAYER, .condition = 5}, {&foe, &mate});
    Kill(mate, foe.id());
    Wait("ResultUI");
    EXPECT_TRUE(IsShown("winTitle") && !IsShown("cashLine") && !Input::isCursorLocked());
    EXPECT_EQ(TextOf("ResultUI/row8/uiName"), "Mate");
    // place0 and place4 are the first marks of the two sides. With one player a side or one
    // scorer, the next mark of each stays hidden.
    EXPECT_TRUE(IsShown("place0") && !IsShown("place1") && IsShown("place4") && !IsShown("place5"));
    Press(Key::Escape);
    EXPECT_FALSE(IsShown("exitPopup"));
    Shot("result-team");
}

TEST_F(Hud, AFullRoomHasARowForEverybody) {
    OpenRoom({.mode = MODETYPE_SINGLE, .condition = 1});
    // A deque keeps its elements where they are as it grows, so references to earlier puppets stay
    // valid.
    std::deque<Puppet> others;
    while (others.size() < kMaxRoomMembers - 1) {
        // The name is built before the puppet is added, so the numbers start at 1000 and the
        // fifteenth puppet is Wanderer1014. With Robin in row0, that one stands in row15.
        Puppet& other = others.emplace_back(standIn, "Wanderer" + std::to_string(1000 + others.size()));
        EnterRoom(other, serverRoom().id);
        GetReady(other);
    }
    LoadBattle();
    std::ranges::for_each(others, FinishLoading);
    AwaitStart();
    Press(Key::Tab);
    EXPECT_EQ(TextOf("scoreUI/row15/uiName"), "Wanderer1014");
    Shot("board-full");

    // One kill ends the match and lifts Wanderer1014 from the last row to the first. The others
    // move down by one, which leaves Wanderer1013 last; the victim, Wanderer1000, does not drop to
    // the end for its death.
    Kill(others.back(), others.front().id());
    Wait("ResultUI");
    EXPECT_EQ(TextOf("ResultUI/row0/uiName"), "Wanderer1014");
    EXPECT_EQ(TextOf("ResultUI/row15/uiName"), "Wanderer1013");
    Shot("result-full");
}

} // namespace
} // namespace corvane
