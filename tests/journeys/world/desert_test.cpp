/*
 * Loads the desert scene with its controllers switched off, collects the spawn points and lets
 * physics run from them. A walker is driven at a very low and a high frame rate, and one grenade
 * is thrown from each spawn. Directions are random, so the checks are bounds and not exact places.
 */
#include "engine/core/random.h"
#include "engine/core/template.h"
#include "engine/physics/playground.h"

namespace corvane::playground {
namespace {

/// The real desert town, and the places where players appear in it.
class Desert : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Instantiate("Scenes/ffa_Desert"));
        // Only the place is wanted, not a battle in it.
        for (const char* controller : {"Ingame", "Network_Ingame", "Main Camera"})
            World::Find(controller)->SetActive(false);
        for (const Object* spawn : World::Find("IndividualSpawnPosition")->children())
            spawns.push_back(spawn->position());
        ASSERT_GE(spawns.size(), 16);
    }

    /// From the height of the knees; nothing over the void.
    static std::optional<RaycastHit> GroundUnder(Vec3 feet) {
        // Starting half a unit above the feet, a reach of 30 finds ground down to 29.5 below them,
        // even when the feet have sunk in a little.
        return Physics::Raycast({feet + kUp * 0.5f, -kUp}, 30,
                                Layers::Mask({"Ground", "Wood", "Metal", "Stone", "Glass"}));
    }

    static Vec3 AnyWay() { return FromEuler(0, Random::Range(0.0f, 360.0f), 0) * kForward; }

    std::vector<Vec3> spawns;
};

TEST_F(Desert, ARunnerNeitherFallsOutNorGetsStuckAtAnyFrameRate) {
    Walker walker{Vec3{0}};
    for (const int framesPerSecond : {5, 240}) {
        for (const Vec3& spawn : spawns) {
            SCOPED_TRACE(testing::Message() << framesPerSecond << " fps from " << spawn.x << ", " << spawn.z);
            walker.controller.object().SetPosition(spawn);
            walker.Walk(Vec3{0}, 0.6f, framesPerSecond);
            EXPECT_THAT(walker.position(), IsNear(spawn, 0.15f));

            for (int leg = 0; leg < 8; ++leg) {
                // Odd legs start with an upward speed of 7, a jump; even legs start from 0, so no
                // speed carries over from the leg before.
                walker.verticalSpeed = leg % 2 ? 7 : 0;
                walker.Walk(AnyWay() * 7.0f, 2, framesPerSecond);
                // Ends the test at the first leg over the void, since further legs would start
                // from there.
                ASSERT_TRUE(GroundUnder(walker.position()));
            }
            walker.Walk(Vec3{0}, 2, framesPerSecond);
            EXPECT_TRUE(walker.controller.isGrounded());
        }
    }
}

TEST_F(Desert, GrenadesBounceAndStayAboveTheGround) {
    std::vector<Ref<RigidBody>> grenades;
    int bounces = 0;
    for (const Vec3& spawn : spawns) {
        Object& grenade = Make(R"({"layer": "Projectile", "scale": 0.2,
            "components": ["SphereCollider", {"type": "RigidBody", "bounce": 0.4, "angularDrag": 10}]})",
                               spawn + kUp * 1.6f);
        RigidBody& body = *grenades.emplace_back(grenade.GetComponent<RigidBody>());
        // The way is level and of length 1, less 0.1 to 1 of up, so the throw points downwards at
        // a speed between about 24.1 and 33.9.
        body.SetVelocity((AnyWay() - kUp * Random::Range(0.1f, 1.0f)) * 24.0f);
        body.collided.Add([&](const Collision&) { ++bounces; });
    }
    RunFor(3);
    // The handlers share one counter, so this asks for more than two collisions per grenade on
    // average: over 32 for 16 spawns.
    EXPECT_GT(bounces, 2 * std::ssize(grenades));
    for (const RigidBody* grenade : grenades)
        EXPECT_GT(grenade->object().position().y, -1);
}

} // namespace
} // namespace corvane::playground
