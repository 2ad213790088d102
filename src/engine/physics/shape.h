#pragma once

#include "engine/core/maths.h"
#include "engine/physics/geometry.h"
#include "engine/render/bounds.h"

#include <memory>
#include <vector>

namespace corvane::physics {

class TriangleMesh;

/// A piece of a shape that a capsule can be measured against: a triangle, or a segment with a radius.
struct Obstacle {
    /// A rounded obstacle runs from `a` to `b`.
    geometry::Triangle corners;
    /// Of unit length for a triangle, whose two sides block alike.
    Vec3 normal{0};
    /// Above zero for a rounded obstacle.
    float radius = 0;
    /// Another character: it blocks the way, but never pushes, which could squeeze someone through a wall.
    bool yields = false;
    /// Of the corners, or of the ends for a rounded obstacle, without its radius.
    Aabb bounds;
    /// A triangle's normal as the nearest points are found with it, which may differ from `normal` in the last bit.
    Vec3 faceNormal{0};

    geometry::NearestPoints Nearest(const geometry::Segment& segment) const;
};

/// Adds the triangle if it has an area and may reach into `region`.
void AddTriangle(const geometry::Triangle& triangle, const Aabb& region, std::vector<Obstacle>& obstacles);

bool Overlap(const Aabb& first, const Aabb& second);
Aabb BoundsOf(const geometry::Segment& segment, float radius);

/// A collider's form and place in the world, with its scale worked in.
struct Shape {
    enum class Kind { None, Capsule, Box, Mesh };

    Kind kind = Kind::None;
    Vec3 center{0};
    /// A pure rotation. A capsule lies along the second axis.
    glm::mat3 axes{1};
    Vec3 halfSize{0};
    /// A sphere is a capsule of no length.
    float radius = 0;
    float halfLength = 0;
    std::shared_ptr<const TriangleMesh> mesh;
    Aabb bounds;

    static Shape Capsule(Vec3 center, const glm::mat3& axes, float radius, float height);
    static Shape Box(Vec3 center, const glm::mat3& axes, Vec3 size);
    static Shape Triangles(std::shared_ptr<const TriangleMesh> mesh);

    /// The line through a capsule; the centre of anything else.
    geometry::Segment core() const { return {center - axes[1] * halfLength, center + axes[1] * halfLength}; }
    /// Of the largest sphere that fits inside.
    float innerRadius() const;
    /// Whether the two differ only in place.
    bool HasFormOf(const Shape& other) const;

    /// `direction` is of unit length.
    std::optional<geometry::Entry> Enter(Vec3 origin, Vec3 direction, float maxDistance) const;
    void AddObstacles(const Aabb& region, std::vector<Obstacle>& obstacles) const;
    bool Touches(const geometry::Segment& segment, float segmentRadius) const;
};

} // namespace corvane::physics
