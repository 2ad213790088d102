/*
 * Checks the mesh's region search against a plain walk over the same triangles. Scenery supplies
 * the corners, FoundByTree and FoundOneByOne collect what a region reaches, and both pass through
 * Sorted so that the order of finding does not matter. A few named regions also have a fixed
 * count, which catches a mistake that both ways would share.
 */
#include "engine/physics/triangle_mesh.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <random>

namespace corvane::physics {
namespace {

using Corners = std::array<float, 9>;

// Splits the quad along the diagonal from `origin` to its opposite corner; both triangles wind the
// same way.
void AddQuad(std::vector<Vec3>& corners, Vec3 origin, Vec3 side, Vec3 up) {
    corners.insert(corners.end(), {origin, origin + side, origin + side + up});
    corners.insert(corners.end(), {origin, origin + side + up, origin + up});
}

/// A sloping ground as wide as `width`, a wall, a tilted tile high up and a sliver without an area, with corners on
/// whole metres from the least corner of the whole, where the cells of a grid over it would part.
std::vector<Vec3> Scenery(float width) {
    std::vector<Vec3> corners;
    const float half = width / 2;
    AddQuad(corners, {-half, -2, -half}, {width, 0, 0}, {0, 2, width});
    AddQuad(corners, {-half + 3, -2, -half + 4}, {0, 6, 0}, {0, 0, 5});
    AddQuad(corners, {-half + 7, 9, -half + 8}, {0.5f, 0.25f, 0}, {0, 0.5f, 0.5f});
    corners.insert(corners.end(), {{-half + 12, 1, -half + 1}, {-half + 13, 1, -half + 1}, {-half + 14, 1, -half + 1}});
    return corners;
}

// Floats are compared exactly, and the order of the corners within a triangle counts too, so the
// tree has to hand out triangles just as they were given.
std::vector<Corners> Sorted(const std::vector<Obstacle>& obstacles) {
    std::vector<Corners> found;
    for (const Obstacle& obstacle : obstacles) {
        const auto& [a, b, c] = obstacle.corners;
        found.push_back({a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z});
    }
    std::ranges::sort(found);
    return found;
}

std::vector<Corners> FoundByTree(const TriangleMesh& mesh, const Aabb& region) {
    std::vector<Obstacle> obstacles;
    mesh.AddObstacles(region, obstacles);
    return Sorted(obstacles);
}

std::vector<Corners> FoundOneByOne(const std::vector<Vec3>& corners, const Aabb& region) {
    std::vector<Obstacle> obstacles;
    for (std::size_t first = 0; first < corners.size(); first += 3)
        AddTriangle({corners[first], corners[first + 1], corners[first + 2]}, region, obstacles);
    return Sorted(obstacles);
}

TEST(TriangleMesh, FindsEveryTriangleThatARegionReachesIntoWhereverItLies) {
    // Small enough for cells of a metre, and so large that they must be wider.
    for (const float width : {20.0f, 600.0f}) {
        const std::vector<Vec3> corners = Scenery(width);
        const TriangleMesh mesh{corners};
        const float half = width / 2;
        const Vec3 least{-half, -2, -half};
        struct Case {
            const char* name;
            Aabb region;
            std::size_t found;
        };
        // Offsets are counted from the least corner of the scene. The tile starts at (7, 11, 8)
        // from there, so the second region touches it in just that point, which both its triangles
        // share. The wall's point lies within one of its two triangles, yet both are expected. The
        // last region holds seven triangles but finds six, as the sliver without an area is left
        // out.
        const Case cases[] = {
            {"in the air over the ground", {least + Vec3{10, 6, 15}, least + Vec3{10.2f, 6.2f, 15.2f}}, 0},
            {"touching the tile's least corner", {least + Vec3{6, 10, 7}, least + Vec3{7, 11, 8}}, 2},
            {"a point on the wall", {least + Vec3{3, 3, 5}, least + Vec3{3, 3, 5}}, 2},
            {"the sliver's place", {least + Vec3{12.5f, 2.5f, 0.5f}, least + Vec3{13.5f, 3.5f, 1.5f}}, 0},
            {"below everything", {least - Vec3{0, 9, 0}, least - Vec3{-1, 8, -1}}, 0},
            {"over everything", {least - Vec3{1}, -least + Vec3{1, 20, 1}}, 6},
        };
        for (const Case& test : cases) {
            EXPECT_EQ(FoundByTree(mesh, test.region), FoundOneByOne(corners, test.region))
                << width << ", " << test.name;
            EXPECT_EQ(FoundByTree(mesh, test.region).size(), test.found) << width << ", " << test.name;
        }

        std::mt19937 random{7};
        std::uniform_real_distribution<float> along{-half - 5, half + 5};
        std::uniform_real_distribution<float> height{-5, 15};
        std::uniform_real_distribution<float> size{0, 3};
        // Odd regions start anywhere, up to 5 m outside the scene, and even ones on whole metres
        // from its least corner, right where cells meet. The remainder by 3 scales the size, so
        // every third region is a single point. The two patterns mix, so points occur with both
        // kinds of start.
        for (int region = 0; region < 4000; ++region) {
            const Vec3 from = region % 2 ? Vec3{along(random), height(random), along(random)}
                                         : least + glm::round(Vec3{size(random) * 5, height(random), size(random) * 5});
            const Aabb box{from,
                           from + Vec3{size(random), size(random), size(random)} * static_cast<float>(region % 3)};
            ASSERT_EQ(FoundByTree(mesh, box), FoundOneByOne(corners, box))
                << width << ": " << box.min.x << " " << box.min.y << " " << box.min.z;
        }
    }
}

} // namespace
} // namespace corvane::physics
