#include "engine/physics/enclosure.h"

#include "engine/physics/playground.h"

namespace corvane::playground {
namespace {

/// A figure of two limbs about its middle, held by an enclosure, and a third limb far outside it, which breaks the
/// promise so that a test can see which rays take the shortcut.
struct Figure {
    Figure()
        : root(Make(R"({"components": [{"type": "Enclosure", "center": [0, 1, 0], "radius": 1.5}], "children": [
                        {"name": "Arm", "position": [0.8, 1, 0], "components": [{"type": "SphereCollider", "radius": 0.2}]},
                        {"name": "Leg", "position": [0, 0.3, 0], "components": [{"type": "BoxCollider", "size": 0.4}]},
                        {"name": "Stray", "position": [0, 1, 5], "components": [{"type": "SphereCollider", "radius": 0.5}]}
                    ]})",
                    {10, 0, 0})),
          enclosure(*root.GetComponent<Enclosure>()), stray(*root.Find("Stray")) {}

    Object& root;
    Enclosure& enclosure;
    Object& stray;
};

/// What a ray along x, level with the figure's middle at a depth along z, meets first.
std::string Met(float depth) {
    const std::optional<RaycastHit> hit = Physics::Raycast({{0, 1, depth}, {1, 0, 0}}, 100);
    return hit ? hit->collider->object().name() : "nothing";
}

TEST(Enclosure, LetsARayThatPassesItByPassItsCollidersAsLongAsItHoldsThem) {
    Figure figure;
    EXPECT_EQ(Met(0), "Arm");
    EXPECT_EQ(Physics::Raycast({{10, 5, 0}, {0, -1, 0}}, 100).value().collider->object().name(), "Leg");
    // A ray that goes through the sphere meets all it holds, the limb outside included.
    EXPECT_EQ(Physics::Raycast({{10, 1, 9}, {0, 0, -1}}, 100).value().collider->object().name(), "Stray");
    // Passed by with the enclosure that claims it, and met without.
    EXPECT_EQ(Met(5), "nothing");
    figure.enclosure.SetEnabled(false);
    EXPECT_EQ(Met(5), "Stray");
    figure.enclosure.SetEnabled(true);
    EXPECT_EQ(Met(5), "nothing");

    // Moved out from under it, the limb is met; moved back, passed by again.
    Object& away = Object::Create("Away");
    figure.stray.SetParent(&away, Keep::World);
    EXPECT_EQ(Met(5), "Stray");
    figure.stray.SetParent(&figure.root, Keep::World);
    EXPECT_EQ(Met(5), "nothing");
    // So is a parent above it that moves.
    Object& hip = Object::Create("Hip", &figure.root);
    figure.stray.SetParent(&hip, Keep::World);
    hip.SetParent(&away, Keep::World);
    EXPECT_EQ(Met(5), "Stray");
}

TEST(Enclosure, HoldsCollidersEnabledBeforeItWasPutOnAndLeavesThemOnceRemoved) {
    Object& root = Make(R"({"children": [
                            {"name": "Stray", "position": [0, 1, 5], "components": [{"type": "SphereCollider"}]}]})",
                        {10, 0, 0});
    EXPECT_EQ(Met(5), "Stray");
    Enclosure& enclosure = root.AddComponent<Enclosure>();
    EXPECT_EQ(Met(5), "nothing");
    enclosure.RemoveFromObject();
    World::Step(0.02f);
    EXPECT_EQ(Met(5), "Stray");
}

} // namespace
} // namespace corvane::playground
