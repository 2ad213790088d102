/*
 * Throws balls and hangs limbs in small scenes, lets the world run and compares where things end
 * up with simple mechanics. Throw supplies the bouncing ball for the tests of flight and contact,
 * and HangLimb the weighted block with a jointed limb for the joint tests. Tests that repeat a
 * scene clear the world or destroy the ball first, so that nothing from the last round is in the
 * way.
 */
#include "engine/physics/playground.h"

namespace corvane::playground {
namespace {

// The scale makes the ball's radius 0.1 in the world, which the distances and resting heights in
// the tests count on.
RigidBody& Throw(Vec3 position, Vec3 velocity) {
    Object& ball = Make(R"({"layer": "Projectile", "scale": 0.2,
                            "components": [{"type": "RigidBody", "bounce": 0.5}, "SphereCollider"]})",
                        position);
    ball.GetComponent<RigidBody>()->SetVelocity(velocity);
    return *ball.GetComponent<RigidBody>();
}

TEST(RigidBody, BouncesOffAThinWallAtAnySpeed) {
    Block({-50, -50, 5}, {50, 50, 5.02f});
    Make(R"({"layer": "Metal", "components": [{"type": "BoxCollider", "size": [100, 100, 0.02]}]})", {0, 0, -5});
    for (const float speed : {3.0f, 18.0f, 25.0f, 33.0f, 90.0f, -3.0f, -25.0f, -90.0f}) {
        RigidBody& ball = Throw({0.3f, 0, 0}, kForward * speed);
        ball.SetUseGravity(false);
        // The ball needs 4.9 m to touch a wall and the rest of the time takes it back at half
        // speed. At 25 m/s it runs for 0.36 s, touches after about 0.2 s and is then some 2 m on
        // its way back, far from the other wall.
        RunFor(8 / std::abs(speed) + 0.04f, 200);
        EXPECT_THAT(ball.velocity(), IsNear(kForward * speed * -0.5f, 0.1f)) << speed;
        ball.object().Destroy();
    }
}

TEST(RigidBody, ReportsEachBounceAndComesToRest) {
    const Object& floor = Floor();
    RigidBody& ball = Throw({0, 2, 0}, {3, 4, 3});
    std::vector<float> speeds;
    // The velocity read in here is already the one after the bounce. Setting the drag also checks
    // that a body can be changed from within its own report.
    ball.collided.Add([&](const Collision& collision) {
        EXPECT_EQ(&collision.collider->object(), &floor);
        EXPECT_EQ(collision.normal, kUp);
        EXPECT_NEAR(collision.point.y, 0, 0.01f);
        speeds.push_back(ball.velocity().y);
        ball.SetAngularDrag(10);
    });
    RunFor(8);
    ASSERT_THAT(speeds.size(), testing::AllOf(testing::Ge(3), testing::Le(8)));
    // The centre rises from 2 at 4 m/s and falls to 0.1, so it lands with the root of 16 + 2 *
    // 9.81 * 1.9, about 7.3 m/s. Half of that is 3.65, and half again 1.83.
    EXPECT_NEAR(speeds[0], 3.65f, 0.2f);
    EXPECT_NEAR(speeds[1], 1.83f, 0.2f);
    EXPECT_TRUE(ball.isSleeping());
    EXPECT_NEAR(ball.object().position().y, 0.1f, 0.01f);

    // A new velocity has to wake the sleeping ball. After 0.3 s it should be about 1.06 m above
    // its resting height.
    ball.SetVelocity({0, 5, 0});
    RunFor(0.3f);
    EXPECT_GT(ball.object().position().y, 0.9f);
}

TEST(RigidBody, FliesTheSameWayAtAnyFrameRateWhoeverStandsInIt) {
    std::vector<Vec3> ends;
    for (const int framesPerSecond : {5, 30, 144}) {
        World::Clear();
        Floor();
        Block({-9, 0, 12}, {9, 9, 13}, {0, 20, 0});
        // The bystander stands at z = 0.5, 3 or 14.4 depending on the frame rate: close to the
        // throw, further along the way, or behind the wall. It must not alter the flight.
        const Walker bystander{{0, 0, static_cast<float>(framesPerSecond) / 10}};
        RigidBody& ball = Throw({0, 1.7f, 0}, {0, 5, 17});
        ball.SetDrag(0.5f);
        ball.SetAngularDrag(10);
        RunFor(10, framesPerSecond);
        ends.push_back(ball.object().position());
    }
    EXPECT_THAT(ends, testing::Each(IsNear(ends[0], 1e-3f)));
}

TEST(RigidBody, MovesEvenlyBetweenTheFixedSteps) {
    RigidBody& ball = Throw(Vec3{0}, {0, 0, 14.4f});
    ball.SetUseGravity(false);
    RunFor(0.1f, 144);
    // At 14.4 m/s and 144 frames a second, each frame has to show a move of 0.1 m, whether or not
    // a fixed step falls into it.
    for (int frame = 0; frame < 10; ++frame) {
        const float before = ball.object().position().z;
        World::Step(1 / 144.0f);
        EXPECT_NEAR(ball.object().position().z - before, 0.1f, 1e-3f);
    }
}

TEST(RigidBody, StartsAfreshWherePlacedOrReused) {
    RigidBody& ball = Throw(Vec3{0}, {0, 0, 10});
    ball.SetUseGravity(false);
    RunFor(1);
    // Placing the ball moves it at once but leaves its velocity alone, so another second at 10 m/s
    // takes it to z = 10 beside the new place.
    ball.object().SetPosition({50, 0, 0});
    RunFor(1);
    EXPECT_THAT(ball.object().position(), IsNear(Vec3(50, 0, 10), 0.3f));

    // Switching the object off and on drops the velocity, so the ball stays where it is put next.
    ball.object().SetActive(false);
    ball.object().SetActive(true);
    ball.object().SetPosition({1, 2, 3});
    RunFor(1);
    EXPECT_THAT(ball.object().position(), IsNear(Vec3(1, 2, 3), 1e-4f));
}

TEST(RigidBody, ATinyFastTriggerReportsWhatItFallsThrough) {
    Floor();
    Make(R"({"layer": "Sea", "components": [{"type": "BoxCollider", "size": [9, 0.1, 9], "isTrigger": true}]})",
         {0, 3, 0});
    Object& shell = Make(
        R"({"components": [{"type": "SphereCollider", "radius": 0.01, "isTrigger": true}, "RigidBody"]})", {0, 9, 0});
    shell.GetComponent<RigidBody>()->SetVelocity({0, -40, 0});
    std::vector<std::string_view> met;
    shell.GetComponent<Collider>()->triggerEntered.Add([&](Collider& other) {
        met.push_back(Layers::Name(other.object().layer()));
        // The shell switches itself off from within its own report once it meets the ground, and
        // must meet the thin sheet of sea before that. At 40 m/s it covers about 0.67 m in a
        // frame, many times its own size.
        shell.SetActive(met.back() != "Ground");
    });
    RunFor(1);
    EXPECT_THAT(met, testing::ElementsAre("Sea", "Ground"));
}

TEST(RigidBody, FliesAndSpinsAsATriggerJustAsWhenSolidAndLandsOnceMadeSolid) {
    struct Pose {
        Vec3 position;
        Quat rotation;
    };
    const auto fly = [](bool isTrigger) {
        World::Clear();
        Floor();
        Object& shell = Make(R"({"layer": "Projectile", "components": [{"type": "SphereCollider", "radius": 0.02,
            "isTrigger": )" + std::string(isTrigger ? "true" : "false") +
                                 R"(}, {"type": "RigidBody", "mass": 0.02}]})",
                             {0, 40, 0});
        auto* body = shell.GetComponent<RigidBody>();
        body->SetVelocity({0.5f, 4, -0.8f});
        body->SetAngularVelocity({600, -850, 300});
        RunFor(1.5f);
        return std::pair{Pose{shell.position(), shell.rotation()}, body};
    };
    // Only the pose is kept from the first flight, because the second one clears the world and
    // with it the first body.
    const Pose solid = fly(false).first;
    const auto [trigger, body] = fly(true);
    // The two ways through the step round alike only to the last bits.
    EXPECT_THAT(trigger.position, IsNear(solid.position, 1e-4f));
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(trigger.rotation, solid.rotation)), 1, 1e-5f);
    EXPECT_THAT(trigger.position, IsNear(Vec3(0.75f, 35.0f, -1.2f), 0.1f));
    // Shows that the shell did turn; two shells that never spun would agree as well.
    EXPECT_LT(std::abs(glm::dot(trigger.rotation, kNoRotation)), 0.99f);

    body->object().GetComponent<Collider>()->SetTrigger(false);
    RunFor(5);
    EXPECT_NEAR(body->object().position().y, 0.02f, 0.005f);
}

TEST(RigidBody, ATriggerAtRestSleepsAsSoonAsASolidBodyWould) {
    // Alone in the process, as each test runs, no solid body has set up the simulation before it.
    Object& shell = Make(R"({"components": [{"type": "SphereCollider", "radius": 0.02, "isTrigger": true},
        {"type": "RigidBody", "useGravity": false}]})",
                         Vec3{0});
    RunFor(1.2f);
    EXPECT_TRUE(shell.GetComponent<RigidBody>()->isSleeping());
}

/// A fixed-looking block with a limb along -x that hangs from it over an edge.
Object& HangLimb(const std::string& joint) {
    // The block ends at x = 0. The heavy box stands on it from x = 0 to 2, while the limb reaches
    // from -0.3 to -1.3 and so hangs free beyond the edge. The text in `joint` completes the
    // joint's JSON object.
    Block({0, -9, -9}, {9, 0, 9});
    return *Make(R"({"components": [{"type": "BoxCollider", "size": [2, 1, 2]}, {"type": "RigidBody", "mass": 200}],
        "children": [{"name": "Limb", "position": [-1.3, 0, 0], "components": [
            {"type": "CapsuleCollider", "axis": "x", "center": [-0.5, 0, 0], "radius": 0.1, "height": 1},
            {"type": "RigidBody", "angularDrag": 3}, {"type": "RagdollJoint", )" +
                     joint + "}]}]}",
                 {1, 0.5f, 0})
                .Find("Limb");
}

TEST(RagdollJoint, LetsALimbSinkToItsLimit) {
    // The limb's weight turns it the positive way about z.
    const std::pair<std::string, float> cases[] = {{R"("hinge": [-10, 40])", 40},
                                                   {R"("hinge": [-40, 0])", 0},
                                                   {R"("hinge": [-20, 60], "axis": [0, 0, -1])", 20},
                                                   {R"("swing": 30)", 30}};
    for (const auto& [joint, angle] : cases) {
        World::Clear();
        const Object& limb = HangLimb(joint);
        RunFor(4);
        // Euler angles may come back as 359.9 instead of -0.1, so the difference is taken around
        // the circle before it is compared.
        EXPECT_NEAR(DeltaAngle(0, limb.localEulerAngles().z), angle, 3) << joint;
        EXPECT_THAT(limb.localPosition(), IsNear(Vec3(-1.3f, 0, 0), 0.01f)) << joint;
    }
}

TEST(RagdollJoint, MeasuresItsLimitsFromTheAuthoredPoseAndOutlivesItsAnchor) {
    Object& limb = HangLimb(R"("hinge": [0, 40])");
    // The limb starts at 25 degrees but must still stop at 40. Were the limit counted from this
    // pose, it would sink to 65.
    limb.SetLocalEulerAngles({0, 0, 25});
    RunFor(4);
    EXPECT_NEAR(limb.localEulerAngles().z, 40, 3);

    limb.parent()->GetComponent<RigidBody>()->RemoveFromObject();
    RunFor(1);
    EXPECT_LT(limb.position().y, -3);
}

TEST(RagdollJoint, HoldsALimbThatComesAliveUnderATriggerThatAlreadyFlies) {
    Object& anchor = Make(R"({"components": [{"type": "BoxCollider", "size": [2, 1, 2], "isTrigger": true},
        {"type": "RigidBody", "mass": 200, "useGravity": false}],
        "children": [{"name": "Limb", "active": false, "position": [-1.3, 0, 0], "components": [
            {"type": "CapsuleCollider", "axis": "x", "center": [-0.5, 0, 0], "radius": 0.1, "height": 1},
            {"type": "RigidBody", "angularDrag": 3}, {"type": "RagdollJoint", "swing": 30}]}]})",
                          {1, 0.5f, 0});
    RunFor(0.5f);
    Object& limb = *anchor.Find("Limb");
    limb.SetActive(true);
    RunFor(2);
    EXPECT_THAT(limb.localPosition(), IsNear(Vec3(-1.3f, 0, 0), 0.01f));
    // In two seconds of free fall the limb would drop almost 20 m, so this also shows that the
    // floating anchor carries it instead of being dragged along.
    EXPECT_GT(limb.position().y, -1);
}

} // namespace
} // namespace corvane::playground
