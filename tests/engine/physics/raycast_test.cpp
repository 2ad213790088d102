/*
 * Casts rays at single shapes placed by hand and compares the hits with distances and normals
 * worked out from the geometry. The first two tests go through tables of shapes and clear the
 * world before each, since a shape left over could be hit instead. The others change one scene
 * step by step and cast again without a world step in between, so a query has to see the colliders
 * as they stand at that moment.
 */
#include "engine/physics/playground.h"

namespace corvane::playground {
namespace {

TEST(Raycast, MeetsEachShapeExactlyAndIgnoresItFromInside) {
    struct Case {
        const char* node;
        Vec3 origin;
        float distance;
        Vec3 normal;
    };
    // In the first case the radius 5 scaled by 0.2 is 1, so at x = 0.6 the surface lies at z =
    // -0.8 and the way from -900 is 899.2. In the second the mirrored centre puts the box between
    // x = -1.5 and 0.5; unmirrored, the ray at -1.4 would miss it. In the third the turned face is
    // met 1 / cos 30° = 1.1547 before the middle, hence 7.8453.
    const Case cases[] = {
        {R"({"scale": 0.2, "components": [{"type": "SphereCollider", "radius": 5}]})",
         {0.6f, 0, -900},
         899.2f,
         {0.6f, 0, -0.8f}},
        {R"({"scale": [-1, 1, 2], "components": [{"type": "BoxCollider", "size": 2, "center": [0.5, 0, 0]}]})",
         {-1.4f, 0, -9},
         7,
         {0, 0, -1}},
        {R"({"rotation": [0, 30, 0], "components": [{"type": "BoxCollider", "size": 2}]})",
         {0, 0, -9},
         7.8453f,
         {-0.5f, 0, -0.866f}},
        {R"({"components": [{"type": "CapsuleCollider", "axis": "x", "height": 4, "isTrigger": true}]})",
         {1.4f, 0, -9},
         8.5f,
         {0, 0, -1}},
        {R"({"components": [{"type": "CapsuleCollider", "height": 4}]})", {0, 1.8f, -9}, 8.6f, {0, 0.6f, -0.8f}},
        {R"({"components": [{"type": "CapsuleCollider", "axis": "z", "height": 4}]})", {0, 0, -9}, 7, {0, 0, -1}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.node);
        World::Clear();
        const Object& target = Make(test.node);
        // The direction is three units long on purpose: the reported distance must still be in
        // world units, not in multiples of the direction.
        const std::optional<RaycastHit> hit = Physics::Raycast({test.origin, {0, 0, 3}}, 1000);
        ASSERT_TRUE(hit);
        EXPECT_EQ(&hit->collider->object(), &target);
        EXPECT_NEAR(hit->distance, test.distance, 1e-3f);
        EXPECT_THAT(hit->point, IsNear(test.origin + kForward * test.distance, 1e-3f));
        EXPECT_THAT(hit->normal, IsNear(test.normal, 1e-3f));
        EXPECT_FALSE(Physics::Raycast({test.origin, kForward}, test.distance - 0.01f));
        EXPECT_FALSE(Physics::Raycast({test.origin, -kForward}, 1000));
        // The world's origin lies inside each of these shapes, so a ray that starts there must not
        // report the shape around it.
        EXPECT_FALSE(Physics::Raycast({Vec3{0}, kForward}, 1000));
    }
}

TEST(Raycast, MeetsAShapeAtTheVeryEndOfItsReachFromAnySide) {
    // In the diagonal case the centre is 4.24264 away and the radius 1, which leaves 3.24264. The
    // table rounds this up to 3.2427, as a ray cut any shorter would not arrive.
    struct Case {
        const char* node;
        Vec3 origin;
        Vec3 direction;
        float distance;
    };
    // Each ray is as long as the way to the surface, and some run along an axis, level with the shape's bounds.
    const Case cases[] = {
        {R"({"components": [{"type": "SphereCollider", "radius": 1}]})", {0, 0, -6}, {0, 0, 1}, 5},
        {R"({"components": [{"type": "SphereCollider", "radius": 1}]})", {-3, 0, -3}, {1, 0, 1}, 3.2427f},
        {R"({"components": [{"type": "BoxCollider", "size": 2}]})", {1, 1, -8}, {0, 0, 1}, 7},
        {R"({"components": [{"type": "BoxCollider", "size": 2}]})", {0, -5, 0}, {0, 1, 0}, 4},
        {R"({"components": [{"type": "CapsuleCollider", "height": 4}]})", {0, 7, 0}, {0, -1, 0}, 5},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.node);
        World::Clear();
        Make(test.node);
        const std::optional<RaycastHit> hit = Physics::Raycast({test.origin, test.direction}, test.distance);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, test.distance, 1e-3f);
        EXPECT_FALSE(Physics::Raycast({test.origin, test.direction}, test.distance - 0.01f));
    }
    // A mesh is met only short of the end of the ray.
    World::Clear();
    Block({-1, -1, 4}, {1, 1, 6});
    // These rays meet the near face on the diagonal shared by its two triangles, on a corner and
    // on an outer edge, where a strict inside test could let them slip through.
    for (const Vec3& origin : {Vec3{0, 0, 0}, Vec3{1, 1, 0}, Vec3{-1, 0, 0}}) {
        const std::optional<RaycastHit> hit = Physics::Raycast({origin, kForward}, 4.001f);
        ASSERT_TRUE(hit) << origin.x << ", " << origin.y;
        EXPECT_NEAR(hit->distance, 4, 1e-4f);
    }
}

TEST(Raycast, HitsTheOutsideOfAMeshEvenAMirroredOne) {
    Object& block = Block({-1, -1, 4}, {1, 1, 6});
    // A negative width reverses the winding of the triangles as seen in the world, yet the same
    // side must count as the outside. The block is scaled about its middle at z = 5, so the near
    // face stays at 4.
    for (const float width : {2.0f, -2.0f}) {
        block.SetLocalScale({width, 2, 2});
        const std::optional<RaycastHit> hit = Physics::Raycast({}, std::numeric_limits<float>::infinity());
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, 4, 1e-4f);
        EXPECT_EQ(hit->normal, Vec3(0, 0, -1));
        EXPECT_FALSE(Physics::Raycast({{0, 0, 5}, kForward}, 100));
    }
}

TEST(Raycast, TakesTheClosestEnabledColliderOfItsMaskAsItStandsNow) {
    Block({-1, -1, 9}, {1, 1, 10});
    Object& sphere = Make(R"({"components": ["SphereCollider"]})", {0, 0, 5});
    auto& collider = *sphere.GetComponent<SphereCollider>();
    const auto distance = [] {
        return Physics::Raycast({}, 100, Layers::Mask({"Default", "Ground"})).value().distance;
    };

    EXPECT_NEAR(distance(), 4.5f, 1e-4f);
    sphere.SetPosition({0, 0, 3});
    EXPECT_NEAR(distance(), 2.5f, 1e-4f);
    collider.SetRadius(1);
    EXPECT_NEAR(distance(), 2, 1e-4f);
    collider.SetEnabled(false);
    EXPECT_NEAR(distance(), 9, 1e-4f);
    collider.SetEnabled(true);
    // The collider is enabled again first, so that the layer alone explains why the ray goes on to
    // the block at 9.
    sphere.SetLayer(Layers::Number("Mine"));
    EXPECT_NEAR(distance(), 9, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({Vec3{0}, Vec3{0}}, 100));
}

} // namespace
} // namespace corvane::playground
