/*
 * Fires the guns, the knife and the assisted fire on the range and checks what is sent, heard and
 * seen and who loses health. A press shows its flash and sound at once and sends a ShotMessage;
 * damage and blood follow when the server answers. LastShot looks at the message as it left this
 * client, HpOf at the result after the answer, and foe.battle at what the other player received.
 * Options and weapons are set before the press they should affect, and AwaitReady lets the current
 * action finish before the next one. The last test repeats the cycle for the weapon table.
 */
#include "battle/camera/player_camera.h"
#include "battle/input/input_manager.h"
#include "battle/weapons/auto_fire.h"
#include "battle/weapons/gun_dual.h"
#include "battle/weapons/sniper.h"
#include "engine/core/clock.h"
#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "foundation/options/game_optione.h"
#include "foundation/tables/csv_manager.h"
#include "journeys/weapons/weapon_journey.h"

namespace corvane {
namespace {

using server::LoadoutSlot;
using testing::AllOf;
using testing::Ge;
using testing::Le;
using Shooting = WeaponJourney;

float FieldOfView() {
    return Camera::main()->fieldOfView();
}

TEST_F(Shooting, AHeadShotCountsOnlyOnceTheServerHasAnswered) {
    EnterRange();
    Place(foe, OnRange(0, 8));
    AimAt(foe, "Bip01 Head");
    standIn.udp.Withhold(Command::Fire_ACK);
    Press(Key::MouseLeft);
    CatchUp();
    ASSERT_EQ(LastShot().rays.size(), 1u);
    EXPECT_EQ(LastShot().weapon, "M4A1");
    // The request carries the damage, while the answer that the foe receives below has the points
    // left in the same field: 100 - 32 = 68.
    EXPECT_EQ(LastShot().rays[0].damage, 32);
    EXPECT_TRUE(LastShot().rays[0].isHead);
    EXPECT_EQ(HpOf(foe), 100);
    EXPECT_EQ(Running("spps_body_impact"), 0u);
    EXPECT_EQ(Running("MuzzleFlash_1st"), 1u);
    EXPECT_EQ(Heard("shot_M4A1"), 1);

    standIn.udp.Release(Command::Fire_ACK);
    CatchUp();
    EXPECT_EQ(HpOf(foe), 68);
    EXPECT_EQ(Running("spps_body_impact"), 1u);
    Packet seenByFoe = foe.battle.Expect(Command::Fire_ACK);
    EXPECT_EQ(ShotMessage::Read(seenByFoe)->rays.at(0).damage, 68);
    EXPECT_EQ(me().Status.Profile.HitHeadBody, 1);
}

TEST_F(Shooting, TeamMatesAndTheProtectedAreMissedAndTheDeadBleed) {
    EnterRange();
    // Fires one shot at a bone and returns the damage of its ray. The hitbox check makes sure that
    // the ray did meet the body, so that a -1 comes from the rules and not from bad aim.
    const auto damageTo = [&](Puppet& target, std::string_view bone) {
        AimAt(target, bone);
        Press(Key::MouseLeft);
        Run(0.5f);
        EXPECT_THAT(LastShot().rays.at(0).hitboxName, testing::StartsWith("Bip01"));
        return LastShot().rays.at(0).damage;
    };
    Place(mate, OnRange(2, 5));
    Place(foe, OnRange(-2, 5));
    EXPECT_EQ(damageTo(mate, "Bip01 Pelvis"), -1);
    EXPECT_EQ(damageTo(foe, "Bip01 L Calf"), 10);
    CharacterOf(foe).Status.Current.ProtectUpper = 50;
    EXPECT_EQ(damageTo(foe, "Bip01 Pelvis"), 11);
    CharacterOf(foe).Status.Current.Invincibility = true;
    EXPECT_EQ(damageTo(foe, "Bip01 Pelvis"), -1);
    CharacterOf(foe).Status.Current.Invincibility = false;
    CharacterOf(foe).Status.Current.HP = 0;
    // A dead body gives 0 and not -1: the shot counts as a hit but takes nothing.
    EXPECT_EQ(damageTo(foe, "Bip01 Pelvis"), 0);
    // The three hits are the calf, the protected pelvis and the dead body; the two results of -1
    // don't count. The calf is missing from HitHeadBody, which leaves 2.
    EXPECT_EQ(me().Status.Profile.HitAll, 3);
    EXPECT_EQ(me().Status.Profile.HitHeadBody, 2);
}

TEST_F(Shooting, AnEmptiedMagazineReloadsByItself) {
    EnterRange();
    InputFeed::SetKey(Key::MouseLeft, true);
    const double start = Time::now();
    RunUntil([] { return held().CurrentMagazine == 0; });
    InputFeed::SetKey(Key::MouseLeft, false);
    // 720 rounds a minute, each on the next whole frame.
    EXPECT_THAT(Time::now() - start, AllOf(Ge(2.4), Le(3.0)));
    // The angle above the horizon: a view 85 degrees from straight up has climbed 5. Nobody moved
    // the mouse, so it comes from the recoil.
    const float climb = 90 - AngleBetween(me()._PlayerCamera->object().forward(), kUp);
    EXPECT_THAT(climb, AllOf(Ge(2), Le(12)));

    Run(1);
    // The magazine is still empty, but the reload has been sent to the others without a press of
    // R.
    EXPECT_EQ(Rounds(), std::pair(0, 90));
    EXPECT_EQ(foe.battle.TakeAll(Command::Input_ACK).back().Read<KeyMessage>().key, 7);
    AwaitReady();
    EXPECT_EQ(Rounds(), std::pair(30, 60));
    EXPECT_EQ(standIn.udp.Count(Command::Fire), 30u);
    EXPECT_EQ(Heard("case_landing"), 30);

    standIn.udp.ClearLog();
    // With a full magazine the key must not even send a message.
    Press(Key::R);
    EXPECT_EQ(standIn.udp.Count(Command::Input), 0u);
}

TEST_F(Shooting, AReloadEchoThatCutsIntoAShotLeavesSwitchingPossible) {
    EnterRange();
    // One round has to be gone first, because a full magazine isn't reloaded.
    Press(Key::MouseLeft);
    AwaitReady();
    standIn.udp.Withhold(Command::Input_ACK);
    Press(Key::R);
    // The shot starts before the reload's echo is let through, so the echo arrives in the middle
    // of it. If the cut-off shot left its lock behind, the pistol could not be drawn below.
    Press(Key::MouseLeft);
    standIn.udp.Release(Command::Input_ACK);
    RunUntil([] { return held().CurrentMagazine == 30; });
    Draw(Key::Digit2);
    EXPECT_EQ(held().OriginName, "BerettaM92F");
}

TEST_F(Shooting, AnotherPlayersShotsAndReloadsAreShownEvenAfterOneWasCutShort) {
    EnterRange();
    const auto press = [&](KeyEvent key) {
        foe.SendToBattle(Command::Input, KeyMessage{foe.id(), static_cast<int>(key), true});
        Run(1);
    };
    press(KeyEvent::Reload);
    press(KeyEvent::Reload);
    // The second key arrives while the first reload is still running and must not start it again.
    EXPECT_EQ(Heard("reload_M4A1"), 1);

    Shoot(foe, me().Id, 22);
    CatchUp();
    EXPECT_EQ(me().Status.Current.HP, 78);
    EXPECT_EQ(Running("MuzzleFlash_3rd"), 1u);
    // The shot ended the reload early. The next one must sound, or the foe's figure would be stuck
    // in the reload it never finished.
    press(KeyEvent::Reload);
    EXPECT_EQ(Heard("reload_M4A1"), 2);

    press(KeyEvent::Weapon2);
    EXPECT_EQ(HeldBy(foe).OriginName, "BerettaM92F");
    press(KeyEvent::Weapon1);
    // Switching away cut another reload short; coming back must not resume it, and a new key
    // starts it afresh.
    EXPECT_EQ(Heard("reload_M4A1"), 2);
    press(KeyEvent::Reload);
    EXPECT_EQ(Heard("reload_M4A1"), 3);
}

TEST_F(Shooting, EachSurfaceHasItsMark) {
    EnterRange();
    // The surface's layer, the value of the optimisation option, the key of the weapon and the
    // effect expected. With the option on, the stone and metal rows expect a plain decal in place
    // of the impact effect.
    const struct {
        std::string_view layer;
        int isOptimised;
        Key weapon;
        std::string_view mark;
    } cases[] = {
        {"Wood", 0, Key::Digit1, "spps_wood_Impact"},   {"Metal", 0, Key::Digit1, "spps_metal_Impact"},
        {"Glass", 0, Key::Digit1, "spps_Glass_Impact"}, {"Stone", 0, Key::Digit1, "spps_stone_Impact"},
        {"Sea", 0, Key::Digit1, "spps_water_Impact"},   {"Ground", 0, Key::Digit1, "spps_land_impact"},
        {"Stone", 1, Key::Digit1, "DecalGun0"},         {"Metal", 1, Key::Digit1, "DecalMetalGun0"},
        {"Wood", 0, Key::Digit3, "DecalMelee"},         {"Metal", 1, Key::Digit3, "DecalMetalMelee"},
    };
    float distance = 3;
    for (const auto& [layer, isOptimised, weapon, mark] : cases) {
        // Each wall stands 0.1 in front of the one before, from 2.9 down to 2.0, so the shot meets
        // the newest. The knife's walls come last and are well within its reach.
        AddWall(OnRange(0, distance -= 0.1f, 1.5f), {4, 3, 0.05f}, layer);
        Game_Optione::instance().OptimizationValue.Set(isOptimised);
        Draw(weapon);
        Press(Key::MouseLeft);
        Run(0.3f);
        EXPECT_EQ(Running(mark), 1u) << mark;
        AwaitReady();
    }
    Run(6);
    // The marks are pooled effects too and must all have gone by themselves.
    for (const auto& each : cases)
        EXPECT_EQ(Running(each.mark), 0u) << each.mark;
}

TEST_F(Shooting, ABoltActionShotLeavesTheScopeAndRestoresTheView) {
    Arm(robin(), LoadoutSlot::Main, "AWP");
    EnterRange();
    PlayerCamera& camera = *me()._PlayerCamera;
    Game_Optione::instance().CameraSensitivifyValue.Set(1);
    // Known values, so that the shot can be seen to restore the 8 that aiming replaced with 3.
    camera.ScreenSpeed = 8;
    camera.ScreenSpeedZoom = 1.5f;
    Place(foe, OnRange(3, 60));
    Press(Key::MouseRight);
    EXPECT_FLOAT_EQ(FieldOfView(), 15);
    EXPECT_FLOAT_EQ(camera.ScreenSpeed, 3);

    AimAt(foe, "Bip01 Head");
    Press(Key::MouseLeft);
    EXPECT_EQ(LastShot().rays.at(0).damage, 304);
    EXPECT_FLOAT_EQ(FieldOfView(), 60);
    EXPECT_FLOAT_EQ(camera.ScreenSpeed, 8);
    EXPECT_EQ(Heard("shot_AWP"), 1);
    // A shot through the scope shows no flash of its own.
    EXPECT_EQ(Running("MuzzleFlash_1st_01"), 0u);

    // Fire stays pressed while the bolt is worked. Weapon changes are blocked for that time and
    // must be free again afterwards, or the player would be left with the rifle.
    Hold(Key::MouseLeft, 0.6f);
    EXPECT_EQ(me().AnimatorManager->GetCurrent(), Weapon::AnimationType::Reload2);
    EXPECT_TRUE(InputBlock::Change);
    Hold(Key::MouseLeft, 0.5f);
    EXPECT_FALSE(InputBlock::Change);
    EXPECT_EQ(Rounds(), std::pair(4, 25));
}

TEST_F(Shooting, AScopeHalvesTheRunningSpeed) {
    Arm(robin(), LoadoutSlot::Main, "AWP");
    EnterRange();
    const auto strideOfASecond = [this] {
        const float from = me().object().position().z;
        Run(1);
        return me().object().position().z - from;
    };
    InputFeed::SetKey(Key::W, true);
    // Gets the player up to full speed before the first measurement; the key stays down for both.
    Run(0.5f);
    const float plain = strideOfASecond();
    EXPECT_GT(plain, 4);
    Press(Key::MouseRight);
    EXPECT_NEAR(strideOfASecond(), plain / 2, 0.1f);
}

TEST_F(Shooting, TheSniperOptionZoomsWhileFireIsHeld) {
    Arm(robin(), LoadoutSlot::Main, "SVD");
    Arm(robin(), LoadoutSlot::Secondary, "M4A1 SCOPE");
    EnterRange();
    Game_Optione::instance().SniperModeValue.Set(1);
    // Returns the shots sent while fire was held and those sent on release. The view must be
    // zoomed during the hold and back at 60 one step after it.
    const auto holdAndRelease = [&](float fieldOfView) {
        standIn.udp.ClearLog();
        InputFeed::SetKey(Key::MouseLeft, true);
        Run(0.5f);
        EXPECT_FLOAT_EQ(FieldOfView(), fieldOfView);
        const std::size_t whileHeld = standIn.udp.Count(Command::Fire);
        InputFeed::SetKey(Key::MouseLeft, false);
        Step();
        EXPECT_FLOAT_EQ(FieldOfView(), 60);
        return std::pair<int, int>(whileHeld, standIn.udp.Count(Command::Fire) - whileHeld);
    };
    // The SVD aims while held and fires once on release. The scoped M4A1 below fires throughout
    // the hold, and letting go adds nothing.
    EXPECT_EQ(holdAndRelease(20), std::pair(0, 1));
    AwaitReady();
    Draw(Key::Digit2);
    EXPECT_THAT(holdAndRelease(30), testing::Pair(Ge(5), 0));
}

TEST_F(Shooting, AShotgunSendsTenPelletsForOneRound) {
    Arm(robin(), LoadoutSlot::Main, "M870");
    EnterRange();
    Place(foe, OnRange(0, 3));
    AimAt(foe, "Bip01 Pelvis");
    Press(Key::MouseLeft);
    CatchUp();
    const ShotMessage blast = LastShot();
    // The ten pellets travel in one message and cost one round.
    ASSERT_EQ(blast.rays.size(), 10u);
    EXPECT_NE(blast.rays[0].fireDir, blast.rays[1].fireDir);
    for (const ShotRay& pellet : blast.rays)
        EXPECT_LT(AngleBetween(pellet.fireDir, blast.rays[0].fireDir), 8.2f);
    EXPECT_EQ(held().CurrentMagazine, 5);
    EXPECT_EQ(HpOf(foe), 0);
}

TEST_F(Shooting, DualGunsTakeTurnsAndSitInBothHandsOfAFigure) {
    Arm(robin(), LoadoutSlot::Main, "DUAL MP7A1");
    Arm(foe.account(), LoadoutSlot::Main, "DUAL MP7A1");
    EnterRange();
    const auto& pair = dynamic_cast<GunDual&>(held());
    const auto flashes = [&] { return std::pair(pair.Right.Muzzle->childCount(), pair.Left.Muzzle->childCount()); };
    // Two frames are enough for one shot from either gun, seen as one flash below each muzzle.
    Hold(Key::MouseLeft, frameLength * 2);
    EXPECT_EQ(flashes(), std::pair(1, 1));
    Hold(Key::MouseLeft, 1);
    // About 19 of the 50 rounds in a little over a second, whichever hand fired them.
    EXPECT_NEAR(50 - held().CurrentMagazine, 19, 3);

    const auto& foesPair = dynamic_cast<GunDual&>(HeldBy(foe));
    const Ref<Object> leftGun = foesPair.Left.obj;
    EXPECT_EQ(leftGun->parent(), CharacterOf(foe).LeftHand);
    // Right before left, the order in which the guns take turns; the other way round, the first
    // message would light the wrong muzzle. The messages carry no rays, as the flash doesn't
    // depend on a hit.
    for (const Object* muzzle : {foesPair.Right.Muzzle.get(), foesPair.Left.Muzzle.get()}) {
        foe.SendToBattle(Command::Fire, ShotMessage{foe.id(), "DUAL MP7A1", {}});
        Run(0.5f);
        ASSERT_EQ(muzzle->childCount(), 1);
        EXPECT_LT(AngleBetween(muzzle->child(0)->forward(), CharacterOf(foe).object().forward()), 15);
    }
    foe.SendToBattle(Command::Input, KeyMessage{foe.id(), static_cast<int>(KeyEvent::Weapon3), true});
    Run(1);
    // The left gun sits in the other hand, apart from the right one, so it has to be hidden along
    // with it.
    EXPECT_FALSE(leftGun->activeInTree());
}

TEST_F(Shooting, AKnifeReachesThreeMetres) {
    EnterRange();
    Draw(Key::Digit3);
    // The first stab falls short at 3.8 and the second lands at 2.5, taking 66 of 100.
    for (const auto& [distance, hitPoints] : {std::pair{3.8f, 100}, {2.5f, 34}}) {
        Place(foe, OnRange(0, distance));
        AimAt(foe, "Bip01 Pelvis");
        Press(Key::MouseLeft);
        AwaitReady();
        EXPECT_EQ(HpOf(foe), hitPoints);
    }
    // The foe sees both stabs, also the one that missed.
    EXPECT_EQ(foe.battle.TakeAll(Command::Animation_ACK).size(), 2u);

    // In this mode the knife strikes on release: the foe keeps his 34 during the hold and falls
    // after it.
    Game_Optione::instance().MeleeModeValue.Set(1);
    InputFeed::SetKey(Key::MouseLeft, true);
    Run(1);
    EXPECT_EQ(HpOf(foe), 34);
    InputFeed::SetKey(Key::MouseLeft, false);
    Run(0.5f);
    EXPECT_EQ(HpOf(foe), 0);
}

TEST_F(Shooting, AssistedFireWaitsForAnEnemyAndFollowsThrough) {
    EnterRange();
    Place(mate, OnRange(0, 5));
    AimAt(mate, "Bip01 Pelvis");
    me()._AutoFire->Set(true);
    Run(0.5f);
    Place(mate, OnRange(9, 5));
    // The foe takes the mate's place in the sights, so nothing but the side of the target has
    // changed.
    MoveTo(foe, OnRange(0, 5), 180);
    Run(0.08f);
    // There is a short delay before the first shot: none after 0.08 seconds, one by 0.18.
    EXPECT_EQ(standIn.udp.Count(Command::Fire), 0u);
    Run(0.1f);
    EXPECT_EQ(LastShot().rays.at(0).damage, 13);

    Place(foe, OnRange(-9, 5));
    standIn.udp.ClearLog();
    Run(2);
    // A few rounds follow after the target has gone, and then the fire stops: two full seconds at
    // 720 a minute would give 24.
    EXPECT_THAT(standIn.udp.Count(Command::Fire), AllOf(Ge(3u), Le(6u)));
}

// Puts each weapon of the table into the hands of both the player and the foe, fires it once and
// reloads it if it is a gun. A new row in the table is thus tested without a change here.
TEST_F(Shooting, EveryWeaponOfTheTableIsDrawnFiredAndReloaded) {
    EnterRange();
    frameLength = 1.f / 30;
    Draw(Key::Digit2);
    int weapons = 0;
    for (const CsvRow& row : CSVManager::Rows(CSVList::Weapon)) {
        if (row.isEmptyLine())
            continue;
        const std::string name = row.Text("NAME");
        SCOPED_TRACE(name);
        ++weapons;
        foe.SendToBattle(Command::NG_GAME_PROTOCOL_ALL_AROUND_REQ, U8(ALLAROUND_PACKET_ID::PickUp), foe.id(), U16(0),
                         name);
        me().Inven->PickUp(name);
        CatchUp();
        AwaitReady();
        const Weapon::Data& data = held()._Data;
        ASSERT_EQ(held().OriginName, name);
        EXPECT_GT(Heard(data.SoundAppear), 0);

        standIn.udp.ClearLog();
        // Sounds are counted from the start of the test and weapons may share one, so the shot is
        // measured as one more than before.
        const int earlier = Heard(data.SoundAttack);
        Press(Key::MouseLeft);
        Run(0.8f);
        AwaitReady();
        EXPECT_EQ(HeldBy(foe).OriginName, name);
        // Grenades report a throw instead of a shot, so both kinds are added up.
        const std::size_t attacks = standIn.udp.Count(Command::Fire) + standIn.udp.Count(Command::ThrowGrenade);
        // Weapons of this group send no attack, so there is nothing to reload either.
        if (data._Group == Weapon::Group::SW) {
            EXPECT_EQ(attacks, 0u);
            continue;
        }
        EXPECT_EQ(attacks, 1u);
        EXPECT_EQ(Heard(data.SoundAttack), earlier + 1);
        if (!dynamic_cast<Gun*>(&held()))
            continue;

        Press(Key::R);
        CatchUp();
        AwaitReady();
        // One round was fired and is replaced from the reserve: 30 and 90 in the table become 30
        // and 89.
        EXPECT_EQ(Rounds(), std::pair(row.Int("ROUND"), row.Int("BULLET") - 1));
        EXPECT_GT(Heard(data.SoundReload), 0);
    }
    // Without this, an empty table would skip the loop and pass.
    EXPECT_GE(weapons, 35);
}

} // namespace
} // namespace corvane
