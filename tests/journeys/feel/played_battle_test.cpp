/*
 * Plays battles with keys and mouse at three window widths and takes a picture at each stage,
 * checking each time that no text is cut. Confront() places a puppet on open ground and aims at
 * it, FireUntilDown() fires bursts until the target is dead, and Reload() and AwaitRevival() lead
 * over to the next fight. What a puppet does has to reach the player's side through CatchUp()
 * before the test relies on it. The two online battles run to their result screen, while the
 * practice battle is left for the lobby.
 */
#include "battle/camera/player_camera.h"
#include "battle/character/character.h"
#include "battle/pools/person_model.h"
#include "engine/physics/physics.h"
#include "engine/ui/window.h"
#include "journeys/weapons/weapon_journey.h"

#include <fmt/format.h>

namespace corvane {
namespace {

/// A whole battle on a real map, played with the keys and the mouse at one width of a screen 900 high: 4:3, 16:9 and
/// 21:9.
class PlayedBattle : public WeaponJourney, public testing::WithParamInterface<int> {
protected:
    PlayedBattle() { Window::Resize(GetParam(), 900); }

    void Picture(std::string_view what) {
        Shot(fmt::format("played-{}-{}x900", what, GetParam()));
        EXPECT_THAT(Window::CutTexts(), testing::IsEmpty()) << what;
    }

    static Vec3 Eyes() { return me()._PlayerCamera->object().position(); }

    /// A spot on the ground up to that far off, in the most open of eight ways around the player.
    static Vec3 OpenGround(float metres) {
        // Flattened and brought back to unit length, so that the search runs level and its steps
        // are true metres.
        Vec3 ahead = me().object().forward();
        ahead.y = 0;
        ahead = glm::normalize(ahead);
        float farthest = 0;
        Vec3 way = ahead;
        for (int turn = 0; turn < 8; ++turn) {
            const Vec3 heading = glm::angleAxis(glm::radians(45.f * static_cast<float>(turn)), kUp) * ahead;
            const std::optional<RaycastHit> wall =
                Physics::Raycast({Eyes(), heading}, metres, PersonModel::ObjectLayer);
            const float reach = wall ? wall->distance : metres;
            // A later heading must be more than half a metre better to win, which favours the ways
            // nearer to straight ahead. If it is 10 m clear ahead, 10.4 m at 45 degrees changes
            // nothing, but 12 m at 90 degrees is taken.
            if (reach > farthest + 0.5f) {
                farthest = reach;
                way = heading;
            }
        }
        // One metre short of the wall, so that the figure does not stand in it. The metre comes
        // off in the open too: asked for 12, the spot is 11 m away.
        const Vec3 above = Eyes() + way * (farthest - 1);
        const std::optional<RaycastHit> ground = Physics::Raycast({above, -kUp}, 10, PersonModel::ObjectLayer);
        // Where the ray meets no ground within 10 m, the spot is put 1.6 m below the eyes.
        return ground ? ground->point : above - kUp * 1.6f;
    }

    void AimAtChest(const Character& target) {
        const Object& chest = *target.object().FindDescendant("Bip01 Spine2");
        // The collider's centre is given in the bone's own space and has to be brought into the
        // world. The bone's origin need not lie in the middle of the hit box.
        AimAt(chest.TransformPoint(chest.GetComponent<Collider>()->center()));
    }

    /// Sets the puppet there, facing the player, and turns the view to its chest.
    void Confront(Puppet& puppet, float metres) {
        const Vec3 spot = OpenGround(metres);
        Vec3 toPlayer = me().object().position() - spot;
        // Levelled, so that a difference in height does not enter the turn; MoveTo gets only the
        // angle about the vertical.
        toPlayer.y = 0;
        MoveTo(puppet, spot, ToEuler(LookRotation(glm::normalize(toPlayer))).y);
        CatchUp();
        Run(0.3f);
        // Aimed last, since before the move has arrived the chest is still at its old place.
        AimAtChest(CharacterOf(puppet));
    }

    /// Holds the trigger until the target is down, aiming again between bursts, with a picture while the gun fires.
    void FireUntilDown(const Character& target, std::string_view picture) {
        const auto isDown = [&] { return target.Status.IsDeath(); };
        // Twelve bursts at most, so that a target that cannot be hit fails the assertion below
        // instead of holding the test forever.
        for (int burst = 0; burst < 12 && !isDown(); ++burst) {
            AimAtChest(target);
            driver.SetKey(Key::MouseLeft, true);
            Run(0.12f);
            if (burst == 0 && !picture.empty())
                Picture(picture);
            // Steps frame by frame to stop soon after the death; with the 0.12 s above, a burst
            // lasts about 0.42 s at most.
            for (float pressed = 0; pressed < 0.3f && !isDown(); pressed += frameLength)
                Step();
            // Reached after a burst cut short as well, as otherwise the key would stay down into
            // the next aim.
            driver.SetKey(Key::MouseLeft, false);
            Run(0.1f);
            CatchUp();
            // Without this, the bursts left would be spent on an empty magazine.
            if (held().CurrentMagazine == 0)
                Reload();
        }
        ASSERT_TRUE(isDown()) << "the target went down to the player's fire";
    }
    void FireUntilDown(Puppet& puppet, std::string_view picture) { FireUntilDown(CharacterOf(puppet), picture); }

    void Reload(std::string_view picture = {}) {
        Press(Key::R);
        Run(0.5f);
        if (!picture.empty())
            Picture(picture);
        AwaitReady();
    }

    /// The puppet's next life, once it has come back.
    void AwaitRevival(Puppet& puppet) {
        // The death has to arrive first, or the figure would still count as alive and the wait
        // would end at once.
        CatchUp();
        RunUntil([&] { return CharacterOf(puppet).Status.IsAlive(); }, 8);
    }
};

INSTANTIATE_TEST_SUITE_P(Widths, PlayedBattle, testing::Values(1200, 1600, 2100),
                         [](const auto& info) { return fmt::format("{}x900", info.param); });

TEST_P(PlayedBattle, ATeamDeathmatchIsPlayedToItsVictory) {
    // The player's side meets this condition with its second kill, so the foe is brought down
    // twice.
    StartOnlineBattle({.mode = EGameModeType::MODETYPE_TEAMSLAYER, .condition = 10}, {&foe, &mate});
    Run(1);
    Picture("team-spawn");

    Confront(foe, 12);
    Picture("team-aiming");
    FireUntilDown(foe, "team-firing");
    Run(0.3f);
    Picture("team-kill");
    Reload("team-reloading");

    // The foe comes back and hits the player twice before going down again.
    AwaitRevival(foe);
    Confront(foe, 9);
    // Two rounds of 30 come to 60 of the player's 100 at face value, as the player must live to
    // shoot back.
    Shoot(foe, me().Id, 30);
    CatchUp();
    Run(0.2f);
    Shoot(foe, me().Id, 30);
    CatchUp();
    Run(0.2f);
    EXPECT_LT(me().Status.Current.HP, 100);
    Picture("team-hit");
    FireUntilDown(foe, {});

    Wait("ResultUI");
    Run(1);
    EXPECT_TRUE(IsShown("winTitle"));
    Picture("team-result");
}

TEST_P(PlayedBattle, AFreeForAllWithThePistolIsPlayedToItsEndAndADeath) {
    // Two kills by one player end this battle. The mate's single kill in between does not, so the
    // player can come back for the second.
    StartOnlineBattle({.mode = EGameModeType::MODETYPE_SINGLE, .map = MAP_INDEX::MAP_SHANGHAI, .condition = 2},
                      {&foe, &mate});
    Run(1);
    Picture("single-spawn");
    Draw(Key::Digit2);
    Confront(foe, 8);
    Picture("single-aiming-pistol");
    FireUntilDown(foe, "single-firing-pistol");
    Run(0.3f);
    Picture("single-kill");
    Reload("single-reloading-pistol");

    // The other puppet takes the player down, who comes back.
    Kill(mate, me().Id);
    CatchUp();
    Run(1);
    Picture("single-killed");
    RunUntil([] { return me().Status.IsAlive(); }, 15);
    Run(0.5f);

    Draw(Key::Digit1);
    Confront(mate, 12);
    FireUntilDown(mate, {});
    Wait("ResultUI");
    Run(1);
    Picture("single-result");
}

TEST_P(PlayedBattle, APracticeBattleIsPlayedThroughItsTargetsAndLeft) {
    StartTraining(3);
    Run(1);
    Picture("practice-spawn");
    // The three targets of StartTraining(3) have the ids 65000 to 65002; only the first is
    // pictured.
    for (std::uint16_t id = 65000; id < 65003; ++id) {
        const Character& target = *Character::Find(id);
        RunUntil([&] { return target.Status.IsAlive(); }, 8);
        const Vec3 facing = target.object().forward();
        // Four metres in front of the target and looking back at it: for a target at the origin
        // facing +z, the player stands at z = 4 and looks along -z.
        me().SetPosition(target.object().position() + facing * 4.f, ToEuler(LookRotation(-facing)));
        Run(0.5f);
        AimAtChest(target);
        if (id == 65000)
            Picture("practice-aiming");
        FireUntilDown(target, id == 65000 ? "practice-firing" : "");
        Run(0.3f);
        if (id == 65000)
            Picture("practice-down");
    }
    Reload("practice-reloading");
    Press(Key::Escape);
    Run(0.5f);
    Picture("practice-leaving");
    Press(Key::Enter);
    WaitForLobby();
    Picture("practice-back-in-the-lobby");
}

} // namespace
} // namespace corvane
