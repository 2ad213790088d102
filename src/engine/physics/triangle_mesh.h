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
    /// Whether the tree holds any triangle, slivers too, whose box may reach into `box`. A ray is tested only against
    /// triangles whose boxes its own box reaches into, so one that keeps inside a box that none reaches hits nothing.
    bool Reaches(const Aabb& box) const;
    btCollisionShape& bulletShape() const;

private:
    struct Tree;

    Aabb bounds_;
    std::unique_ptr<Tree> tree_;
};

} // namespace corvane::physics
