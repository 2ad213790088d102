/*
 * Checks how weapons change hands and how pooled effects come and go. A key for a weapon is sent
 * to the server, and the switch happens when its echo arrives, so several tests withhold the echo
 * to look at the time in between. Further tests change the arms by game mode, by a pick-up, by
 * another set or by the hook on the map. Switching and Effects are two names for the same fixture
 * and serve only to group the tests.
 */
#include "battle/effects/effect.h"
#include "battle/input/input_manager.h"
#include "battle/pools/pooling_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input_feed.h"
#include "foundation/helpers/test_weapons.h"
#include "foundation/options/game_optione.h"
#include "journeys/weapons/weapon_journey.h"

namespace corvane {
namespace {

using enum EGameModeType;
using server::LoadoutSlot;
using Switching = WeaponJourney;
using Effects = WeaponJourney;

TEST_F(Switching, TheHighestKeyIsSentAndOnlyItsEchoSwitches) {
    EnterRange();
    standIn.udp.ClearLog();
    standIn.udp.Withhold(Command::Input_ACK);
    // Left down while key 3 is pressed, so two weapon keys compete; the single message must carry
    // the 3, which draws the knife.
    InputFeed::SetKey(Key::Digit2, true);
    Press(Key::Digit3);
    Run(1);
    EXPECT_EQ(standIn.udp.Count(Command::Input), 1u);
    EXPECT_EQ(held().OriginName, "M4A1");

    standIn.udp.Release(Command::Input_ACK);
    Step(2);
    // Fire is held right after the echo, while the new weapon is still being drawn, so nothing may
    // be sent.
    Hold(Key::MouseLeft, 0.4f);
    EXPECT_EQ(standIn.udp.Count(Command::Fire), 0u);
    EXPECT_EQ(held().OriginName, "M9");
    EXPECT_EQ(me().RightHand->GetComponentsInChildren<Weapon>(), std::vector<Weapon*>{held().Third});
}

TEST_F(Switching, TheLastKeySentIsRememberedForOneSecondFromItsOwnPress) {
    EnterRange();
    standIn.udp.Withhold(Command::Input_ACK);
    Press(Key::Digit3);
    EXPECT_EQ(me().Inven->currentKey(), KeyEvent::Weapon3);
    Run(0.6f);
    Press(Key::Digit2);
    Run(0.6f);
    // 1.2 seconds after key 3 but 0.6 after key 2. Had the second press not started its own
    // second, the key would be forgotten by now. Another 0.5 makes 1.1 and clears it.
    EXPECT_EQ(me().Inven->currentKey(), KeyEvent::Weapon2);
    Run(0.5f);
    EXPECT_EQ(me().Inven->currentKey(), KeyEvent::Forward);
}

TEST_F(Switching, TheSniperModeAllowsOnlyTheRifleAndTheKnife) {
    Arm(robin(), LoadoutSlot::Main, "AWP");
    EnterRange(MODETYPE_SNIPER);
    for (const Key barred : {Key::Digit2, Key::Digit4, Key::Digit5, Key::Digit6})
        Draw(barred);
    EXPECT_EQ(held().OriginName, "AWP");
    Draw(Key::Digit3);
    EXPECT_EQ(held().OriginName, "M9");
}

TEST_F(Switching, ThePickUpItemTakesADeadEnemysPrimaryWeaponForOneLife) {
    robin().webItems.push_back({.item_code = 1018, .item_timeleft = 30});
    Arm(foe.account(), LoadoutSlot::Main, "AK74");
    EnterRange();
    // The foe holds his pistol when he dies, so the AK74 gained below proves that the primary
    // weapon is taken and not the one in his hand.
    foe.SendToBattle(Command::Input, KeyMessage{foe.id(), static_cast<int>(KeyEvent::Weapon2), true});
    Place(foe, OnRange(0, 3));
    Run(1);
    Kill(mate, foe.id());
    Run(1.5f);
    me().SetPosition(CharacterOf(foe).RightHand->position());
    bool& hasItem = me().Status.Current.IsWeaponSupport;
    // Checks that the web item set the flag, and switches it off in the same step to show that the
    // key does nothing without it.
    EXPECT_TRUE(std::exchange(hasItem, false));
    Draw(Key::F);
    EXPECT_EQ(held().OriginName, "M4A1");

    hasItem = true;
    Draw(Key::F);
    EXPECT_EQ(held().OriginName, "AK74");
    EXPECT_EQ(Rounds(), std::pair(30, 90));
    EXPECT_FALSE(CharacterOf(foe).heldWeapon());
    EXPECT_TRUE(mate.battle.Has(Command::NG_GAME_PROTOCOL_ALL_AROUND_ACK));

    Run(3);
    EXPECT_EQ(HeldBy(foe).OriginName, "AK74");
    // The foe is alive again by now. The mate gets the weapon, but the foe must not lose his.
    mate.SendToBattle(Command::NG_GAME_PROTOCOL_ALL_AROUND_REQ, U8(ALLAROUND_PACKET_ID::PickUp), mate.id(), foe.id(),
                      "AK74");
    Run(1);
    EXPECT_EQ(HeldBy(mate).OriginName, "AK74");
    EXPECT_TRUE(CharacterOf(foe).heldWeapon());

    Kill(foe, me().Id);
    // Long enough to die and return; the new life starts with the player's own weapon.
    Run(5.5f);
    EXPECT_EQ(held().OriginName, "M4A1");
}

TEST_F(Switching, AHookOnTheMapArmsEveryCharacterInsteadOfTheRoom) {
    corvane::Test::W = std::vector<std::string>{"AK74", ""};
    // Clears the hook when the test ends, also after an early exit. It is global, so later tests
    // would otherwise get these arms too.
    const std::unique_ptr<void, void (*)(void*)> unhook{&corvane::Test::W, [](void*) { corvane::Test::W.reset(); }};
    EnterRange();
    EXPECT_EQ(held().OriginName, "AK74");
    EXPECT_EQ(HeldBy(foe).OriginName, "AK74");
}

TEST_F(Switching, AnotherSetIsDrawnWithFullRoundsAtTheNextLife) {
    // Index 1 is set B, so the choice of D below must be replaced by the later choice of B.
    robin().loadouts.at(1).iware[LoadoutSlot::Main] = robin().AddItem("A1115").iasn;
    EnterRange();
    me().Inven->ChangeType(Inventory::TypeValue::D);
    me().Inven->ChangeType(Inventory::TypeValue::B);
    Press(Key::MouseLeft);
    // Choosing a set leaves the weapon in hand alone; it changes with the next press of key 1.
    EXPECT_EQ(LastShot().weapon, "M4A1");
    AwaitReady();
    Draw(Key::Digit1);
    Press(Key::MouseLeft);
    EXPECT_EQ(LastShot().weapon, "MP5");

    Kill(foe, me().Id);
    Run(5.5f);
    EXPECT_EQ(held().OriginName, "MP5");
    // One round was fired before the death, so a full 30 shows that the set was filled anew.
    EXPECT_EQ(Rounds(), std::pair(30, 120));
}

TEST_F(Switching, TrainingNeverRunsOutOfRoundsOrGrenades) {
    StartTraining();
    MoveToRange();
    Hold(Key::MouseLeft, 0.5f);
    AwaitReady();
    Draw(Key::R);
    // The magazine is full again and the reserve still 90; in a battle the same reload would take
    // its rounds from the reserve.
    EXPECT_EQ(Rounds(), std::pair(30, 90));
    Draw(Key::Digit4);
    // One throw more than a set holds, and still 2 are left.
    for (int grenade = 0; grenade < 3; ++grenade) {
        Press(Key::MouseLeft);
        AwaitReady();
    }
    EXPECT_EQ(Heard("grenade_throw"), 3);
    EXPECT_EQ(held().CurrentMagazine, 2);
}

TEST_F(Effects, ReturnToThePoolWhenTheirSoundIsOverOrUnknown) {
    EnterRange();
    // Empties the pool's running sounds first, so that the object made below is the one expected
    // back in the loop.
    IngameEffect::EffectOff("Sound2D");
    Game_Optione::instance().RadioSundValue.Set(0.25f);
    const Effect* call = Effect::Create("Sound2D", "FIREINTHEHOLE_MAN", nullptr, 0, Effect::SoundType::Radio);
    const AudioSource& source = *call->GetComponent<AudioSource>();
    EXPECT_EQ(source.volume(), 0.25f);
    Run(source.clip()->length() - 0.1f);
    EXPECT_TRUE(call->object().active());
    Run(0.2f);

    for (int use = 0; use < 3; ++use) {
        // An unknown name has no length to wait for, yet the same object must be free again two
        // steps later. The old clip must not sound again, and the radio volume of 0.25 must not
        // stick.
        EXPECT_EQ(Effect::Create("Sound2D", "no such sound"), call);
        Step(2);
    }
    EXPECT_EQ(Heard("fireinthehole_man"), 1);
    EXPECT_EQ(source.volume(), 1);
}

TEST_F(Effects, LoopUntilRemovedAndFadeUnlessSwitchedOff) {
    EnterRange();
    Effect* beeps = Effect::Create("SoundC4", "bombtimer1");
    Effect* fading = Effect::Create("Smoke");
    Effect::Create("Smoke");
    Run(6);
    EXPECT_GT(Heard("bombtimer1"), 2);
    beeps->Remove();
    // The sound stops at once, while smoke that is removed fades: it still runs after 4 seconds
    // and is gone after 5. EffectOff skips the fade.
    EXPECT_EQ(Running("SoundC4"), 0u);

    fading->Remove();
    Run(4);
    EXPECT_EQ(Running("Smoke"), 2u);
    Run(1);
    EXPECT_EQ(Running("Smoke"), 1u);
    IngameEffect::EffectOff("Smoke");
    EXPECT_EQ(Running("Smoke"), 0u);
}

} // namespace
} // namespace corvane
