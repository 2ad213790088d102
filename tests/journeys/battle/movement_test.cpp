/*
 * Measures how the player's own character moves and looks: speed, jumps, crouching, ladders,
 * footsteps, mouse, touch and gyroscope. Most tests build a flat yard away from the map, feed keys
 * or pointer input, step frames and compare positions or angles. The length of a frame can be
 * changed, which lets the same checks run at 30 and at 144 frames a second.
 */
#include "battle/camera/player_camera.h"
#include "battle/character/character.h"
#include "battle/effects/effect.h"
#include "battle/pools/pooling_manager.h"
#include "engine/input/input_feed.h"
#include "engine/physics/playground.h"
#include "foundation/options/game_optione.h"
#include "support/battle_journey.h"

namespace corvane {
namespace {

using playground::Block;
using playground::IsNear;
using enum TouchPhase;

/// Level ground far from the map.
const Vec3 kYard{500, 0, 0};
/// 7 m/s, less 15 percent for the starter rifle.
constexpr float kRunningSpeed = 5.95f;

class Movement : public BattleJourney {
protected:
    void EnterYard() {
        StartTraining(1);
        // The top of the block is at height 0, so in the yard the height of the feet is also their
        // height above ground.
        Block(kYard - Vec3{60, 1, 60}, kYard + Vec3{60, 0, 60});
        Place(kYard);
    }
    void Place(Vec3 position, float yaw = 0) {
        Character::Player->SetPosition(position, Vec3{0, yaw, 0});
        // Lets the character settle on the ground before anything is measured.
        Run(0.4f);
    }
    static Vec3 feet() { return Character::Player->object().position(); }
    static Object& eyes() { return Character::Player->_PlayerCamera->object(); }
    // The difference from 0 is signed, so a turn to the left reads as -30 and not as 330.
    static float yaw() { return DeltaAngle(0, Character::Player->object().eulerAngles().y); }
    static float pitch() { return DeltaAngle(0, eyes().eulerAngles().x); }

    void SetKeys(const std::vector<Key>& keys, bool areDown) {
        for (const Key key : keys)
            InputFeed::SetKey(key, areDown);
        // One frame passes, so that the change of keys is seen before the caller goes on.
        Step();
    }
    /// Once the character has gathered speed.
    Vec3 VelocityWith(const std::vector<Key>& keys) {
        Place(kYard);
        SetKeys(keys, true);
        Run(0.5f);
        const Vec3 from = feet();
        Step(10);
        // Divides by the time of ten frames, so the result does not depend on the frame rate. At
        // 30 frames a second that is a third of a second, in which running covers about 1.98
        // metres.
        const Vec3 velocity = (feet() - from) / (10 * frameLength);
        SetKeys(keys, false);
        return velocity;
    }
    float HighestOver(float seconds) {
        float highest = feet().y;
        for (float time = 0; time < seconds; time += frameLength) {
            Step();
            highest = std::max(highest, feet().y);
        }
        return highest;
    }
};

TEST_F(Movement, RunsAndJumpsAlikeAtThirtyAndAtAHundredAndFortyFourFramesASecond) {
    EnterYard();
    // Paces are multiples of the running speed. Of two opposite keys, S beats W and D beats A. On
    // the diagonal 0.8485 each way makes 1.2 in all, so it is faster than straight ahead but not
    // by the 1.41 of two full speeds.
    const std::pair<std::vector<Key>, Vec3> paces[]{
        {{Key::W}, {0, 0, 1}},
        {{Key::W, Key::S}, {0, 0, -1}},
        {{Key::A}, {-1, 0, 0}},
        {{Key::A, Key::D}, {1, 0, 0}},
        {{Key::W, Key::D}, {0.8485f, 0, 0.8485f}},
        {{Key::W, Key::Shift}, {0, 0, 0.5f}},
        {{Key::W, Key::Control}, {0, 0, 0.5f}},
    };
    for (const int framesPerSecond : {30, 144}) {
        SCOPED_TRACE(framesPerSecond);
        frameLength = 1.f / static_cast<float>(framesPerSecond);
        for (const auto& [keys, pace] : paces)
            EXPECT_THAT(VelocityWith(keys), IsNear(pace * kRunningSpeed, 0.02f));

        Place(kYard);
        Press(Key::Space);
        Run(0.2f);
        Press(Key::Space); // In the air it adds nothing.
        // A second jump in the air would carry the character above this height.
        EXPECT_NEAR(HighestOver(1), 1.387f, 0.01f);
        EXPECT_NEAR(feet().y, 0, 0.01f);
    }
}

TEST_F(Movement, TheViewStaysLevelWhileRunningAndStrafing) {
    EnterYard();
    for (const Key key : {Key::W, Key::D, Key::S, Key::A}) {
        SetKeys({key}, true);
        for (int frame = 0; frame < 40; ++frame) {
            Step();
            ASSERT_THAT(eyes().position() - feet(), IsNear(Vec3{0, 1.61f, 0}, 0.1f));
        }
        SetKeys({key}, false);
    }
}

TEST_F(Movement, RunningAndLandingAreHeardButWalkingIsNot) {
    EnterYard();
    const auto isHeard = [this](const std::vector<Key>& keys, float seconds) {
        // Gives the sounds of the previous case time to end, so that they are not taken for new
        // ones.
        Run(3);
        SetKeys(keys, true);
        const auto soundsAtFeet = [] {
            return std::ranges::any_of(PoolingManager::Effect.GetList("Sound3D"), [](const Effect* sound) {
                // Sounds elsewhere on the map do not count, just those within a metre of the feet.
                return glm::distance(sound->object().position(), feet()) < 1;
            });
        };
        const bool heard = driver.RunUntil(soundsAtFeet, seconds);
        SetKeys(keys, false);
        return heard;
    };
    EXPECT_FALSE(isHeard({Key::W, Key::Shift}, 2));
    EXPECT_TRUE(isHeard({Key::W}, 0.5f));
    EXPECT_TRUE(isHeard({Key::Space}, 1));
}

TEST_F(Movement, ACrouchPassesUnderALowCeilingAndLastsUntilThereIsRoom) {
    EnterYard();
    // The underside is at 1.5, too low for someone upright but high enough for a crouch.
    Block(kYard + Vec3{-3, 1.5f, 2}, kYard + Vec3{3, 3, 8});
    Hold(Key::W, 1);
    // The block begins at 2 and the body keeps 0.4 away from it, so he stops at 1.6.
    EXPECT_NEAR(feet().z, 1.6f, 0.05f);

    SetKeys({Key::Control}, true);
    Hold(Key::W, 1.2f);
    // Control is released beneath the ceiling, where there is no room to stand, so the eyes must
    // stay at 1.05.
    SetKeys({Key::Control}, false);
    Run(0.5f);
    EXPECT_GT(feet().z, 3);
    EXPECT_NEAR(eyes().position().y, 1.05f, 0.03f);

    // With this option a press of Control switches the posture instead of holding it: the first
    // press leaves him upright, the second crouched.
    Game_Optione::instance().SittingValue.Set(1);
    Hold(Key::W, 2);
    for (const float eyeLevel : {1.61f, 1.05f}) {
        Press(Key::Control);
        Run(0.5f);
        EXPECT_NEAR(eyes().position().y, eyeLevel, 0.03f);
    }
}

TEST_F(Movement, ALadderLeadsOntoTheRoofAndHoldsAClimberWhoStops) {
    StartTraining(1);
    for (const int framesPerSecond : {30, 144}) {
        SCOPED_TRACE(framesPerSecond);
        frameLength = 1.f / static_cast<float>(framesPerSecond);
        Place({-12.5f, 0.1f, -10});
        SetKeys({Key::W}, true);
        RunUntil([] { return feet().y > 1.5f; }, 2);
        SetKeys({Key::W}, false);
        Run(0.4f);
        // With the key released the climber must keep his height exactly, neither sliding down nor
        // drifting on.
        const float rest = feet().y;
        Run(0.5f);
        EXPECT_NEAR(feet().y, rest, 0.001f);

        // Climbs down and steps back from the ladder, so that the second climb begins from the
        // ground.
        Hold(Key::S, 1.2f);
        EXPECT_LT(feet().z, -9.5f);
        Run(0.3f);
        SetKeys({Key::W}, true);
        RunUntil([] { return feet().z > -6.5f; }, 2.5f);
        SetKeys({Key::W}, false);
        Run(0.6f);
        EXPECT_NEAR(feet().y, 4, 0.1f);
    }
}

TEST_F(Movement, TheMouseTurnsBodyAndViewInTheSameFrameAndNeverThroughAWall) {
    EnterYard();
    PlayerCamera& camera = *Character::Player->_PlayerCamera;
    // At speed 2 a pixel turns the view by 0.05 degrees: 600 to the left give -30, and 400 upwards
    // give -20 of pitch, where negative means up.
    camera.ScreenSpeed = 2;
    driver.MoveMouse({-600, 400});
    EXPECT_NEAR(yaw(), -30, 0.01f);
    EXPECT_THAT(camera.GetRay().direction, IsNear(FromEuler(-20, -30, 0) * kForward, 0.001f));

    Press(Key::Q);
    Run(0.2f);
    // Q turns the player right round: -30 + 180 is 150.
    EXPECT_NEAR(yaw(), 150, 0.01f);
    camera.BlockRotate = true;
    driver.MoveMouse({100, 0});
    EXPECT_NEAR(yaw(), 150, 0.01f);
    camera.BlockRotate = false;

    Place(kYard);
    for (const bool isCrouched : {false, true}) {
        SetKeys({Key::Control}, isCrouched);
        for (const float upwards : {-4000.f, 4000.f}) {
            // 4000 pixels would be 200 degrees, so the view must stop at its limit of 75 either
            // way.
            driver.MoveMouse({0, upwards});
            Run(0.5f);
            EXPECT_NEAR(pitch(), upwards < 0 ? 75 : -75, 0.01f);
            // The capsule keeps walls 0.4 away, and the view begins 0.08 before the eyes.
            EXPECT_LT(std::abs(eyes().position().z - feet().z), 0.32f);
        }
    }
}

TEST_F(Movement, OnAPhoneTheFirstFingerAwayFromTheStickLooks) {
    // Set before the battle starts, so that it comes up with touch controls.
    Set("platform", "android");
    EnterYard();
    Character::Player->_PlayerCamera->ScreenSpeed = 4;
    const auto drag = [this](int finger, Vec2 from, Vec2 by) {
        driver.SetTouch(finger, Began, from);
        driver.SetTouch(finger, Moved, from + by);
    };
    // This finger lands on the stick's side of the screen, so it must not turn the view.
    drag(1, {700, 600}, {100, 0});
    driver.SetTouch(1, Ended, {800, 600});
    EXPECT_NEAR(yaw(), 0, 0.01f);

    drag(2, {1100, 700}, {100, 50});
    // Finger 2 is already looking, so this one is ignored; otherwise yaw would go beyond 20. At
    // speed 4 the 100 pixels of finger 2 make those 20 degrees.
    drag(3, {1200, 600}, {100, 0});
    EXPECT_NEAR(yaw(), 20, 0.01f);
    EXPECT_NEAR(pitch(), -10, 0.01f);
}

TEST_F(Movement, TheGyroscopeTurnsTheViewOnlyWhenChosenAndLessThroughAScope) {
    Set("platform", "android");
    EnterYard();
    PlayerCamera& camera = *Character::Player->_PlayerCamera;
    camera.GyroSpeed = 2;
    Game_Optione::instance().GyroscopeValue.Set(0);
    InputFeed::SetRotationRate({0.5f, -1, 0});
    Step(10);
    EXPECT_NEAR(yaw(), 0, 0.01f);

    Game_Optione::instance().GyroscopeValue.Set(1);
    // Ten frames at a rate of 1 and a speed of 2 turn the view by 20 degrees; half the rate on the
    // other axis gives 10.
    Step(10);
    EXPECT_NEAR(yaw(), 20, 0.01f);
    EXPECT_NEAR(pitch(), -10, 0.01f);

    camera.SetZoomFOV(4);
    Step(10);
    // Through the scope the same ten frames add 5 degrees instead of 20.
    EXPECT_NEAR(yaw(), 25, 0.01f);
}

} // namespace
} // namespace corvane
