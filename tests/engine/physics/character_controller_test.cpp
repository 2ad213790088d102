/*
 * Walks characters over floors, stairs, ramps and walls and checks where they end up. Walk repeats
 * a velocity for some seconds at a given frame rate and Step does a single frame, while the walker
 * keeps its vertical speed and a count of frames in the air between calls. Expected places are
 * start plus speed times time, cut short by obstacles at the walker's radius of 0.4: a wall at z =
 * 3 stops it at 2.6. The fixture lays the floor before each of its tests, and the plain tests lay
 * their own.
 */
#include "engine/core/random.h"
#include "engine/physics/playground.h"

namespace corvane::playground {
namespace {

const Vec3 kRun{0, 0, 7};

/// Every case holds at every frame rate.
class Walking : public testing::TestWithParam<int> {
protected:
    void SetUp() override { Floor(); }
    static void Walk(Walker& walker, Vec3 velocity, float seconds) { walker.Walk(velocity, seconds, GetParam()); }

    /// Eight steps that begin at z = 1 and lead onto a landing 2 high.
    static void BuildStairs() {
        // Each block runs on to z = 30 beneath the higher ones, so the last, which begins at z =
        // 3.1, is the landing.
        for (float step = 0; step < 8; ++step)
            Block({-5, 0, 1 + step * 0.3f}, {5, (step + 1) * 0.25f, 30});
    }
};

// At 5 frames per second a run covers 1.4 in one frame, more than four stairs at once; at 240 it
// covers about 0.03, a small part of one.
INSTANTIATE_TEST_SUITE_P(FramesPerSecond, Walking, testing::Values(5, 30, 144, 240), testing::PrintToStringParamName());

TEST_P(Walking, KeepsItsSpeedAndTheGroundUpAndDownStairs) {
    BuildStairs();
    Walker walker{{0, 0, 0}};
    Walk(walker, kRun, 1);
    EXPECT_THAT(walker.position(), IsNear(Vec3(0, 2, 7), 0.02f));
    Walk(walker, -kRun, 1);
    EXPECT_THAT(walker.position(), IsNear(Vec3(0, 0, 0), 0.02f));
    EXPECT_EQ(walker.framesInTheAir, 0);
}

TEST_P(Walking, CreepsUpStairsAndClimbsThemAlongAWallOrAKerb) {
    BuildStairs();
    Block({1, 0, -5}, {2, 9, 30});
    Block({-2, 0, -5}, {-1, 0.6f, 1.5f});
    Walker creeper{{3, 0, 0.5f}};
    // At 240 frames per second this is about 0.002 a frame, so a stair has to be climbed even when
    // the move barely reaches onto it.
    Walk(creeper, {0, 0, 0.5f}, 7);
    EXPECT_THAT(creeper.position(), IsNear(Vec3(3, 2, 4), 0.02f));

    Walker alongWall{{0.5f, 0, 0}};
    Walk(alongWall, {5, 0, 5}, 1);
    EXPECT_THAT(alongWall.position(), IsNear(Vec3(0.6f, 2, 5), 0.03f));

    Walker alongKerb{{-0.5f, 0, -1}};
    Walk(alongKerb, {-2, 0, 5}, 1);
    // Only z is checked: the kerb ends at z = 1.5, and beyond it the walker is free to drift
    // sideways.
    EXPECT_NEAR(alongKerb.position().z, 4, 0.1f);
}

TEST_P(Walking, StopsAtAThinWallAndAtWhatIsHigherThanAStep) {
    Block({-5, 0, 3}, {0, 3, 3.01f});
    // 0.38 is too high to step onto, while the stairs' 0.25 is not; the limit has to stay between
    // the two.
    Block({0, 0, 3}, {5, 0.38f, 9});
    Walker atWall{{-2, 0, 0}};
    // At 5 frames per second one frame covers 14, far more than the wall's 0.01, so checking only
    // where a move ends would miss the wall.
    Walk(atWall, kRun * 10.0f, 1);
    EXPECT_THAT(atWall.position(), IsNear(Vec3(-2, 0, 2.6f), 0.01f));

    Walker atLedge{{2, 0, 0}};
    Walk(atLedge, kRun, 1);
    EXPECT_THAT(atLedge.position(), IsNear(Vec3(2, 0, 2.6f), 0.01f));
}

TEST_P(Walking, SlidesAlongAWallWithoutCatchingOnItsSeams) {
    for (float z = -2; z < 12; ++z)
        Block({1, 0, z}, {2, 3, z + 1});
    Walker walker{{0.5f, 0, 0}};
    Walk(walker, {5, 0, 5}, 2);
    EXPECT_THAT(walker.position(), IsNear(Vec3(0.6f, 0, 10), 0.02f));
}

TEST_P(Walking, StandsStillWhenPressedIntoACorner) {
    for (const float halfAngle : {15.0f, 45.0f, 70.0f}) {
        // Takes away the walls of the angle before, and the floor with them, which is why the
        // floor is laid again.
        World::Clear();
        Floor();
        Block({-0.1f, 0, -5}, {0.1f, 3, 15}, {0, halfAngle, 0});
        Block({-0.1f, 0, -5}, {0.1f, 3, 15}, {0, -halfAngle, 0});
        Walker walker{{0, 0, 0}};
        Walk(walker, {0.5f, 0, 7}, 2);
        // Two seconds are for settling; after that the same push must not make the walker tremble
        // between the walls.
        const Vec3 settled = walker.position();
        for (int frame = 0; frame < 5; ++frame) {
            walker.Step({0.5f, 0, 7}, 1 / static_cast<float>(GetParam()));
            EXPECT_THAT(walker.position(), IsNear(settled, 1e-4f)) << halfAngle;
        }
        EXPECT_LT(settled.z, 5);
        EXPECT_EQ(walker.framesInTheAir, 0);
    }
}

TEST_P(Walking, TakesASlopeAtFullSpeedAndRestsOnIt) {
    Ramp(40, 20);
    Walker walker{{0, 0, -2}};
    Walk(walker, kRun, 1);
    // 5 tan 40, and the round foot stands 0.12 higher on a slope.
    EXPECT_THAT(walker.position(), IsNear(Vec3(0, 4.32f, 5), 0.02f));
    // Resting is measured from where the walker really stopped, as the tolerance is far tighter
    // than that of the computed place.
    const Vec3 halfway = walker.position();
    Walk(walker, Vec3{0}, 2);
    EXPECT_THAT(walker.position(), IsNear(halfway, 1e-3f));
    Walk(walker, -kRun, 1);
    EXPECT_THAT(walker.position(), IsNear(Vec3(0, 0, -2), 0.02f));
    EXPECT_EQ(walker.framesInTheAir, 0);
}

TEST_P(Walking, CannotClimbASteepSlopeAndSlidesOffIt) {
    Ramp(60, 20);
    Walker climber{{2, 0, -2}};
    Walk(climber, kRun, 2);
    EXPECT_LT(climber.position().y, 0.05f);

    // At z = 3 the slope is 3 tan 60, about 5.2, high, so a drop from 6 lands on it and has to
    // slide down to the floor.
    Walker dropped{{-2, 6, 3}};
    Walk(dropped, Vec3{0}, 3);
    EXPECT_LT(dropped.position().y, 0.05f);
    EXPECT_TRUE(dropped.controller.isGrounded());
}

TEST_P(Walking, LosesNoGroundOverLowClutterFromAnyDirection) {
    for (int i = 0; i < 150; ++i) {
        // The middles lie level with the floor, so at most 0.22 of an untilted block stands above
        // it, and the tilt of up to 8 degrees adds less than 0.1.
        const Vec3 middle{Random::Range(-8.0f, 8.0f), 0, Random::Range(-8.0f, 8.0f)};
        const Vec3 half{Random::Range(0.02f, 0.6f), Random::Range(0.01f, 0.22f), Random::Range(0.02f, 0.6f)};
        Block(middle - half, middle + half, {Random::Range(-8.0f, 8.0f), Random::Range(0.0f, 90.0f), 0});
    }
    for (float yaw = 0; yaw < 360; yaw += 17) {
        const Vec3 velocity = FromEuler(0, yaw, 0) * Vec3{0, 0, 5};
        // Starts 12 before the centre and covers 25, so it should end 13 beyond it. Both ends lie
        // farther out than any block's middle, which is at most 11.3 away.
        Walker walker{velocity * -2.4f};
        Walk(walker, velocity, 5);
        EXPECT_THAT(walker.position(), IsNear(velocity * 2.6f, 0.05f)) << yaw;
        EXPECT_EQ(walker.framesInTheAir, 0) << yaw;
        // Walkers block one another, so one left behind could stand in the way of a later
        // direction.
        walker.controller.object().Destroy();
    }
}

TEST_P(Walking, RunsAlongTheFootOfACliffAndTheSideOfARamp) {
    Ramp(60, 20);
    Walker alongCliff{{-4, 0, -0.3f}};
    Walk(alongCliff, {5, 0, 5}, 1);
    // The round foot meets the 60 degree slope before its point does, at 0.4 tan 30, or 0.23, from
    // the slope's foot. The full 5 along x shows that pressing against it costs no speed.
    EXPECT_THAT(alongCliff.position(), IsNear(Vec3(1, 0, -0.23f), 0.03f));

    Ramp(20, 20).SetPosition({50, 2.95f, 9.57f});
    Walker downItsSide{{55.5f, 0, 9}};
    Walk(downItsSide, {-1, 0, -6}, 2);
    EXPECT_NEAR(downItsSide.position().z, -3, 0.05f);
    EXPECT_EQ(alongCliff.framesInTheAir + downItsSide.framesInTheAir, 0);
}

TEST_P(Walking, LandsFromAnyHeightAndJumpsOntoACrate) {
    Block({-1, 0, 2}, {1, 1, 20});
    Walker walker{{0, 300, 0}};
    Walk(walker, Vec3{0}, 7);
    EXPECT_THAT(walker.position(), IsNear(Vec3(0, 0, 0), 0.01f));

    Walk(walker, kRun, 1);
    // The run before ends against the crate, which is too high to step onto, so only this upward
    // speed gets the walker on top.
    walker.verticalSpeed = 7;
    Walk(walker, kRun, 1);
    EXPECT_NEAR(walker.position().y, 1, 0.01f);
    Walk(walker, {7, 0, 0}, 1);
    EXPECT_NEAR(walker.position().y, 0, 0.01f);
}

TEST_P(Walking, PassesUnderALowCeilingOnlyCrouchedAndIsNotPressedThroughTheFloor) {
    Block({-5, 1.5f, 2}, {5, 3, 30});
    Walker walker{{0, 0, 0}};
    const auto setHeight = [&](float height) {
        walker.controller.SetHeight(height);
        // The centre moves with the height so that the feet stay where they are.
        walker.controller.SetCenter({0, height / 2, 0});
    };
    Walk(walker, kRun, 1);
    EXPECT_THAT(walker.position(), IsNear(Vec3(0, 0, 1.6f), 0.01f));
    setHeight(1.4f);
    Walk(walker, kRun, 1);
    EXPECT_THAT(walker.position(), IsNear(Vec3(0, 0, 8.6f), 0.01f));
    // Standing up here puts the head into the ceiling at 1.5. Resolving that overlap must not push
    // the feet below the floor.
    setHeight(2);
    Walk(walker, kRun, 1);
    EXPECT_NEAR(walker.position().y, 0, 0.01f);
}

TEST_P(Walking, NeverGetsIntoOrStuckInAHeapOfRubble) {
    for (const float yaw : {0.0f, 90.0f}) {
        const Vec3 side = FromEuler(0, yaw, 0) * Vec3{0, 0, 8};
        // Two walls for each yaw, 8 from the middle and 60 high, close off a square so that no
        // walk can leave the rubble.
        for (const Vec3& middle : {side, -side})
            Block(middle - Vec3{9, 30, 0.05f}, middle + Vec3{9, 30, 0.05f}, {0, yaw, 0});
    }
    const auto random = [](float most) {
        return Vec3{Random::Range(-most, most), Random::Range(-most, most), Random::Range(-most, most)};
    };
    for (int i = 0; i < 40; ++i) {
        const Vec3 middle = random(7) * Vec3{1, 0.05f, 1};
        const Vec3 half = glm::abs(random(0.9f)) + 0.1f;
        // Odd blocks are turned any way at all, even ones by no more than 10 degrees, which mixes
        // sharp edges with gentle slopes.
        Block(middle - half, middle + half, random(i % 2 ? 180 : 10));
    }
    Walker walker{{0, 4, 0}};
    const float frame = 1 / static_cast<float>(GetParam());
    for (int leg = 0; leg < 40; ++leg) {
        const Vec3 velocity = FromEuler(0, Random::Range(0.0f, 360.0f), 0) * kRun;
        // On every third leg the walker jumps whenever it stands on ground, also partway through
        // the leg's setup of a new direction; otherwise its speed is carried over.
        walker.verticalSpeed = leg % 3 == 0 && walker.controller.isGrounded() ? 7 : walker.verticalSpeed;
        for (float time = 0; time < 1.5f; time += frame) {
            walker.Step(velocity, frame);
            const physics::Shape& capsule = walker.controller.shape();
            for (const MeshCollider* block : World::FindComponents<MeshCollider>())
                ASSERT_FALSE(block->shape().Touches(capsule.core(), capsule.radius)) << "leg " << leg;
        }
        ASSERT_GT(walker.position().y, 0);
        // A walker wedged without ground would go on gaining falling speed, which this bound
        // catches even if it does not move.
        ASSERT_GT(walker.verticalSpeed, -20) << "falling without end in leg " << leg;
    }
}

TEST(CharacterController, RisesOutOfTheFloorItWasPutInto) {
    Floor();
    for (const float depth : {0.0f, 0.2f, 0.7f}) {
        Walker walker{{depth * 10, -depth, 0}};
        // A single step of 0.01 seconds has to lift it by the whole depth, up to 0.7.
        walker.Step(Vec3{0}, 0.01f);
        EXPECT_THAT(walker.position(), IsNear(Vec3(depth * 10, 0, 0), 0.01f));
        EXPECT_TRUE(walker.controller.isGrounded());
    }
}

TEST(CharacterController, IsBlockedButNeverPushedByAnother) {
    Floor();
    Walker walker{{0, 0, 0}};
    Walker other{{0, 0, 3}};
    walker.Walk(kRun, 1);
    EXPECT_THAT(walker.position(), IsNear(Vec3(0, 0, 2.2f), 0.01f));

    // Now 0.1 apart where two radii need 0.8, yet a walker standing still must not be pushed away.
    other.controller.object().SetPosition({0, 0, 2.3f});
    walker.Walk(Vec3{0}, 1);
    EXPECT_THAT(walker.position(), IsNear(Vec3(0, 0, 2.2f), 0.01f));

    other.controller.object().SetPosition(walker.position());
    // Even from the very same spot it can walk out at full speed: 2.2 - 7 is -4.8.
    walker.Walk(-kRun, 1);
    EXPECT_THAT(walker.position(), IsNear(Vec3(0, 0, -4.8f), 0.02f));
}

TEST(CharacterController, FollowsTheCollisionMatrixAndRefusesBadMoves) {
    Floor();
    Make(R"({"layer": "AutoAim", "components": [{"type": "BoxCollider", "size": 3}]})", {0, 1, 3});
    Make(R"({"layer": "Barrier", "components": [{"type": "BoxCollider", "size": 3}]})", {0, 1, 8});
    Walker walker{{0, 0, 0}};
    walker.Walk(kRun, 2);
    // An accepted NaN would spoil the position for good, and a move made while disabled would
    // shift it by 7, so the one check below covers both. The 6.1 is the Barrier box's near face at
    // 6.5 less the radius; the AutoAim box before it is walked through.
    walker.controller.Move({std::nanf(""), 0, 0});
    walker.controller.SetEnabled(false);
    walker.controller.Move(-kRun);
    EXPECT_THAT(walker.position(), IsNear(Vec3(0, 0, 6.1f), 0.01f));
}

TEST(CharacterController, ReportsEnteringAndLeavingATriggerOnce) {
    Floor();
    Make(R"({"layer": "Ladder", "components": [{"type": "BoxCollider", "size": 4, "isTrigger": true}]})", {0, 1, 7});
    Walker walker{{0, 0, 0}};
    std::string events;
    walker.controller.triggerEntered.Add(
        [&](Collider& other) { events += "+" + std::string{Layers::Name(other.object().layer())}; });
    walker.controller.triggerExited.Add([&](Collider&) { events += "-"; });
    const auto teleport = [&](Vec3 place) {
        walker.controller.SetEnabled(false);
        walker.controller.object().SetPosition(place);
        walker.controller.SetEnabled(true);
        RunFor(0.1f);
    };

    walker.Walk(kRun, 1);
    // Still inside the trigger, which spans z = 5 to 9, so switching the controller off and on
    // here must add neither an exit nor a second entry.
    teleport({0.5f, 0, 7});
    EXPECT_EQ(events, "+Ladder");
    teleport({0, 0, 20});
    EXPECT_EQ(events, "+Ladder-");
}

} // namespace
} // namespace corvane::playground
