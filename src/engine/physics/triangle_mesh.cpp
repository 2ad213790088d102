/*
 * Keeps world-space triangles in a Bullet tree and answers ray and box queries from it. The
 * constructor builds the tree and the bounds once, and the queries only read them. Each query
 * makes a short-lived callback object that Bullet calls for the triangles its tree turns up, and
 * the result is then read from that object or from the list it fills.
 */
#include "engine/physics/triangle_mesh.h"

#include "engine/physics/bullet_maths.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <numeric>

namespace corvane::physics {
namespace {

class NearestTriangle final : public btTriangleRaycastCallback {
public:
    NearestTriangle(const btVector3& from, const btVector3& to)
        : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {}

    // The returned fraction becomes Bullet's new limit, so a later triangle is reported only if it
    // is nearer. The last normal stored is therefore the nearest one's.
    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
        normal = FromBullet(hitNormal);
        return fraction;
    }

    std::optional<Vec3> normal;
};

class ObstacleCollector final : public btTriangleCallback {
public:
    ObstacleCollector(const Aabb& region, std::vector<Obstacle>& obstacles) : region_(region), obstacles_(obstacles) {}

    void processTriangle(btVector3* corners, int, int) override {
        AddTriangle({FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])}, region_, obstacles_);
    }

private:
    const Aabb& region_;
    std::vector<Obstacle>& obstacles_;
};

class AnyTriangle final : public btTriangleCallback {
public:
    void processTriangle(btVector3*, int, int) override { isFound = true; }

    bool isFound = false;
};

// Corners are not shared between triangles, so two triangles give 0 to 5.
std::vector<int> CountUpTo(std::size_t count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

} // namespace

struct TriangleMesh::Tree {
    // The parameter has its own name so that `corners` below means the member; the parameter is
    // empty once moved from. Taking `corners[0]` is why at least one triangle is needed.
    explicit Tree(std::vector<Vec3> allCorners)
        : corners(std::move(allCorners)), indices(CountUpTo(corners.size())),
          array(static_cast<int>(corners.size() / 3), indices.data(), 3 * sizeof(int), static_cast<int>(corners.size()),
                &corners[0].x, sizeof(Vec3)),
          shape(&array, true) {
        // Without knowing its neighbours, the seam between two flat triangles would trip a rolling body.
        btGenerateInternalEdgeInfo(&shape, &seams);
    }

    // The order matters: `array` points into both vectors and `shape` points to `array` and
    // `seams`, so the vectors must not be resized after construction.
    std::vector<Vec3> corners;
    std::vector<int> indices;
    btTriangleIndexVertexArray array;
    btTriangleInfoMap seams;
    btBvhTriangleMeshShape shape;
};

TriangleMesh::TriangleMesh(std::vector<Vec3> corners) : tree_(std::make_unique<Tree>(std::move(corners))) {
    for (const Vec3& corner : tree_->corners)
        bounds_.Add(corner);
}

TriangleMesh::~TriangleMesh() = default;

std::optional<geometry::Entry> TriangleMesh::Enter(Vec3 origin, Vec3 direction, float maxDistance) const {
    // No longer than it needs to be, since a hit is reported as a fraction of it.
    const float beyondFarthest = glm::distance(origin, bounds_.center()) + glm::length(bounds_.extents()) + 1;
    // With the centre 10 away and extents of length 2, a reach of 1000 is cut to 13, and a hit at
    // fraction 0.5 lies at 6.5. This takes `direction` to have length one.
    const float length = std::min(maxDistance, beyondFarthest);
    NearestTriangle nearest{ToBullet(origin), ToBullet(origin + direction * length)};
    tree_->shape.performRaycast(&nearest, nearest.m_from, nearest.m_to);
    if (!nearest.normal)
        return std::nullopt;
    return geometry::Entry{nearest.m_hitFraction * length, *nearest.normal};
}

void TriangleMesh::AddObstacles(const Aabb& region, std::vector<Obstacle>& obstacles) const {
    ObstacleCollector collector{region, obstacles};
    tree_->shape.processAllTriangles(&collector, ToBullet(region.min), ToBullet(region.max));
}

bool TriangleMesh::Reaches(const Aabb& box) const {
    AnyTriangle any;
    tree_->shape.processAllTriangles(&any, ToBullet(box.min), ToBullet(box.max));
    return any.isFound;
}

btCollisionShape& TriangleMesh::bulletShape() const {
    return tree_->shape;
}

} // namespace corvane::physics
