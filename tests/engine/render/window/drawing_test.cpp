/*
 * Draws small scenes into an offscreen display and checks the pixels that come out. `At()` draws,
 * projects a world point through the fixture's camera and returns the pixel that shows it; other
 * tests count pixels by their red or compare whole pictures. Many scenes use flat colours, a black
 * background and no ambient light, so the expected values follow from simple arithmetic. The
 * graphics quality is shared state outside the fixture, so tests that switch anti-aliasing on also
 * switch it off.
 */
#include "../props.h"
#include "engine/core/layers.h"
#include "engine/render/bloom.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/graphics_quality.h"
#include "engine/render/light.h"
#include "engine/render/offscreen_display.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "support/warnings.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

using namespace props;

constexpr int kSide = 200;
constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};

// Allows 4 of 255 in each colour for rounding. Alpha is not compared, so a test that cares about
// it reads it separately.
MATCHER_P3(Shows, red, green, blue, "") {
    *result_listener << "which is " << arg.r << ", " << arg.g << ", " << arg.b;
    return std::abs(arg.r - red) <= 4 && std::abs(arg.g - green) <= 4 && std::abs(arg.b - blue) <= 4;
}

/// Black and white columns, two pixels each.
class Stripes final : public Texture {
    std::optional<Bitmap> MakePixels() const override {
        constexpr int kSize = 128;
        Bitmap bitmap{kSize, kSize, {}};
        for (int pixel = 0; pixel < kSize * kSize; ++pixel) {
            // The width is a multiple of 4, so counting on from row to row keeps the stripes
            // upright. Four neighbours in a row average to 127.5, the grey expected once the
            // stripes blur together.
            const std::uint8_t value = pixel % 4 < 2 ? 255 : 0;
            bitmap.pixels.insert(bitmap.pixels.end(), {value, value, value, 255});
        }
        return bitmap;
    }
};

class Drawing : public testing::Test {
protected:
    // Viewport coordinates run from 0 to 1 with y upwards, while rows are stored from the top,
    // hence `1 - place.y`. The point (2, 2, 5) lies at 0.7 and 0.7, so near column 140 and row 60.
    // The point must be inside the picture, and the camera must still stand as it did when the
    // picture was taken.
    glm::ivec4 PixelOf(const Bitmap& picture, Vec3 point) const {
        const Vec3 place = camera.WorldToViewportPoint(point);
        const int x = static_cast<int>(place.x * kSide);
        const int y = static_cast<int>((1 - place.y) * kSide);
        const std::uint8_t* pixel = &picture.pixels.at((y * kSide + x) * Bitmap::kChannels);
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }

    /// Draws two frames, as moving shadows are drawn anew every second one, and gives the pixel that shows a point of
    /// the world.
    glm::ivec4 At(Vec3 point) {
        display.Draw();
        return PixelOf(display.Capture(), point);
    }

    // Captures a frame of its own and looks at red alone, both limits included, which is enough
    // for black, white and grey. The range 1 to 254 counts pixels that are neither fully black nor
    // fully white, such as smoothed edges.
    int CountPixels(int leastRed, int mostRed) {
        const Bitmap picture = display.Capture();
        int count = 0;
        for (std::size_t at = 0; at < picture.pixels.size(); at += Bitmap::kChannels) {
            count += picture.pixels[at] >= leastRed && picture.pixels[at] <= mostRed;
        }
        return count;
    }

    OffscreenDisplay display{kSide, kSide};
    // The picture is square, so at z = 5 this view shows both x and y from -5 to 5.
    Camera& camera = MakeComponent<Camera>(R"({"type": "Camera", "fieldOfView": 90, "background": "#000000"})");
};

TEST_F(Drawing, ShowsFrontFacesAlsoWhenMirroredMergedOrSkinned) {
    MeshRenderer& square = Square({2, 2, 5}, Flat(kRed));
    for (const bool isStatic : {false, true}) {
        square.SetStatic(isStatic);
        // Undoes the mirroring and the turn that the previous round left behind.
        square.object().SetLocalTransform({2, 2, 5}, kNoRotation, {1, 1, 1});
        EXPECT_THAT(At({2, 2, 5}), Shows(255, 0, 0));
        square.object().SetLocalScale({-1, 1, 1});
        EXPECT_THAT(At({2, 2, 5}), Shows(255, 0, 0));
        // The back now faces the camera, and a one-sided square shows nothing from there, so the
        // background remains.
        square.object().SetLocalEulerAngles({0, 180, 0});
        EXPECT_THAT(At({2, 2, 5}), Shows(0, 0, 0));
    }

    const auto mesh = SquareMesh();
    mesh->joints = {{.name = "Low", .bounds = mesh->bounds}, {.name = "High", .bounds = mesh->bounds}};
    // These are the two upper corners. Raising `High` by 3 stretches the square, which spans y
    // from -3 to -1, up to 2, so the point at y = 1 becomes covered while the lower edge stays.
    mesh->vertices[1].joints.x = mesh->vertices[2].joints.x = 1;
    Object& figure = Make(R"({"position": [-2, -2, 5], "children": [{"name": "Low"}, {"name": "High"}]})");
    auto& skin = figure.AddComponent<SkinnedMeshRenderer>();
    skin.SetMesh(mesh);
    skin.SetMaterial(Flat(kGreen));
    skin.BindBones(figure);
    EXPECT_THAT(At({-2, 1, 5}), Shows(0, 0, 0));
    figure.Find("High")->SetLocalPosition({0, 3, 0});
    EXPECT_THAT(At({-2, 1, 5}), Shows(0, 255, 0));
    EXPECT_THAT(At({-2, -2.5f, 5}), Shows(0, 255, 0));

    // Half a unit ahead the view reaches just 0.5 to each side, so this square hides whatever the
    // depth test lets it hide.
    Square({0, 0, 0.5f}, Flat(kWhite));
    skin.object().SetLayer(Layers::Number("FirstPerson"));
    EXPECT_THAT(At({-2, 1, 5}), Shows(0, 255, 0)) << "no wall hides the first-person layer";
}

TEST_F(Drawing, ShadowsFollowWhatMovesAndCanBeSwitched) {
    MakeComponent<Environment>(R"({"type": "Environment", "ambientSky": [0, 0, 0], "ambientGround": [0, 0, 0]})");
    Light& sun = MakeComponent<Light>(R"({"type": "Light", "shadows": "hard", "shadowResolution": 512})");
    // The wall faces a light that shines along +z, so a shadow on it has the x and y of its
    // caster. Without ambient light a full shadow is black.
    Square({0, 0, 10}, Flat(kWhite, Shading::Lit)).object().SetLocalScale(Vec3{30});
    Square({-5, 0, 5}, Flat(kRed, Shading::ShadowOnly)).SetStatic(true);
    Object& body = Square({5, 0, 5}, Flat(kRed, Shading::ShadowOnly)).object();
    EXPECT_THAT(At({5, 0, 10}), Shows(0, 0, 0));
    // The line of sight through this point goes on to the wall at x = 9, outside the shadow from 4
    // to 6, so white shows unless the body itself is drawn.
    EXPECT_THAT(At({4.5f, 0, 5}), Shows(255, 255, 255)) << "the body itself is unseen";

    // The body now darkens y from 0 to 2, and the scenery -1 to 1. Once the body is gone, 1.6 must
    // be light again, while 0.5, which both covered, must stay dark.
    body.SetPosition({-5, 1, 4});
    EXPECT_THAT(At({5, 0, 10}), Shows(255, 255, 255));
    body.SetActive(false);
    EXPECT_THAT(At({-5, 1.6f, 10}), Shows(255, 255, 255));
    EXPECT_THAT(At({-5, 0.5f, 10}), Shows(0, 0, 0)) << "the scenery's shadow outlasts the one that crossed it";
    camera.object().SetPosition({0, 12, -10});
    EXPECT_THAT(At({-5, 0, 10}), Shows(0, 0, 0));

    // Half strength takes away half the light: 255 / 2 is about 128.
    sun.shadows = {.kind = Shadows::Soft, .strength = 0.5f, .resolution = 1024};
    EXPECT_THAT(At({-5, 0, 10}), Shows(128, 128, 128));
    sun.shadows.kind = Shadows::None;
    EXPECT_THAT(At({-5, 0, 10}), Shows(255, 255, 255));

    // Long enough for the maps and the shadowed shaders to be let go; switching back makes them anew.
    for (int frame = 0; frame < 40; ++frame)
        display.Capture();
    // Only the kind is set, so the strength is still 0.5 and the hard shadow gives 128 as well.
    sun.shadows.kind = Shadows::Hard;
    EXPECT_THAT(At({-5, 0, 10}), Shows(128, 128, 128));
    EXPECT_THAT(At({5, 0, 10}), Shows(255, 255, 255));
}

TEST_F(Drawing, OverlappingMoversLeaveNoShadowBehind) {
    MakeComponent<Environment>(R"({"type": "Environment", "ambientSky": [0, 0, 0], "ambientGround": [0, 0, 0]})");
    MakeComponent<Light>(R"({"type": "Light", "shadows": "hard", "shadowResolution": 512})");
    Square({0, 0, 10}, Flat(kWhite, Shading::Lit)).object().SetLocalScale(Vec3{30});
    // The first and last overlap and are not drawn one after the other, so their patches are kept apart.
    Object& first = Square({-1, 0, 5}, Flat(kRed, Shading::ShadowOnly)).object();
    Object& between = Square({6, 0, 5}, Flat(kRed, Shading::ShadowOnly)).object();
    Object& last = Square({0, 0, 5}, Flat(kRed, Shading::ShadowOnly)).object();
    // The first spans x from -2 to 0 and the last from -1 to 1, so both darken this point.
    EXPECT_THAT(At({-0.5f, 0, 10}), Shows(0, 0, 0));
    for (Object* body : {&first, &between, &last})
        body->SetPosition(body->position() + Vec3{0, 5, 0});
    // Of these points -1.8 was under the first alone, -0.5 under two, 0.5 under the last, 6 under
    // the one between and 1.8 under none.
    for (const float x : {-1.8f, -0.5f, 0.5f, 1.8f, 6.0f})
        EXPECT_THAT(At({x, 0, 10}), Shows(255, 255, 255)) << x;
    EXPECT_THAT(At({0, 5, 10}), Shows(0, 0, 0));
}

TEST_F(Drawing, TheFirstPersonLayerIsShadowedByTheSceneryAlone) {
    MakeComponent<Environment>(R"({"type": "Environment", "ambientSky": [0, 0, 0], "ambientGround": [0, 0, 0]})");
    MakeComponent<Light>(R"({"type": "Light", "shadows": "hard", "shadowResolution": 512, "shadowDistance": 8})");
    Square({0, 0, 10}, Flat(kWhite, Shading::Lit)).object().SetLocalScale(Vec3{30});
    Square({-1, -1, 1}, Flat(kRed, Shading::ShadowOnly)).SetStatic(true);
    MeshRenderer& farScenery = Square({6, -1, 5}, Flat(kRed, Shading::ShadowOnly));
    farScenery.object().SetLocalScale(Vec3{0.5f});
    farScenery.SetStatic(true);
    Object& body = Square({1, -1, 1}, Flat(kRed, Shading::ShadowOnly)).object();
    Object& weapon = Square({0, -1, 2}, Flat(kWhite, Shading::Lit)).object();
    weapon.SetLocalScale(Vec3{0.5f});
    weapon.SetLayer(Layers::Number("FirstPerson"));

    // The weapon spans x from -0.5 to 0.5. Nearer the light, the scenery covers it up to 0 and the
    // body from 0 on, so its two halves differ just in what stands before them.
    EXPECT_THAT(At({-0.25f, -1, 2}), Shows(0, 0, 0)) << "the scenery darkens it";
    EXPECT_THAT(At({0.25f, -1, 2}), Shows(255, 255, 255)) << "a body does not";
    EXPECT_THAT(At({1.5f, -0.3f, 10}), Shows(0, 0, 0)) << "the body still darkens the world";
    EXPECT_THAT(At({2.5f, -0.3f, 10}), Shows(255, 255, 255));

    // The camera strays too little for the map to be remade, while the weapon goes further than the camera can.
    camera.object().SetPosition({1.5f, 0, 0});
    weapon.SetPosition({6.5f, -1, 6});
    body.SetLocalTransform({7, -1, 5}, kNoRotation, Vec3{0.5f});
    // The same split in another place: the weapon spans 6 to 7, the far scenery ends at 6.5 and
    // the body begins there. The point at 7.2 is on the wall behind the body.
    EXPECT_THAT(At({6.25f, -1, 6}), Shows(0, 0, 0));
    EXPECT_THAT(At({6.75f, -1, 6}), Shows(255, 255, 255));
    EXPECT_THAT(At({7.2f, -1, 10}), Shows(0, 0, 0));
}

TEST_F(Drawing, AFiguresShadowFollowsItsBones) {
    MakeComponent<Environment>(R"({"type": "Environment", "ambientSky": [0, 0, 0], "ambientGround": [0, 0, 0]})");
    MakeComponent<Light>(R"({"type": "Light", "shadows": "hard", "shadowResolution": 512})");
    Square({0, 0, 10}, Flat(kWhite, Shading::Lit)).object().SetLocalScale(Vec3{30});
    const auto mesh = SquareMesh();
    mesh->joints = {{.name = "Root", .bounds = mesh->bounds}, {.name = "Bone", .bounds = mesh->bounds}};
    // `Root` is left without vertices, so the shadow has to come from where `Bone` is. Moving that
    // bone by -10 takes the shadow from x = 5 to -5 while the figure's own object stays put.
    for (MeshVertex& vertex : mesh->vertices)
        vertex.joints.x = 1;
    Object& figure = Make(R"({"position": [5, 0, 5], "children": [{"name": "Root"}, {"name": "Bone"}]})");
    auto& skin = figure.AddComponent<SkinnedMeshRenderer>();
    skin.SetMesh(mesh);
    skin.SetMaterial(Flat(kRed, Shading::ShadowOnly));
    skin.BindBones(figure);
    EXPECT_THAT(At({5, 0, 10}), Shows(0, 0, 0));
    EXPECT_THAT(At({-5, 0, 10}), Shows(255, 255, 255));

    figure.Find("Bone")->SetLocalPosition({-10, 0, 0});
    EXPECT_THAT(At({-5, 0, 10}), Shows(0, 0, 0));
    EXPECT_THAT(At({5, 0, 10}), Shows(255, 255, 255));
}

TEST_F(Drawing, SkyFogAndPointLightsTintThePicture) {
    MakeComponent<Environment>(
        R"({"type": "Environment", "ambientSky": [0, 0, 0], "ambientGround": [0, 0, 0], "clouds": 0,
        "skyHorizon": "#0000FF", "skyTop": "#0000FF", "fogStart": 0, "fogEnd": 10})");
    // Without a background colour the camera shows the sky.
    camera.SetBackground(std::nullopt);
    Square({0, 0, 5}, Flat(kWhite, Shading::Lit));
    // Beside the square, whose edge is at x = 1, and just above the horizon, as the scene gives
    // the ground below it no colour.
    EXPECT_THAT(At({4, 0.1f, 5}), Shows(0, 0, 255));
    // Unlit, the square is black, and at 5 of the fog's 10 units half of the sky's blue covers it.
    EXPECT_THAT(At({0, 0, 5}), Shows(0, 0, 128));
    Environment::SetFog(false);
    EXPECT_THAT(At({0, 0, 5}), Shows(0, 0, 0));

    Light& flash = MakeComponent<Light>(R"({"type": "Light", "kind": "point", "color": "#FF0000", "range": 20})");
    EXPECT_GT(At({0, 0, 5}).r, 180);
    // The light is at the origin, 5 from the square, so a range of 4 no longer reaches it.
    flash.range = 4;
    EXPECT_THAT(At({0, 0, 5}), Shows(0, 0, 0));
}

TEST_F(Drawing, TheSkyFillsThePictureWhereverTheCameraLooks) {
    // One colour all over, and the clouds' white keeps its blue.
    MakeComponent<Environment>(
        R"({"type": "Environment", "clouds": 0, "skyHorizon": "#0000FF", "skyTop": "#0000FF", "skyGround": "#0000FF"})");
    camera.SetBackground(std::nullopt);
    struct Case {
        Vec3 angles;
        float fieldOfView;
    };
    // Straight up and straight down, a rolled wide view and a narrow one are among the cases, so
    // that a gap at the poles, in a corner or at the horizon would show.
    for (const Case& test : {Case{{0, 0, 0}, 90}, Case{{-90, 0, 0}, 90}, Case{{90, 0, 0}, 90},
                             Case{{-30, 200, 15}, 120}, Case{{10, 333, 0}, 20}, Case{{-80, 95, 0}, 40}}) {
        camera.object().SetEulerAngles(test.angles);
        camera.SetFieldOfView(test.fieldOfView);
        display.Draw();
        const Bitmap picture = display.Capture();
        int unfilled = 0;
        for (std::size_t at = 0; at < picture.pixels.size(); at += Bitmap::kChannels)
            unfilled += picture.pixels[at + 2] < 250;
        EXPECT_EQ(unfilled, 0) << "pitch " << test.angles.x << ", yaw " << test.angles.y << ", roll " << test.angles.z
                               << ", field of view " << test.fieldOfView;
    }
}

TEST_F(Drawing, QualitySwitchesActWhileRunning) {
    MeshRenderer& square = Square({0, 0, 5});
    square.object().SetEulerAngles({0, 0, 20});
    EXPECT_EQ(CountPixels(1, 254), 0);
    // The second round checks that smoothing can be switched on again after it has been off.
    for (int round = 0; round < 2; ++round) {
        GraphicsQuality::current().antiAliasing = 4;
        EXPECT_GT(CountPixels(1, 254), 50) << "round " << round;
        GraphicsQuality::current().antiAliasing = 0;
        EXPECT_EQ(CountPixels(1, 254), 0) << "round " << round;
    }

    Bloom& bloom = camera.object().AddComponent<Bloom>();
    bloom.settings.radius = 4;
    // Tilted by 20 degrees, the square ends at x = 1 / cos 20 = 1.06 on this line, so any light at
    // 1.3 is glow.
    EXPECT_GT(At({1.3f, 0, 5}).r, 10);
    bloom.SetEnabled(false);
    EXPECT_EQ(CountPixels(1, 254), 0);

    // One unit ahead the view reaches 1 to each side, so the square fills the picture exactly and
    // the counts can be held against all 40000 pixels.
    square.object().SetLocalTransform({0, 0, 1}, kNoRotation, Vec3{1});
    square.OwnMaterial().texture = std::make_shared<Stripes>();
    EXPECT_GT(CountPixels(240, 255), kSide * kSide / 8);
    GraphicsQuality::current().textureLimit = 3;
    EXPECT_EQ(CountPixels(120, 135), kSide * kSide);

    square.OwnMaterial().texture = Texture::FromPng("Torn", "\x89PNG");
    // The data breaks off after four bytes, so no picture can be read from it: the square shows in
    // plain white and a warning names the texture.
    EXPECT_THAT(At({0, 0, 1}), Shows(255, 255, 255));
    EXPECT_THAT(TakeWarnings(), testing::HasSubstr("Torn"));
}

TEST_F(Drawing, AnAntiAliasedFrameWithoutGlowIsResolvedIntoTheWindowAsItWouldBeLaidOverIt) {
    Square({0, 0, 5}).object().SetEulerAngles({0, 0, 20});
    GraphicsQuality::current().antiAliasing = 4;
    // The first such frame learns that the window takes the samples.
    const Bitmap first = display.Capture();
    const Bitmap resolved = display.Capture();
    const std::size_t heldResolved = display.pictureBytes();
    EXPECT_GT(heldResolved, 0);

    // A glow that adds nothing lays the picture over the window, which needs a texture of the window's size.
    Bloom& bloom = camera.object().AddComponent<Bloom>();
    bloom.settings.intensity = 0;
    const Bitmap laidOver = display.Capture();
    constexpr std::size_t kPixelBytes = 4 * kSide * kSide;
    // The glow costs 4 * 200 * 200 = 160000 more bytes, and the check after it is disabled asks
    // for them back.
    EXPECT_EQ(display.pictureBytes(), heldResolved + kPixelBytes);
    bloom.SetEnabled(false);
    const Bitmap resolvedAgain = display.Capture();
    EXPECT_EQ(display.pictureBytes(), heldResolved);
    GraphicsQuality::current().antiAliasing = 0;

    int edges = 0;
    for (std::size_t at = 0; at < resolved.pixels.size(); at += Bitmap::kChannels)
        edges += resolved.pixels[at] > 0 && resolved.pixels[at] < 255;
    // Guards the comparisons below: without smoothed edges, hard-edged pictures would match each
    // other just as well.
    EXPECT_GT(edges, 50);
    EXPECT_TRUE(resolved.pixels == laidOver.pixels);
    EXPECT_TRUE(resolved.pixels == first.pixels);
    EXPECT_TRUE(resolved.pixels == resolvedAgain.pixels);
}

TEST_F(Drawing, AWindowWithSamplesOfItsOwnShowsTheSameFrame) {
    Square({0, 0, 5}).object().SetEulerAngles({0, 0, 20});
    GraphicsQuality::current().antiAliasing = 4;
    const Bitmap intoPlainWindow = display.Capture();
    // A second display of the same scene, told apart by its sample count. Its first and a later
    // frame must both match the plain window's, and it may hold no more picture memory than that
    // one.
    OffscreenDisplay sampledWindow{kSide, kSide, GraphicsQuality::kAntiAliasingSamples};
    const Bitmap first = sampledWindow.Capture();
    const Bitmap later = sampledWindow.Capture();
    GraphicsQuality::current().antiAliasing = 0;

    EXPECT_TRUE(first.pixels == intoPlainWindow.pixels);
    EXPECT_TRUE(later.pixels == intoPlainWindow.pixels);
    EXPECT_EQ(sampledWindow.pictureBytes(), display.pictureBytes());
}

TEST_F(Drawing, AWidgetsPictureIsClearAroundItsModelAndTextShowsInIt) {
    camera.SetOffscreen(true);
    camera.SetBackground(kTransparent);
    Square({-2, 0, 5}, Flat(kRed));
    Square({2, 0, 5}, Flat(kGreen.WithAlpha(0.5f))).OwnMaterial().blend = Blend::Alpha;
    auto& label = MakeComponent<TextMesh>(R"({"type": "TextMesh", "height": 4, "color": "#0000FF"})");
    label.object().SetPosition({0, 3, 5});

    const Bitmap picture = display.Capture(camera);
    EXPECT_EQ(PixelOf(picture, {-2, 0, 5}), glm::ivec4(255, 0, 0, 255));
    // Half green over a clear background leaves 128 in both green and alpha, so the picture's
    // colour is already multiplied by its alpha.
    EXPECT_THAT(PixelOf(picture, {2, 0, 5}), Shows(0, 128, 0));
    EXPECT_NEAR(PixelOf(picture, {2, 0, 5}).a, 128, 1);
    // The label has no text yet, so its place is still clear; it turns blue once the text is set.
    EXPECT_EQ(PixelOf(picture, {0, 3, 5}).a, 0);
    EXPECT_THAT(At({-2, 0, 5}), Shows(0, 0, 0)) << "the window does not show it";

    label.SetText("I");
    EXPECT_THAT(PixelOf(display.Capture(camera), {0, 3, 5}), Shows(0, 0, 255));
}

} // namespace
} // namespace corvane
