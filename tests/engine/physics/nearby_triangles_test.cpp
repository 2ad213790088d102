#include "engine/physics/playground.h"
#include "engine/physics/space.h"
#include "engine/render/mesh.h"

namespace corvane::playground {
namespace {

std::vector<Vec3> Corners(std::span<const physics::Obstacle> obstacles) {
    std::vector<Vec3> corners;
    for (const physics::Obstacle& obstacle : obstacles)
        corners.insert(corners.end(), {obstacle.corners.a, obstacle.corners.b, obstacle.corners.c});
    return corners;
}

/// Two low boxes in one mesh, with a gap between them wider than a step.
Object& Pair(float gap) {
    auto mesh = std::make_shared<Mesh>();
    for (const float left : {-gap / 2 - 0.5f, gap / 2}) {
        const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
        for (int corner = 0; corner < 8; ++corner)
            mesh->vertices.push_back(
                {Vec3{left + 0.5f * static_cast<float>(corner & 1), 0.4f * static_cast<float>(corner >> 1 & 1),
                      0.8f + 0.8f * static_cast<float>(corner >> 2)}});
        for (const std::uint32_t index : {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                                          2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5})
            mesh->indices.push_back(first + index);
    }
    Object& pair = Object::Create("Pair");
    pair.SetLayer(Layers::Number("Ground"));
    pair.AddComponent<MeshCollider>().SetMesh(mesh);
    return pair;
}

TEST(NearbyTriangles, GiveAWalkerWhatTheMeshesGiveAsItMovesOnAndTheyMove) {
    // Low blocks on a floor, each its own mesh, one of them moved under the walker's path halfway, and a pair of them
    // in one mesh, so that a ray over the gap reaches into the mesh's bounds but near none of its triangles.
    std::vector<Object*> blocks{&Floor(), &Pair(2.4f)};
    for (int i = 0; i < 3; ++i) {
        const Vec3 corner{static_cast<float>(i % 3) * 1.3f - 2, 0, static_cast<float>(i / 3) * 1.7f + 0.6f};
        blocks.push_back(&Block(corner, corner + Vec3{0.9f, 0.3f + 0.1f * static_cast<float>(i), 0.8f}, {0, 15, 0}));
    }
    Walker walker{{-3, 0, 0}};
    CharacterController& controller = walker.controller;
    const LayerMask ground = LayerBit(Layers::Number("Ground"));
    int steps = 0;
    int hitsOnBlocks = 0;

    // From over the gap, forth and back again, in steps short enough to stay inside what was gathered and long enough
    // to leave it.
    for (const auto& [from, to, step] :
         {std::tuple{0.0f, 3.0f, 0.07f}, {3.0f, -3.0f, -0.31f}, {-3.0f, 3.0f, 0.07f}, {3.0f, -3.0f, -0.45f}}) {
        for (float x = from; step > 0 ? x < to : x > to; x += step, ++steps) {
            if (steps == 40)
                blocks[3]->SetPosition({x + step, 0.1f, 1.0f});
            controller.object().SetPosition({x, 0.2f, 1.2f});
            const Aabb region{controller.shape().bounds.min - 0.3f, controller.shape().bounds.max + 0.3f};
            std::vector<physics::Obstacle> meshes;
            for (const Object* block : blocks)
                block->GetComponent<MeshCollider>()->shape().AddObstacles(region, meshes);
            SCOPED_TRACE(steps);
            EXPECT_EQ(Corners(physics::Space::instance().ObstaclesFor(controller, region)), Corners(meshes));

            const Ray down{controller.shape().center, -kUp};
            const std::optional<RaycastHit> near = controller.Raycast(down, 20, ground);
            const std::optional<RaycastHit> anywhere = Physics::Raycast(down, 20, ground);
            ASSERT_EQ(near.has_value(), anywhere.has_value());
            if (near) {
                EXPECT_EQ(near->distance, anywhere->distance);
                EXPECT_EQ(near->collider, anywhere->collider);
                hitsOnBlocks += &near->collider->object() != blocks[0];
            }
        }
    }
    // The path crossed the blocks as well as the bare floor.
    EXPECT_GT(hitsOnBlocks, 10);
    EXPECT_LT(hitsOnBlocks, steps - 10);
}

} // namespace
} // namespace corvane::playground
