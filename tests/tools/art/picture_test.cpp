/*
 * Renders three thin cards into a small picture and checks single pixels for framing, depth order
 * and edge smoothing.
 */
#include "art/geometry/shapes.h"
#include "art/picture/picture.h"

#include <gtest/gtest.h>

namespace corvane::art {
namespace {

PictureMesh Card(Vec3 size, Vec3 place, Color color) {
    return {Box(size).Move(place).Paint(color), 0, true};
}

TEST(Picture, FramesItsSubjectWithSmoothEdgesAndTheNearestInFront) {
    const Color red{1, 0, 0, 1};
    const Color blue{0, 0, 1, 1};
    // Lower z is nearer: the red card at -1 hides the blue one, and the red card at 1 is hidden by
    // it.
    const PictureMesh meshes[] = {Card({1, 1, 0.01F}, {0.5F, 0.5F, -1}, red), Card({2, 2, 0.01F}, Vec3(0), blue),
                                  Card({1, 1, 0.01F}, {-0.5F, -0.5F, 1}, red)};
    PictureSetup setup;
    // The cards span 2 by 2 units, so 20 rows give 10 pixels per unit and the subject fills x from
    // 5.5 to 25.5. Column 5 is thus half covered, 4 empty and 6 full.
    setup.width = 31;
    setup.height = 20;
    setup.angles = Vec3(0);
    setup.distance = 1000;
    setup.margin = 0;
    const Image picture = RenderPicture(meshes, setup);
    EXPECT_LT(glm::distance(picture.at(20, 4), red), 1e-3F);
    EXPECT_LT(glm::distance(picture.at(10, 15), blue), 1e-3F);
    EXPECT_EQ(picture.at(4, 10).a, 0);
    EXPECT_NEAR(picture.at(5, 10).a, 0.5F, 0.2F);
    EXPECT_EQ(picture.at(6, 0).a, 1);
}

} // namespace
} // namespace corvane::art
