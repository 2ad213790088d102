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

/// Cells of about a metre, fewer where the mesh is large: a spent case in the air, or a walker beside a wall, lies
/// inside the bounds of most of a map's meshes and near the triangles of few.
constexpr float kCellSize = 1;
constexpr int kMostCells = 1 << 18;
/// A region that spans more cells than this is walked without asking them.
constexpr int kMostCellsAsked = 64;

std::vector<int> CountUpTo(std::size_t count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

} // namespace

struct TriangleMesh::Tree {
    explicit Tree(std::vector<Vec3> allCorners)
        : corners(std::move(allCorners)), indices(CountUpTo(corners.size())),
          array(static_cast<int>(corners.size() / 3), indices.data(), 3 * sizeof(int), static_cast<int>(corners.size()),
                &corners[0].x, sizeof(Vec3)),
          shape(&array, true) {
        // Without knowing its neighbours, the seam between two flat triangles would trip a rolling body.
        btGenerateInternalEdgeInfo(&shape, &seams);
    }

    std::vector<Vec3> corners;
    std::vector<int> indices;
    btTriangleIndexVertexArray array;
    btTriangleInfoMap seams;
    btBvhTriangleMeshShape shape;
};

TriangleMesh::TriangleMesh(std::vector<Vec3> corners) : tree_(std::make_unique<Tree>(std::move(corners))) {
    for (const Vec3& corner : tree_->corners)
        bounds_.Add(corner);

    const Vec3 size = bounds_.max - bounds_.min;
    const auto countsFor = [&](float cell) { return glm::clamp(glm::ceil(size / cell), Vec3{1}, Vec3{kMostCells}); };
    const auto cellsIn = [](Vec3 counts) { return double{counts.x} * counts.y * counts.z; };
    float cell = kCellSize;
    while (cellsIn(countsFor(cell)) > kMostCells)
        cell *= 1.25f;
    cellCounts_ = glm::ivec3{countsFor(cell)};
    cellsPerMetre_ = Vec3{cellCounts_} / glm::max(size, Vec3{1e-6f});
    isCellTaken_.assign(static_cast<std::size_t>(cellCounts_.x * cellCounts_.y * cellCounts_.z), false);
    const std::vector<Vec3>& all = tree_->corners;
    for (std::size_t first = 0; first + 2 < all.size(); first += 3) {
        Aabb triangle;
        for (std::size_t corner = first; corner < first + 3; ++corner)
            triangle.Add(all[corner]);
        const glm::ivec3 least = CellOf(triangle.min);
        const glm::ivec3 most = CellOf(triangle.max);
        for (int x = least.x; x <= most.x; ++x) {
            for (int y = least.y; y <= most.y; ++y) {
                for (int z = least.z; z <= most.z; ++z)
                    isCellTaken_[CellIndex({x, y, z})] = true;
            }
        }
    }
}

TriangleMesh::~TriangleMesh() = default;

std::optional<geometry::Entry> TriangleMesh::Enter(Vec3 origin, Vec3 direction, float maxDistance) const {
    // No longer than it needs to be, since a hit is reported as a fraction of it.
    const float beyondFarthest = glm::distance(origin, bounds_.center()) + glm::length(bounds_.extents()) + 1;
    const float length = std::min(maxDistance, beyondFarthest);
    NearestTriangle nearest{ToBullet(origin), ToBullet(origin + direction * length)};
    tree_->shape.performRaycast(&nearest, nearest.m_from, nearest.m_to);
    if (!nearest.normal)
        return std::nullopt;
    return geometry::Entry{nearest.m_hitFraction * length, *nearest.normal};
}

glm::ivec3 TriangleMesh::CellOf(Vec3 point) const {
    // Rising with the point on each axis, so that two boxes that overlap reach into a cell in common.
    const Vec3 cell = glm::clamp(glm::floor((point - bounds_.min) * cellsPerMetre_), Vec3{0}, Vec3{cellCounts_ - 1});
    return glm::ivec3{cell};
}

std::size_t TriangleMesh::CellIndex(glm::ivec3 cell) const {
    return static_cast<std::size_t>((cell.x * cellCounts_.y + cell.y) * cellCounts_.z + cell.z);
}

bool TriangleMesh::MayHoldTriangles(const Aabb& region) const {
    if (!IsFinite(region.min) || !IsFinite(region.max))
        return true;
    const glm::ivec3 least = CellOf(region.min);
    const glm::ivec3 most = CellOf(region.max);
    const glm::ivec3 span = most - least + 1;
    if (span.x * span.y * span.z > kMostCellsAsked)
        return true;
    for (int x = least.x; x <= most.x; ++x) {
        for (int y = least.y; y <= most.y; ++y) {
            for (int z = least.z; z <= most.z; ++z) {
                if (isCellTaken_[CellIndex({x, y, z})])
                    return true;
            }
        }
    }
    return false;
}

void TriangleMesh::AddObstacles(const Aabb& region, std::vector<Obstacle>& obstacles) const {
    if (!MayHoldTriangles(region))
        return;
    ObstacleCollector collector{region, obstacles};
    tree_->shape.processAllTriangles(&collector, ToBullet(region.min), ToBullet(region.max));
}

btCollisionShape& TriangleMesh::bulletShape() const {
    return tree_->shape;
}

} // namespace corvane::physics
