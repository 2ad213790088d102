#pragma once

#include "engine/physics/shape.h"

class btCollisionShape;

namespace corvane::physics {

/// Triangles in world space, with a tree for finding them quickly.
class TriangleMesh {
public:
    /// Three corners a triangle, and at least one triangle.
    explicit TriangleMesh(std::vector<Vec3> corners);
    ~TriangleMesh();

    const Aabb& bounds() const { return bounds_; }
    /// Only the front of a triangle is hit, so a ray leaves a solid that it starts in.
    std::optional<geometry::Entry> Enter(Vec3 origin, Vec3 direction, float maxDistance) const;
    void AddObstacles(const Aabb& region, std::vector<Obstacle>& obstacles) const;
    btCollisionShape& bulletShape() const;

private:
    struct Tree;

    /// Whether any triangle's bounds reach into a cell that the region's bounds reach into; when none does, no
    /// triangle can overlap the region, and the tree need not be walked.
    bool MayHoldTriangles(const Aabb& region) const;
    glm::ivec3 CellOf(Vec3 point) const;
    std::size_t CellIndex(glm::ivec3 cell) const;

    Aabb bounds_;
    std::unique_ptr<Tree> tree_;
    /// A coarse grid over the bounds, a flag a cell.
    glm::ivec3 cellCounts_{1};
    Vec3 cellsPerMetre_{0};
    std::vector<bool> isCellTaken_;
};

} // namespace corvane::physics
