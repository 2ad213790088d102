/*
 * Builds meshes from one-model descriptions and judges them by measurement rather than by their
 * vertices: enclosed volume, closedness, direction of the normals and upper bound. The decal test
 * calls the geometry directly and uses the same measuring on an open mesh.
 */
#include "art/core/parser.h"
#include "art/geometry/decal.h"
#include "art/geometry/shapes.h"
#include "art/model/model_builder.h"

#include <gtest/gtest.h>

namespace corvane::art {
namespace {

Model ModelOf(const std::string& lines) {
    const Library library(Parse("model m\n " + lines, "t.art"));
    Job job(library, "");
    return BuildModel(library.declarations().front(), "m", job);
}

struct Measures {
    float volume = 0; ///< Negative if the mesh is inside out.
    Vec3 area{0};     ///< Zero if it is closed.
    int wrongNormals = 0;
};

// Sums signed tetrahedra between the origin and each triangle, which gives the volume wherever a
// closed mesh lies. The triangles' area vectors cancel out over a closed surface. Only the first
// corner's normal is compared, and a triangle without area counts as wrong.
Measures Measure(const Mesh& mesh) {
    Measures measures;
    for (std::size_t at = 0; at < mesh.indices.size(); at += 3) {
        const auto corner = [&](std::size_t index) { return mesh.vertices[mesh.indices[at + index]]; };
        const Vec3 origin = corner(0).position;
        const Vec3 area = glm::cross(corner(1).position - origin, corner(2).position - origin) / 2.0F;
        measures.volume += glm::dot(origin, area) / 3;
        measures.area += area;
        measures.wrongNormals += glm::dot(corner(0).normal, area) <= 0 ? 1 : 0;
    }
    return measures;
}

TEST(ArtShapes, AreClosedFaceOutwardsAndHaveTheirSize) {
    struct Case {
        const char* lines;
        float volume;
        Vec3 high;
    };
    // Cylinders are measured as 64-sided prisms: that polygon has area 3.1365 at radius 1, so a
    // length of 4 gives 12.546 and not 12.566. The tapered box is a frustum, 2/3 * (4 + 1 + 2) =
    // 4.667, which shear leaves unchanged. The negative scale, the two ring orders and the mirror
    // are cases where uncorrected winding would make the volume negative.
    const Case cases[] = {
        {"box 1,2,3 at=1,0,0", 6, {1.5F, 1, 1.5F}},
        {"box 2 bevel=0.1", 7.885F, {1, 1, 1}},
        {"box 2 taper=0.5 shear=1,0", 4.667F, {1.5F, 1, 1}},
        {"box 1,1,4 at=0,0,0 rot=0,90,0 scale=-1,1,1", 4, {2, 0.5F, 0.5F}},
        {"cylinder 1 4 sides=64 axis=z", 12.546F, {1, 1, 2}},
        {"cylinder 1,0 3 sides=64 axis=x", 3.137F, {1.5F, 1, 1}},
        {"sphere 1,2,1 sides=64", 8.344F, {1, 2, 1}},
        {"lathe 1,0 2,0 2,1 1,1 1,0 sides=64", 9.410F, {2, 1, 2}},
        {"extrude 0,0 0,2 1,2 1,1 2,1 3,1 3,0 depth=1", 4, {3, 2, 0.5F}},
        {"extrude 0,0 3,0 3,1 0,1 depth=1 plane=zy bevel=0.1", 2.923F, {0.5F, 1, 3}},
        {"tube 0,0,0 0,1,0 0,3,0 radius=1 sides=64", 9.410F, {1, 3, 1}},
        {"loft sides=64\n  ring 0,2,0 1,2\n  ring 0,0,0 1,2", 12.546F, {1, 2, 2}},
        {"loft sides=64 axis=x\n  ring 0,0,0 1,2\n  ring 2,0,0 1,2", 12.546F, {2, 2, 1}},
        {"mirror\n  node side at=-2,0,0 rot=0,90,0\n   box 1 at=0,0,-1", 2, {3.5F, 0.5F, 0.5F}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.lines);
        const Mesh mesh = ModelOf(each.lines).flattened().at(0).mesh;
        const Measures measures = Measure(mesh);
        EXPECT_NEAR(measures.volume, each.volume, 0.01F);
        EXPECT_LT(glm::length(measures.area), 0.001F);
        EXPECT_EQ(measures.wrongNormals, 0);
        EXPECT_LT(glm::distance(mesh.bounds().high, each.high), 0.01F);
    }
}

TEST(ArtShapes, ADecalCoversItsOutlineOnTheFacingSideOnly) {
    const Mesh decal = Decal(Box(Vec3(2)), {{0, 0}, {0, 0.5F}, {3, 0.5F}, {3, 0}}, 0.25F);
    // The outline is 3 wide but the box face ends at x = 1, so 1 * 0.5 remains, facing +z. The
    // offset of 0.25 lifts it from z = 1 to 1.25.
    EXPECT_LT(glm::distance(Measure(decal).area, Vec3(0, 0, 0.5F)), 0.001F);
    EXPECT_LT(glm::distance(decal.bounds().low, Vec3(0, 0, 1.25F)), 0.001F);
    // The corner at 0.2,0.2 bends inward, and this outline must be refused.
    EXPECT_THROW(Decal(Box(Vec3(2)), {{0, 0}, {1, 0}, {0.2F, 0.2F}, {0, 1}}, 0), std::invalid_argument);
}

} // namespace
} // namespace corvane::art
