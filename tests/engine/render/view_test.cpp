/*
 * Checks what a camera's view holds before a picture is drawn. Tests place squares, cubes,
 * figures, lights and particle systems in the world, then inspect which items were kept, in what
 * order and with which triangles. The fixture's `Look()` refreshes the static scenery and builds
 * the view anew into one member, so its result holds until the next `Look()`. Time passes where a
 * test steps the world. Many tests recognise an item by the depth of its centre, so they give
 * things z values that tell them apart.
 */
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/decal.h"
#include "engine/render/facing.h"
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/skinning.h"
#include "engine/render/static_scenery.h"
#include "engine/render/texture.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/view_builder.h"
#include "props.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

using namespace props;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-2f;
}

// GoogleTest constructs this anew for each test. The camera starts at the origin looking along +z,
// so a thing's z is its distance ahead until a test moves the camera.
class Seeing : public testing::Test {
protected:
    // Returns the member that the next call overwrites, so a test comparing two looks copies what
    // it needs from the first. The refresh precedes the build because the build takes the scenery
    // as it then stands.
    const CameraView& Look() {
        scenery.Refresh();
        ViewBuilder::Build(camera, scenery, view);
        return view;
    }

    // Keeps the order of the list, so one comparison checks both selection and sorting. A merged
    // item shows as one depth: squares at 4 and 8 would give 6.
    static std::vector<float> Depths(const std::vector<DrawItem>& items) {
        std::vector<float> depths;
        for (const DrawItem& item : items)
            depths.push_back(item.bounds.center().z);
        return depths;
    }

    static void Run(float seconds, int framesPerSecond = 20) {
        // Rounding keeps a product that floating point leaves just below a whole number from
        // losing a step: 1.8 seconds at 240 frames are 432 steps, and 0.05 seconds at the default
        // 20 are one.
        for (int frame = 0; frame < std::lround(seconds * framesPerSecond); ++frame)
            World::Step(1.0f / framesPerSecond);
    }

    // The tangent of 45 degrees is 1, so the view reaches as far up and down as a thing is ahead:
    // at z = 5 it shows y from -5 to 5.
    Camera& camera = MakeComponent<Camera>(R"({"type": "Camera", "fieldOfView": 90})");
    StaticScenery scenery;
    CameraView view;
};

TEST_F(Seeing, ConvertsBetweenTheWorldAndTheScreen) {
    camera.object().SetPosition({10, 0, 0});
    camera.object().SetEulerAngles({0, 90, 0});

    // Turned by 90 degrees the camera looks along +x with -z on its right, so the point is 4
    // ahead, 4 to the right and 2 up. The numbers fit a screen of 1920 by 1080: 960 + 540 * 4/4 =
    // 1500 and 540 + 540 * 2/4 = 810, with y growing upwards and z giving the depth.
    EXPECT_THAT(camera.WorldToScreenPoint({14, 2, -4}), IsNear(Vec3{1500, 810, 4}));
    EXPECT_LT(camera.WorldToScreenPoint({0, 0, 0}).z, 0);
    // Distance along the ray counts from the eye: the offset (4, 2, -4) is sqrt(16 + 4 + 16) = 6
    // long.
    EXPECT_THAT(camera.ScreenPointToRay({1500, 810}).PointAt(6), IsNear(Vec3{14, 2, -4}));
}

TEST_F(Seeing, TheWindowShowsTheDeepestLiveCameraThatIsNotOffscreen) {
    // This camera has the greatest depth and would win if offscreen ones counted. The fixture's
    // camera names no depth and ranks between 1 and -1, so it takes over once the scope is
    // inactive.
    MakeComponent<Camera>(R"({"type": "Camera", "depth": 9, "offscreen": true})");
    Camera& scope = MakeComponent<Camera>(R"({"type": "Camera", "depth": 1})");
    MakeComponent<Camera>(R"({"type": "Camera", "depth": -1})");
    EXPECT_EQ(Camera::main(), &scope);
    scope.object().SetActive(false);
    EXPECT_EQ(Camera::main(), &camera);
}

TEST_F(Seeing, HoldsOnlyWhatIsShownInSightAndOnItsLayers) {
    camera.SetLayers(Layers::Mask({"Default"}));
    Square({0, 0, 5});
    // At z = 6 a 16 to 9 view reaches 10.67 to the right. This square spans 10.5 to 12.5, so it is
    // partly in sight though its centre is not; the next, from 29 on, is beyond the 12.4 reached
    // at z = 7.
    Square({11.5f, 0, 6});
    Square({30, 0, 7});
    Square({0, 0, -8});
    // This square and the three after it stand in plain sight, so what leaves each out is its own
    // state: disabled, on a layer outside the mask, without a mesh, without materials.
    Square({0, 0, 9}).SetEnabled(false);
    Square({0, 0, 10}).object().SetLayer(Layers::Number("Mine"));
    Square({0, 0, 11}).SetMesh(nullptr);
    Square({0, 0, 12}).SetMaterials({});

    EXPECT_THAT(Depths(Look().opaque), ElementsAre(5, 6));
}

TEST_F(Seeing, SortsSolidSceneryThenSolidMovingThingsNearFirstAndBlendedOnesByQueueThenFarFirst) {
    const auto glass = [](int queue) {
        return std::make_shared<Material>(Material{.blend = Blend::Alpha, .queue = queue});
    };
    for (const float z : {7, 3, 5}) {
        Square({0, 0, z});
        Square({0, 0, z}, glass(0));
    }
    // The farthest blended square still comes last, because its queue is higher; distance decides
    // within a queue.
    Square({0, 0, 9}, glass(1));
    Square({0, 0, 8}).object().SetLayer(Layers::Number("FirstPerson"));
    Square({2, 0, 6}, Flat(kBlack)).SetStatic(true);
    Square({2, 0, 4}, Flat(kWhite)).SetStatic(true);

    // The first-person square at 8 leads, then come the static ones at 4 and 6, then the moving
    // ones. The static squares have different materials, as a shared one would let them merge into
    // a single item.
    EXPECT_THAT(Depths(Look().opaque), ElementsAre(8, 4, 6, 3, 5, 7));
    EXPECT_THAT(Depths(view.blended), ElementsAre(7, 5, 3, 9));
}

TEST_F(Seeing, GroupsSolidMovingThingsByMaterialButMovesNoneAcrossOneSeenThroughWalls) {
    const auto white = Flat(kWhite);
    const auto black = Flat(kBlack);
    const auto throughWalls = std::make_shared<Material>(Material{.shading = Shading::Unlit, .throughWalls = true});
    for (const float z : {3, 5})
        Square({0, 0, z}, white);
    for (const float z : {4, 6})
        Square({0, 0, z}, black);
    Square({0, 0, 7}, throughWalls);
    Square({0, 0, 8}, black);
    Square({0, 0, 9}, white);
    Square({0, 0, 10}, black);
    // Textured, so drawn by another program: it follows all that the first program draws, however near.
    Square({0, 0, 3.5f},
           std::make_shared<Material>(Material{.texture = Texture::SoftDot(), .shading = Shading::Unlit}));
    // The first-person layer keeps its order.
    for (const float z : {2.0f, 2.5f, 11.0f})
        Square({-2, 0, z}, z == 2.5f ? black : white).object().SetLayer(Layers::Number("FirstPerson"));
    Square({2, 0, 2}, Flat(kWhite)).SetStatic(true);

    // First the first-person squares at 2, 2.5 and 11, ungrouped though their colours alternate,
    // then the static one at 2. Among the moving ones white leads with 3 and takes 5 along before
    // black's 4 and 6. The square seen through walls at 7 is a barrier: behind it grouping starts
    // afresh with black, whose nearest is 8, so 10 comes before the white 9.
    EXPECT_THAT(Depths(Look().opaque), ElementsAre(2, 2.5f, 11, 2, 3, 5, 4, 6, 3.5f, 7, 8, 10, 9));
}

TEST_F(Seeing, ThingsOutOfSightCastShadowsIntoItButTheFirstPersonLayerCastsNone) {
    MakeComponent<Light>(R"({"type": "Light", "shadows": "hard"})");
    Square({0, 0, -3});
    Square({0, 0, -30});
    Square({0, 0, 1}).object().SetLayer(Layers::Number("FirstPerson"));
    Square({0, 0, 2}).SetCastsShadows(false);

    // The light shines along +z, so the square at -3, behind the camera, throws its shadow forward
    // into the view, while the one at -30 is too far back to count.
    EXPECT_THAT(Depths(Look().movingCasters), ElementsAre(-3));
}

TEST_F(Seeing, AFarFigureHasFewerTrianglesUnlessTheViewIsZoomed) {
    const std::shared_ptr<const Mesh> head = Model::Load("Character/Man_DELTA")->FindMesh("qv_c_delta_head");
    auto& figure = Object::Create("Figure").AddComponent<SkinnedMeshRenderer>();
    figure.SetMesh(head);
    figure.SetMaterials(head->materials);
    figure.object().SetPosition({0, 0, 40});
    // Copied, since the next `Look()` rebuilds the list. The bounds below ask for a simplified
    // figure, under a third of the indices, that still has more than ten triangles.
    const DrawItem far = Look().opaque.at(0);
    EXPECT_LT(far.part.indexCount, head->indices.size() / 3);
    EXPECT_GT(far.part.indexCount, 30u);

    // Narrowing from 90 to 8 degrees enlarges the figure by tan 45 / tan 4, about 14 times, as if
    // it stood less than 3 metres away, so the full mesh is due again.
    camera.SetFieldOfView(8);
    EXPECT_EQ(Look().opaque.at(0).mesh, head.get());
}

TEST_F(Seeing, EachFigureIsSkinnedOnceForBothPassesWithItsJointsBlended) {
    MakeComponent<Light>(R"({"type": "Light", "shadows": "hard"})");
    const auto mesh = SquareMesh();
    mesh->joints = {{.name = "Low", .bounds = mesh->bounds}, {.name = "High", .bounds = mesh->bounds}};
    // A quarter of the first corner follows the high joint; the next two follow it alone.
    mesh->vertices[0].joints = {0, 1, 0, 0};
    // Weights are bytes that sum to 255, so the high joint's share is 64/255 = 0.251.
    mesh->vertices[0].weights = {191, 64, 0, 0};
    mesh->vertices[1].joints.x = mesh->vertices[2].joints.x = 1;
    // Enough vertices that the work is split inside each figure.
    const std::vector<MeshVertex> corners = mesh->vertices;
    // `corners` is a separate copy because a vector must not insert a range of itself: growing
    // would invalidate the iterators. With 299 more copies of four corners the mesh has 1200
    // vertices.
    for (int copy = 1; copy < 300; ++copy)
        mesh->vertices.insert(mesh->vertices.end(), corners.begin(), corners.end());
    std::vector<Object*> highs;
    for (const float x : {-2.0f, 2.0f}) {
        Object& figure = Make(R"({"children": [{"name": "Low"}, {"name": "High"}]})");
        figure.SetPosition({x, 0, 5});
        auto& skin = figure.AddComponent<SkinnedMeshRenderer>();
        skin.SetMesh(mesh);
        skin.SetMaterial(Flat(kWhite));
        skin.BindBones(figure);
        highs.push_back(figure.Find("High"));
    }
    // One pose is raised and the other turned, so points mixed up between the figures would show
    // in the positions, and the turn also tests the normals.
    highs[0]->SetLocalPosition({0, 3, 0});
    highs[1]->SetLocalEulerAngles({0, 90, 0});

    const CameraView& seen = Look();
    ASSERT_THAT(seen.opaque, SizeIs(2));
    ASSERT_THAT(seen.movingCasters, SizeIs(2));
    EXPECT_THAT(seen.skinnedPoints, SizeIs(2 * mesh->vertices.size())) << "each pose once, shadow and all";
    for (const DrawItem& item : seen.opaque) {
        // `firstRow` pairs a figure's shadow caster with its visible item; both must then start at
        // the same skinned point.
        const auto caster = std::ranges::find(seen.movingCasters, item.firstRow, &DrawItem::firstRow);
        ASSERT_NE(caster, seen.movingCasters.end());
        EXPECT_EQ(caster->firstPoint, item.firstPoint);
    }

    for (std::size_t figure = 0; figure < 2; ++figure) {
        const Object& high = *highs[figure];
        // The low bone is never moved within its figure, so the figure's matrix equals the bone's.
        const Mat4 low = high.parent()->worldMatrix();
        // Finds the figure by its side, whatever the order of the list: figure 0 stands at x = -2,
        // so `figure == 0` is matched against `x < 0`.
        const DrawItem& item = *std::ranges::find(seen.opaque, figure == 0,
                                                  [](const DrawItem& item) { return item.bounds.center().x < 0; });
        for (std::size_t corner = 0; corner < mesh->vertices.size(); ++corner) {
            const MeshVertex& vertex = mesh->vertices[corner];
            const float share = static_cast<float>(vertex.weights[1]) / 255;
            const float highShare = vertex.joints.x == 1 ? 1 : share;
            // The weighted mean of the vertex as carried by either bone. In the raised figure the
            // first corner goes from y = -1 to -1 + 3 * 0.251, about -0.25. Positions pass w = 1;
            // normals pass 0, so they turn but do not shift.
            const auto blend = [&](Vec4 value) {
                return Vec3{low * value} * (1 - highShare) + Vec3{high.worldMatrix() * value} * highShare;
            };
            const SkinnedPoint& point = seen.skinnedPoints.at(item.firstPoint + corner);
            ASSERT_THAT(point.position, IsNear(blend({vertex.position, 1})))
                << "figure " << figure << ", vertex " << corner;
            ASSERT_THAT(glm::normalize(point.normal), IsNear(glm::normalize(blend({vertex.normal, 0}))))
                << "figure " << figure << ", vertex " << corner;
        }
    }
}

/// Two units a side around its centre, each face's two triangles clockwise when seen from outside; the faces in the
/// order of `kFaces`.
std::shared_ptr<Mesh> CubeMesh() {
    auto mesh = std::make_shared<Mesh>();
    for (const Vec3& out : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
        // World up is parallel to the normals of the top and bottom, where the cross product below
        // would be zero, so these take forward instead.
        const Vec3 up = std::abs(out.y) > 0 ? kForward : kUp;
        const Vec3 right = glm::cross(up, -out);
        const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
        // Faces share no vertices: face n owns the four from 4n on, which lets `FacesKept` tell a
        // face by a single index.
        for (const Vec2& corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}})
            mesh->vertices.push_back({.position = out + right * corner.x + up * corner.y, .normal = out});
        for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
            mesh->indices.push_back(first + corner);
    }
    mesh->bounds = {Vec3{-1}, Vec3{1}};
    mesh->parts = {{0, static_cast<std::uint32_t>(mesh->indices.size())}};
    return mesh;
}

/// The cube's faces that a view keeps of the item, by the indices of `CubeMesh`, which must come as the mesh has
/// them: whole triangles, each in its own winding, in the mesh's order.
std::vector<std::string> FacesKept(const CameraView& view, const DrawItem& item) {
    constexpr std::array<const char*, 6> kFaces{"right", "left", "top", "bottom", "back", "front"};
    constexpr std::uint32_t kIndicesAFace = 6;
    EXPECT_NE(item.firstFacing, DrawItem::kAllFaces);
    const auto kept = std::span(view.facingIndices).subspan(item.firstFacing, item.facingCount);
    std::vector<std::uint32_t> expected;
    std::vector<std::string> faces;
    for (std::size_t face = 0; face < kFaces.size(); ++face) {
        const auto own = std::span(item.mesh->indices).subspan(face * kIndicesAFace, kIndicesAFace);
        // Both triangles of a face begin with its first vertex, so finding that index means at
        // least one was kept. The whole face is then expected, and one kept by half fails the
        // comparison.
        if (std::ranges::find(kept, own.front()) == kept.end())
            continue;
        faces.push_back(kFaces[face]);
        expected.insert(expected.end(), own.begin(), own.end());
    }
    EXPECT_THAT(std::vector(kept.begin(), kept.end()), ElementsAreArray(expected));
    return faces;
}

TEST_F(Seeing, DrawsOnlyTheTrianglesThatFaceTheEyeOfOneSidedMeshesTurnedMirroredOrSkinned) {
    // From x = 3 the eye sees the +x and -z sides of the cubes, which stand at x = 0. Which of the
    // mesh's faces those are depends on how a cube is placed.
    camera.object().SetPosition({3, 0, 0});
    const auto mesh = CubeMesh();
    const auto place = [&](Vec3 position, Vec3 scale, Vec3 angles) -> Object& {
        MeshRenderer& cube = Square(position);
        cube.SetMesh(mesh);
        cube.object().SetLocalScale(scale);
        cube.object().SetLocalEulerAngles(angles);
        return cube.object();
    };
    place({0, 0, 6}, Vec3{1}, {});
    // Mirroring reverses the winding and brings the mesh's left face to the +x side.
    place({0, 0, 12}, {-1, 1, 1}, {});
    // A quarter turn carries the mesh's +z face to +x and its +x face to -z, so `back` and `right`
    // are seen.
    place({0, 0, 18}, Vec3{1}, {0, 90, 0});
    const auto sides = std::make_shared<Material>(Material{.doubleSided = true});
    Square({0, 0, 24}, sides).SetMesh(mesh);

    Object& figure = Make(R"({"children": [{"name": "Bone"}]})");
    figure.SetPosition({0, 0, 4});
    auto& skin = figure.AddComponent<SkinnedMeshRenderer>();
    const auto skinned = CubeMesh();
    skinned->joints = {{.name = "Bone", .bounds = skinned->bounds}};
    skin.SetMesh(skinned);
    skin.SetMaterial(Flat(kWhite));
    skin.BindBones(figure);
    // The half turn is in the bone alone, so the figure's own matrix would give the wrong faces.
    figure.Find("Bone")->SetLocalEulerAngles({0, 180, 0});

    const CameraView& seen = Look();
    ASSERT_THAT(seen.opaque, SizeIs(5));
    const auto at = [&](float z) {
        return *std::ranges::find(seen.opaque, z, [](auto& item) { return item.bounds.center().z; });
    };
    EXPECT_THAT(FacesKept(seen, at(6)), ElementsAre("right", "front"));
    EXPECT_THAT(FacesKept(seen, at(12)), ElementsAre("left", "front")) << "mirrored";
    EXPECT_THAT(FacesKept(seen, at(18)), ElementsAre("right", "back")) << "turned a quarter";
    EXPECT_EQ(at(24).firstFacing, DrawItem::kAllFaces) << "double-sided";
    ASSERT_EQ(at(4).mesh, skinned.get());
    EXPECT_THAT(FacesKept(seen, at(4)), ElementsAre("left", "back")) << "skinned, its bone turned half";
}

TEST_F(Seeing, CastsShadowsOnlyWithTheTrianglesThatFaceTheSun) {
    // The light travels along about (0.25, -0.87, 0.43) and so meets the left, top and front
    // faces. The eye, at y = 0, is below the top at y = 1, so the same cube is drawn without it.
    MakeComponent<Light>(R"({"type": "Light", "shadows": "hard"})").object().SetEulerAngles({60, 30, 0});
    Square({3, 0, 6}).SetMesh(CubeMesh());

    const CameraView& seen = Look();
    ASSERT_THAT(seen.movingCasters, SizeIs(1));
    EXPECT_THAT(FacesKept(seen, seen.movingCasters[0]), ElementsAre("left", "top", "front"));
    EXPECT_THAT(FacesKept(seen, seen.opaque.at(0)), ElementsAre("left", "front"));
}

/// Squares one above the other at these heights, each two units a side, in one part.
std::shared_ptr<Mesh> StackedSquares(std::initializer_list<float> heights) {
    auto mesh = std::make_shared<Mesh>();
    for (const float y : heights) {
        const auto square = SquareMesh();
        // Square n gets the vertices 4n to 4n + 3, by which the tests read off which squares were
        // kept.
        const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
        for (MeshVertex vertex : square->vertices) {
            vertex.position += Vec3{0, y, 0};
            mesh->vertices.push_back(vertex);
            mesh->bounds.Add(vertex.position);
        }
        for (const std::uint32_t index : square->indices)
            mesh->indices.push_back(first + index);
    }
    mesh->parts = {{0, static_cast<std::uint32_t>(mesh->indices.size())}};
    return mesh;
}

// Needs an item whose `firstFacing` is not `kAllFaces`, as that value marks one drawn whole.
std::vector<std::uint32_t> KeptIndices(const CameraView& view, const DrawItem& item) {
    const auto kept = std::span(view.facingIndices).subspan(item.firstFacing, item.facingCount);
    return {kept.begin(), kept.end()};
}

TEST_F(Seeing, DrawsNoTriangleThatLiesWhollyBeyondASideOfTheView) {
    // Five metres ahead, where the view reaches five metres up and down.
    Square({0, 0, 5}).SetMesh(StackedSquares({0.0f, 4.5f, 8.0f, -20.0f}));

    // The square at 4.5 spans 3.5 to 5.5 and so crosses the edge at 5. `view` is passed by
    // reference and `Look()` fills that same object, so it does not matter which argument is
    // evaluated first.
    EXPECT_THAT(KeptIndices(view, Look().opaque.at(0)), ElementsAre(0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7))
        << "the square in sight and the one across its edge";
}

TEST_F(Seeing, TestsTheSidesOfTheViewWhereTheItemIsWhateverItsMeshOrJointsSay) {
    // Five metres ahead, where the view reaches five metres up and down: the part starts past a square out of sight.
    auto mesh = StackedSquares({-100.0f, 0.0f, 4.5f, 8.0f, -20.0f});
    // Skips the six indices of the square at -100; the other four squares use the vertices 4 to
    // 19.
    mesh->parts = {{6, 24}};
    MeshRenderer& low = Square({0, 0, 5});
    low.SetMesh(mesh);
    // Halving puts the centres at 0, 2.25, 4 and -10, so the third now spans 3.5 to 4.5, in sight.
    // The bounds' top, 9 * 0.5 = 4.5, identifies this item below.
    low.object().SetLocalScale({1, 0.5f, 1});
    Square({0, 20, 5}).SetMesh(mesh);
    // Every vertex follows the first joint, whose box holds only the square at 0, as a simplified mesh's may fall
    // short of where its vertices went.
    Object& figure = Make(R"({"children": [{"name": "Bone"}, {"name": "Tip"}]})");
    figure.SetPosition({0, 0, 5});
    auto& skin = figure.AddComponent<SkinnedMeshRenderer>();
    auto skinned = StackedSquares({0.0f, 4.5f, 8.0f, -20.0f});
    // This box lies wholly in sight and tells nothing of the squares at 8 and -20, which drop out
    // when the skinned vertices themselves are tested.
    skinned->joints = {{.name = "Bone", .bounds = {Vec3{-1, -1, 0}, Vec3{1, 1, 0}}}, {.name = "Tip"}};
    skin.SetMesh(skinned);
    skin.SetMaterial(Flat(kWhite));
    skin.BindBones(figure);

    const CameraView& seen = Look();
    ASSERT_THAT(seen.opaque, SizeIs(3));
    const auto reaching = [&](float top) {
        return *std::ranges::find(seen.opaque, top, [](const DrawItem& item) { return item.bounds.max.y; });
    };
    EXPECT_THAT(KeptIndices(seen, reaching(4.5f)),
                ElementsAre(4, 5, 6, 4, 6, 7, 8, 9, 10, 8, 10, 11, 12, 13, 14, 12, 14, 15))
        << "squashed to half its height: the three squares above the last in sight";
    EXPECT_THAT(KeptIndices(seen, reaching(29)), ElementsAre(16, 17, 18, 16, 18, 19))
        << "twenty metres up: only its lowest square";
    EXPECT_THAT(KeptIndices(seen, reaching(1)), ElementsAre(0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7))
        << "skinned: tested where its vertices went";
}

TEST(FacingTheEye, KeepsATriangleTurnedAwayByLessThanAHairForTheRasteriserToDecide) {
    const Vec3 a{0, 0, 5}, b{0, 1, 5}, c{1, 0, 5};
    struct Case {
        // With w = 1 this is a point, with w = 0 a direction towards the light. The triangle's
        // front looks to -z, so (0, 1, -1, 0) is on the front side.
        glm::vec4 eye;
        bool mirrored;
        bool kept;
    };
    // Behind the triangle's plane, 141 m off along it: by 5 cm is less than a hair, by 50 cm is not. A sun is a way.
    for (const Case& test :
         {Case{{0, 0, 0, 1}, false, true}, Case{{0, 0, 0, 1}, true, false}, Case{{0, 0, 10, 1}, false, false},
          Case{{0, 0, 10, 1}, true, true}, Case{{100, 100, 5.05f, 1}, false, true},
          Case{{100, 100, 5.5f, 1}, false, false}, Case{{100, 100, 5.5f, 1}, true, true},
          Case{{0, 1, -1, 0}, false, true}, Case{{0, 1, 1, 0}, false, false}}) {
        // At 141 m, 0.05 m behind the plane is a slope of 0.00035, and 0.5 m one of 0.0035; the
        // limit lies between. Mirroring swaps front and back, which reverses the clear cases.
        EXPECT_EQ(FacesEye(a, b, c, test.eye, test.mirrored), test.kept)
            << "eye at " << test.eye.x << ", " << test.eye.z << ", w " << test.eye.w
            << (test.mirrored ? ", mirrored" : "");
    }
}

TEST_F(Seeing, KeepsTheFourNearestPointLights) {
    for (const float z : {60, 10, 50, 20, -30, 40, 30}) {
        MakeComponent<Light>(R"({"type": "Light", "kind": "point"})").object().SetPosition({0, 0, z});
    }
    // The light at -30 is as near as the one at 30 but lies behind the camera and is left out;
    // otherwise the fourth would be 30 away and not 40.
    ASSERT_THAT(Look().pointLights, SizeIs(4));
    EXPECT_EQ(view.pointLights.front().position.z, 10);
    EXPECT_EQ(view.pointLights.back().position.z, 40);
}

TEST_F(Seeing, MergesStaticMeshesByMaterialAndAgainOnlyWhenOneChanges) {
    const auto stone = Flat(kWhite);
    Square({2, 0, 4}, stone).SetStatic(true);
    MeshRenderer& site = Square({4, 0, 8}, stone);
    site.SetStatic(true);
    ASSERT_THAT(Look().opaque, SizeIs(1));
    EXPECT_EQ(view.opaque[0].part.indexCount, 12u);
    const std::uint64_t version = view.staticVersion;
    EXPECT_EQ(Look().staticVersion, version);

    // The renderer gets a material of its own here, so the shared `stone` stays white. Having two
    // materials now, the squares can no longer be one item.
    site.OwnMaterial().color = kBlack;
    EXPECT_EQ(stone->color, kWhite);
    EXPECT_THAT(Depths(Look().opaque), ElementsAre(4, 8));
    site.object().SetActive(false);
    EXPECT_THAT(Depths(Look().opaque), ElementsAre(4));
}

TEST_F(Seeing, ParticlesAreEmittedAtTheirRateWhateverTheFrameRate) {
    for (const int framesPerSecond : {5, 240}) {
        auto& smoke = MakeComponent<ParticleSystem>(
            R"({"type": "ParticleSystem", "delay": 0.2, "duration": 1.05, "rate": 10, "burst": 3, "lifetime": 2})");
        // Emission lasts from 0.2 to 1.25 s: ten whole particles at 10 a second, and the burst
        // makes 13. At five frames a second the end falls inside a step, which must not emit for
        // its full length. The last particle is gone by 3.25 s, before the second check at 3.4 s.
        Run(1.6f, framesPerSecond);
        EXPECT_EQ(smoke.particleCount(), 13) << framesPerSecond;
        Run(1.8f, framesPerSecond);
        EXPECT_FALSE(smoke.isPlaying()) << framesPerSecond;
    }
}

TEST_F(Seeing, StoppedParticlesFadeOutAndHiddenOnesVanish) {
    constexpr std::string_view kFire = R"({"type": "ParticleSystem", "loop": true, "rate": 100, "maxParticles": 20})";
    auto& fire = MakeComponent<ParticleSystem>(kFire);
    // A child of the fire that is not stopped or played itself, so its state shows that both calls
    // on the parent reach it.
    auto& sparks = MakeComponent<ParticleSystem>(kFire, &fire.object());
    Run(3);
    EXPECT_EQ(sparks.particleCount(), 20);

    fire.Stop();
    Run(0.05f);
    // Stopping ends the emission, but the system counts as playing while particles live.
    // Deactivating, further down, clears them at once, and activating resumes without another
    // `Play()`.
    EXPECT_TRUE(sparks.isPlaying());
    Run(1);
    EXPECT_FALSE(sparks.isPlaying());

    fire.Play();
    Run(0.5f);
    fire.object().SetActive(false);
    EXPECT_EQ(sparks.particleCount(), 0);
    fire.object().SetActive(true);
    Run(0.05f);
    EXPECT_GT(sparks.particleCount(), 0);
}

TEST_F(Seeing, AParticleStartsWhereItsEffectWasPutAndFallsFromThere) {
    auto& dust = MakeComponent<ParticleSystem>(
        R"({"type": "ParticleSystem", "burst": 1, "speed": 3, "gravity": 4, "lifetime": 2})");
    dust.object().SetPosition({0, 0, 10});
    dust.object().SetEulerAngles({0, 90, 0});
    Run(0.05f);
    dust.object().SetPosition({0, 0, -50});
    Run(1);

    ASSERT_THAT(Look().blended, SizeIs(1));
    // One step emitted the particle at z = 10, before the effect moved away. In the second since,
    // it flew 3 along +x, where the turned effect points, and fell 4 * 1 * 1 / 2 = 2.
    EXPECT_THAT(view.blended[0].bounds.center(), IsNear(Vec3{3, -2, 10}));
}

TEST_F(Seeing, AFlashShorterThanAFrameIsDrawnOnceWithTheFirstPersonWeapon) {
    Object& weapon = Make(R"({"layer": "FirstPerson", "position": [0, 0, 1]})");
    MakeComponent<ParticleSystem>(R"({"type": "ParticleSystem", "burst": 1, "lifetime": 0.03, "space": "local"})",
                                  &weapon);
    // The step outlasts the particle's 0.03 s, so ageing it within the step that emits it would
    // remove it before it was ever drawn.
    World::Step(0.2f);
    ASSERT_THAT(Look().blended, SizeIs(1));
    EXPECT_TRUE(view.blended[0].firstPerson);
    World::Step(0.2f);
    EXPECT_THAT(Look().blended, IsEmpty());
}

TEST_F(Seeing, MarksAndTrailsFadeAway) {
    Object& mark = Make(R"({"position": [0, 0, 5], "components": [{"type": "Decal", "lifetime": 3, "fade": 2}]})");
    Run(2);
    // The last two of the three seconds fade, so at 2 s half the alpha is left, about 128.
    EXPECT_NEAR(Look().quadVertices.at(0).color.a, 128, 2);
    Run(1.1f);
    EXPECT_THAT(Look().blended, IsEmpty());
    mark.SetActive(false);
    mark.SetActive(true);
    EXPECT_EQ(Look().quadVertices.at(0).color.a, 255) << "a reused mark starts afresh";
    // Hidden so that `blended` holds nothing but the trail.
    mark.SetActive(false);

    Object& blade = Make(R"({"position": [0, 0, 5], "components": [{"type": "TrailRenderer", "time": 0.5}]})");
    Run(0.05f);
    blade.SetPosition({2, 0, 5});
    Run(0.05f);
    // Extents are half sizes: the blade jumped 2 units, so the trail's is 1.
    EXPECT_NEAR(Look().blended.at(0).bounds.extents().x, 1, 0.05f);
    Run(1);
    EXPECT_THAT(Look().blended, IsEmpty());
}

} // namespace
} // namespace corvane
