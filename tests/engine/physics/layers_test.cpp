#include "engine/physics/playground.h"
#include "engine/physics/space.h"

#include <fmt/format.h>

namespace corvane::playground {
namespace {

Object& Box(std::string_view layer, Vec3 position) {
    return Make(fmt::format(R"({{"layer": "{}", "components": ["BoxCollider"]}})", layer), position);
}

Object& Sphere(std::string_view layer, Vec3 position) {
    return Make(fmt::format(R"({{"layer": "{}", "components": ["SphereCollider"]}})", layer), position);
}

void Reenable(Object& object) {
    object.GetComponent<Collider>()->SetEnabled(false);
    object.GetComponent<Collider>()->SetEnabled(true);
}

/// The boxes that give a walker its obstacles, by their place along x (three metres apart), each once, in the order
/// that the obstacles come in.
std::vector<int> ObstacleBoxes(const CharacterController& walker) {
    const Aabb region{{-20, -5, -20}, {20, 5, 20}};
    std::vector<int> boxes;
    for (const physics::Obstacle& obstacle : physics::Space::instance().ObstaclesFor(walker, region)) {
        const int box = static_cast<int>(std::lround(obstacle.corners.a.x / 3));
        if (boxes.empty() || boxes.back() != box)
            boxes.push_back(box);
    }
    return boxes;
}

TEST(SpaceLayers, BreakTiesByTheOrderOfEnablingWhateverTheLayers) {
    // Two spheres in the same place, on two layers of the mask, and a nearer one outside it.
    for (const auto& [first, second] : {std::pair{"Wood", "Metal"}, std::pair{"Metal", "Wood"}}) {
        SCOPED_TRACE(first);
        World::Clear();
        Object& earlier = Sphere(first, {0, 0, 5});
        Object& later = Sphere(second, {0, 0, 5});
        Sphere("Glass", {0, 0, 2});
        const auto winner = [] {
            return &Physics::Raycast({}, 100, Layers::Mask({"Wood", "Metal"})).value().collider->object();
        };

        EXPECT_EQ(winner(), &later);
        // The winner moved off the mask and back, while the space still knows the mask.
        later.SetLayer(Layers::Number("Glass"));
        EXPECT_EQ(winner(), &earlier);
        later.SetLayer(Layers::Number(second));
        EXPECT_EQ(winner(), &later);
        Reenable(earlier);
        EXPECT_EQ(winner(), &earlier);
        later.SetLayer(Layers::Number("Glass"));
        EXPECT_EQ(winner(), &earlier);
        later.SetLayer(Layers::Number(first));
        EXPECT_EQ(winner(), &earlier);
        Reenable(later);
        EXPECT_EQ(winner(), &later);
        const Object& latest = Sphere(first, {0, 0, 5});
        EXPECT_EQ(winner(), &latest);
    }
}

TEST(SpaceLayers, AnswerEveryMaskAlikeHoweverManyAreAskedAbout) {
    // One sphere on each layer, the nearer the earlier in the list, and masks of one, two and three of them.
    const std::vector<std::string_view> layers{"Wood", "Metal", "Ladder", "Sea", "Glass", "Stone", "Ground", "Barrier"};
    std::vector<Object*> spheres;
    for (std::size_t i = 0; i < layers.size(); ++i)
        spheres.push_back(&Sphere(layers[i], {0, 0, 5 + 2.0f * static_cast<float>(i)}));
    // The nearest live sphere on the mask's layers, as a walk over all of them finds it.
    const auto nearestIn = [&](LayerMask mask) {
        const Object* nearest = nullptr;
        for (const Object* sphere : spheres) {
            if (sphere->GetComponent<Collider>()->isLive() && (mask & LayerBit(sphere->layer())) &&
                (!nearest || nearest->position().z > sphere->position().z))
                nearest = sphere;
        }
        return nearest;
    };
    // Each layer with the one three further on makes eight masks, as many as the space keeps; with the masks of one and
    // of three layers, twenty-four, so that the ones kept are put aside and made again.
    const auto check = [&](std::initializer_list<std::size_t> counts) {
        for (const std::size_t count : counts) {
            for (std::size_t i = 0; i < layers.size(); ++i) {
                LayerMask mask = 0;
                for (std::size_t step = 0; step < count; ++step)
                    mask |= LayerBit(Layers::Number(layers[(i + 3 * step) % layers.size()]));
                SCOPED_TRACE(fmt::format("{} {}", layers[i], count));
                const auto hit = Physics::Raycast({}, 100, mask);
                EXPECT_EQ(hit ? &hit->collider->object() : nullptr, nearestIn(mask));
            }
        }
    };

    for (const auto counts : {std::initializer_list<std::size_t>{2}, {1, 2, 3}}) {
        SCOPED_TRACE(counts.size());
        check(counts);
        check(counts);
        // Each change below while the space keeps the masks just asked about.
        spheres[0]->SetLayer(Layers::Number("Default"));
        check(counts);
        spheres[0]->SetLayer(Layers::Number(layers[0]));
        check(counts);
        spheres[1]->GetComponent<Collider>()->SetEnabled(false);
        check(counts);
        spheres[1]->GetComponent<Collider>()->SetEnabled(true);
        check(counts);
        spheres.push_back(&Sphere(layers[3], {0, 0, 2}));
        check(counts);
        spheres.back()->Destroy();
        spheres.pop_back();
        RunFor(0.02f);
        check(counts);
    }
}

TEST(SpaceLayers, GiveAWalkerItsObstaclesInTheOrderOfEnablingAsLayersAndColliderChange) {
    Walker walker{{0, 0, -6}};
    // The walker meets Wood, Ground and Metal, but neither Default nor AutoAim.
    Object& left = Box("Wood", {-3, 0, 0});
    Object& middle = Box("Ground", {0, 0, 0});
    Box("AutoAim", {9, 0, 0});
    Object& right = Box("Metal", {3, 0, 0});
    Object& figure = Object::Create("Figure");
    Object& part = Box("AutoAim", {6, 0, 0});
    part.SetParent(&figure);
    const CharacterController& controller = walker.controller;

    EXPECT_THAT(ObstacleBoxes(controller), testing::ElementsAre(-1, 0, 1));
    middle.SetLayer(Layers::Number("Default"));
    EXPECT_THAT(ObstacleBoxes(controller), testing::ElementsAre(-1, 1));
    middle.SetLayer(Layers::Number("Ground"));
    EXPECT_THAT(ObstacleBoxes(controller), testing::ElementsAre(-1, 0, 1));
    Reenable(left);
    EXPECT_THAT(ObstacleBoxes(controller), testing::ElementsAre(0, 1, -1));
    figure.SetLayerInTree(Layers::Number("Wood"));
    // The part was enabled before the box re-enabled above, and keeps its place.
    EXPECT_THAT(ObstacleBoxes(controller), testing::ElementsAre(0, 1, 2, -1));
    // A layer changed while hidden counts once the collider is back.
    right.SetActive(false);
    EXPECT_THAT(ObstacleBoxes(controller), testing::ElementsAre(0, 2, -1));
    right.SetLayer(Layers::Number("Default"));
    right.SetActive(true);
    EXPECT_THAT(ObstacleBoxes(controller), testing::ElementsAre(0, 2, -1));
    middle.GetComponent<Collider>()->RemoveFromObject();
    RunFor(0.02f);
    EXPECT_THAT(ObstacleBoxes(controller), testing::ElementsAre(2, -1));
    right.SetLayer(Layers::Number("Metal"));
    part.Destroy();
    RunFor(0.02f);
    EXPECT_THAT(ObstacleBoxes(controller), testing::ElementsAre(-1, 1));
}

TEST(SpaceLayers, AWalkerMeetsTriggersInTheOrderOfEnablingAmongSolidColliders) {
    Floor();
    const auto trigger = [](std::string_view layer) {
        return fmt::format(
            R"({{"layer": "{}", "components": [{{"type": "BoxCollider", "size": 4, "isTrigger": true}}]}})", layer);
    };
    Make(trigger("Ladder"), {0, 1, 7});
    Box("Wood", {10, 0, -10});
    Make(trigger("Sea"), {0.5f, 1, 7});
    Walker walker{{0, 0, 0}};
    std::string events;
    const auto named = [&](std::string_view sign) {
        return [&events, sign](Collider& other) {
            events += fmt::format("{}{}", sign, Layers::Name(other.object().layer()));
        };
    };
    walker.controller.triggerEntered.Add(named("+"));
    walker.controller.triggerExited.Add(named("-"));
    const auto teleport = [&](Vec3 place) {
        walker.controller.SetEnabled(false);
        walker.controller.object().SetPosition(place);
        walker.controller.SetEnabled(true);
        RunFor(0.1f);
    };

    teleport({0.25f, 0, 7});
    EXPECT_EQ(events, "+Ladder+Sea");
    teleport({0, 0, 20});
    EXPECT_EQ(events, "+Ladder+Sea-Ladder-Sea");
}

} // namespace
} // namespace corvane::playground
