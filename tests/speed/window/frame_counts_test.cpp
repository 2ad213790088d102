#include "../../engine/render/props.h"
#include "engine/core/layers.h"
#include "engine/render/camera.h"
#include "engine/render/frame_counts.h"
#include "engine/render/light.h"
#include "engine/render/offscreen_display.h"
#include "engine/render/skinned_mesh_renderer.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

using namespace props;
using testing::AllOf;
using testing::Field;
using testing::Ge;
using testing::Le;

constexpr int kSide = 200;
/// A square two units wide, five in front of a camera that sees 90 degrees, is a fifth of the picture's side.
constexpr std::uint64_t kSquarePixels = kSide / 5 * kSide / 5;

auto Counted(std::uint64_t draws, std::uint64_t triangles, std::uint64_t leastSamples, std::uint64_t mostSamples) {
    return AllOf(Field(&FrameCounts::Tally::draws, draws), Field(&FrameCounts::Tally::triangles, triangles),
                 Field(&FrameCounts::Tally::samples, AllOf(Ge(leastSamples), Le(mostSamples))));
}

TEST(FrameCounts, SplitsDrawsTrianglesAndPixelsByWhatIsDrawnAndCountNothingWhenOff) {
    OffscreenDisplay display{kSide, kSide};
    MakeComponent<Camera>(R"({"type": "Camera", "fieldOfView": 90})");
    MakeComponent<Light>(R"({"type": "Light", "shadows": "hard", "shadowResolution": 512})");
    Square({-3, 2.5f, 5}).SetStatic(true);
    Square({3, 2.5f, 5});
    Square({3, -2.5f, 5}).object().SetLayer(Layers::Number("FirstPerson"));
    const auto mesh = SquareMesh();
    mesh->joints = {{.name = "Root", .bounds = mesh->bounds}};
    Object& figure = Make(R"({"position": [-3, -2.5, 5], "children": [{"name": "Root"}]})");
    auto& skin = figure.AddComponent<SkinnedMeshRenderer>();
    skin.SetMesh(mesh);
    skin.SetMaterial(Flat(kWhite));
    skin.BindBones(figure);
    // Moving shadows are drawn in the first frame and every second one after it.
    display.Capture();
    display.Capture();

    FrameCounts counts;
    FrameCounts::counting = &counts;
    display.Capture();
    FrameCounts::counting = nullptr;
    display.Capture();

    EXPECT_THAT(counts.of(DrawKind::Scenery), Counted(1, 2, kSquarePixels, kSquarePixels));
    EXPECT_THAT(counts.of(DrawKind::Weapon), Counted(1, 2, kSquarePixels, kSquarePixels));
    EXPECT_THAT(counts.of(DrawKind::Figure), Counted(1, 2, kSquarePixels, kSquarePixels));
    EXPECT_THAT(counts.of(DrawKind::FirstPerson), Counted(1, 2, 1, kSquarePixels * 2));
    EXPECT_THAT(counts.of(DrawKind::Effect), Counted(0, 0, 0, 0));
    // The sky comes after the scenery and before what moves, which is drawn over it, in a draw for each run of the
    // dome's pieces in sight.
    const std::uint64_t rest =
        kSide * kSide - counts.of(DrawKind::Scenery).samples - counts.of(DrawKind::FirstPerson).samples;
    const FrameCounts::Tally& sky = counts.of(DrawKind::Sky);
    EXPECT_THAT(sky, Counted(sky.draws, sky.triangles, rest, rest));
    EXPECT_THAT(sky.draws, AllOf(Ge(1u), Le(4u)));
    EXPECT_GT(sky.triangles, 100u);
    EXPECT_LT(sky.triangles, 2240u) << "what is behind the camera left out";
    // The scenery's map was drawn in the first frame; the two moving casters are drawn anew in every frame.
    EXPECT_THAT(counts.shadowPasses, Counted(2, 4, 1, 512 * 512));
}

class ShadowWork : public testing::Test {
protected:
    FrameCounts::Tally ShadowPassesOver(int frames) {
        FrameCounts counts;
        FrameCounts::counting = &counts;
        for (int frame = 0; frame < frames; ++frame)
            display.Capture();
        FrameCounts::counting = nullptr;
        return counts.shadowPasses;
    }

    OffscreenDisplay display{kSide, kSide};
    Camera& camera = MakeComponent<Camera>(R"({"type": "Camera", "fieldOfView": 90})");
    Light& sun = MakeComponent<Light>(R"({"type": "Light", "shadows": "hard", "shadowResolution": 4096})");
};

TEST_F(ShadowWork, TheMapIsNoFinerThanThePictureCanShow) {
    // Larger than the map, so that it covers every texel inside the map's rim of two.
    Square({0, 0, 20}).object().SetLocalScale(Vec3{200});
    const std::uint64_t inside = (512 - 4) * (512 - 4);
    EXPECT_THAT(ShadowPassesOver(1), Counted(1, 2, inside, inside)) << "twice the rows of the picture, rounded up";
}

TEST_F(ShadowWork, MovingThingsCastTheirShadowsAnewEverySecondFrame) {
    Square({0, 0, 20});
    Square({3, 0, 20});
    display.Capture();
    EXPECT_THAT(ShadowPassesOver(4), Field(&FrameCounts::Tally::draws, 4));

    sun.shadows.distance = 30;
    EXPECT_THAT(ShadowPassesOver(1), Field(&FrameCounts::Tally::draws, 2)) << "a map made anew has them at once";
}

} // namespace
} // namespace corvane
