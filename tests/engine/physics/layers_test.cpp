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
    // Each pass asks about 24 masks, so that some are put aside and made again.
    const auto check = [&](std::size_t moved) {
        for (std::size_t i = 0; i < layers.size(); ++i) {
            for (const std::size_t count : {1, 2, 3}) {
                LayerMask mask = 0;
                const Object* nearest = nullptr;
                for (std::size_t step = 0; step < count; ++step) {
                    const std::size_t picked = (i + 3 * step) % layers.size();
                    mask |= LayerBit(Layers::Number(layers[picked]));
                    if (picked != moved && (!nearest || nearest->position().z > spheres[picked]->position().z))
                        nearest = spheres[picked];
                }
                SCOPED_TRACE(fmt::format("{} {}", layers[i], count));
                const auto hit = Physics::Raycast({}, 100, mask);
                EXPECT_EQ(hit ? &hit->collider->object() : nullptr, nearest);
            }
        }
    };

    check(layers.size());
    check(layers.size());
    // A layer that no mask asks for, with every mask kept and some already put aside.
    spheres[2]->SetLayer(Layers::Number("Default"));
    check(2);
    spheres[2]->SetLayer(Layers::Number(layers[2]));
    check(layers.size());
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

} // namespace
} // namespace corvane::playground
