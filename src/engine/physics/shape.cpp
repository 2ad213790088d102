/*
 * Gives colliders their world-space form and answers rays, overlaps and walkers' questions against
 * it. The factories fill in a shape together with its bounds, and the queries turn away whatever
 * those bounds exclude before doing exact work. Rays are tested in the shape's own axes, while
 * contact questions break the shape into obstacles: one rounded segment for a capsule, triangles
 * for a box or mesh. `Touches` is built on those same obstacles.
 */
#include "engine/physics/shape.h"

#include "engine/physics/triangle_mesh.h"

#include <algorithm>

namespace corvane::physics {
namespace {

/// Twice the area below which a triangle has no usable normal.
constexpr float kSliver = 1e-7f;

Vec3 ToLocal(const Shape& shape, Vec3 point) {
    // A vector times a matrix multiplies by the transpose, which undoes `axes` only because they
    // are a pure rotation.
    return (point - shape.center) * shape.axes;
}

void AddBoxFaces(const Shape& box, const Aabb& region, std::vector<Obstacle>& obstacles) {
    for (int axis = 0; axis < 3; ++axis) {
        const auto half = [&](int offset) { return box.axes[(axis + offset) % 3] * box.halfSize[(axis + offset) % 3]; };
        const Vec3 u = half(1);
        const Vec3 v = half(2);
        for (const Vec3& middle : {box.center + half(0), box.center - half(0)}) {
            // The two triangles share the diagonal from `-u - v` to `u + v`. Opposite faces are
            // wound alike, so one of their normals points into the box, which is fine as a
            // triangle blocks from both sides.
            AddTriangle({middle - u - v, middle + u - v, middle + u + v}, region, obstacles);
            AddTriangle({middle - u - v, middle + u + v, middle - u + v}, region, obstacles);
        }
    }
}

/// Whether a ray could come within the box before `length`. The box is widened a little, so that rounding never
/// turns away a ray that the exact test would let in.
bool MayReach(const Aabb& box, Vec3 origin, Vec3 direction, float length) {
    constexpr float kSlack = 1e-3f;
    constexpr float kLengthSlack = 1 + 1e-4f;
    // The stretch of the ray inside all the slabs so far. Along +x from 0, a box from x = 2 to 3
    // gives about 2 to 3; with a length of 1.5 the stretch ends near 1.5, before it begins, and
    // the ray is turned away.
    float nearest = 0;
    float farthest = length * kLengthSlack + kSlack;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = box.min[axis] - kSlack;
        const float high = box.max[axis] + kSlack;
        // A ray parallel to the slab is either within it all the way or never; dividing by zero
        // here could give NaN.
        if (direction[axis] == 0) {
            if (origin[axis] < low || origin[axis] > high)
                return false;
            continue;
        }
        const float toLow = (low - origin[axis]) / direction[axis];
        const float toHigh = (high - origin[axis]) / direction[axis];
        nearest = std::max(nearest, std::min(toLow, toHigh));
        farthest = std::min(farthest, std::max(toLow, toHigh));
        if (nearest > farthest)
            return false;
    }
    return true;
}

} // namespace

geometry::NearestPoints Obstacle::Nearest(const geometry::Segment& segment) const {
    // For a rounded obstacle the points lie on its middle line, so the caller must allow for
    // `radius` itself.
    return radius > 0 ? geometry::Nearest(segment, geometry::Segment{corners.a, corners.b})
                      : geometry::Nearest(segment, corners, faceNormal);
}

void AddTriangle(const geometry::Triangle& triangle, const Aabb& region, std::vector<Obstacle>& obstacles) {
    const auto& [a, b, c] = triangle;
    const Aabb bounds{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
    if (!Overlap(bounds, region))
        return;
    const Vec3 across = glm::cross(b - a, c - a);
    // Dividing by the length of a sliver's cross product would give a wild or infinite normal, so
    // such triangles are dropped.
    if (const float length = glm::length(across); length > kSliver) {
        obstacles.push_back({.corners = triangle,
                             .normal = across / length,
                             .bounds = bounds,
                             .faceNormal = geometry::FaceNormal(triangle)});
    }
}

bool Overlap(const Aabb& first, const Aabb& second) {
    return first.min.x <= second.max.x && second.min.x <= first.max.x && first.min.z <= second.max.z &&
           second.min.z <= first.max.z && first.min.y <= second.max.y && second.min.y <= first.max.y;
}

Aabb BoundsOf(const geometry::Segment& segment, float radius) {
    return {glm::min(segment.from, segment.to) - radius, glm::max(segment.from, segment.to) + radius};
}

Shape Shape::Capsule(Vec3 center, const glm::mat3& axes, float radius, float height) {
    Shape shape;
    // Written as a negation so that NaN is refused as well. The shape stays `None`, which no ray
    // enters and which adds no obstacles.
    if (!(radius > 0))
        return shape;
    shape.kind = Kind::Capsule;
    shape.center = center;
    shape.axes = axes;
    shape.radius = radius;
    // Height counts the round ends: 2 with a radius of 0.5 leaves a half length of 0.5. A height
    // below twice the radius gives a sphere.
    shape.halfLength = std::max(height / 2 - radius, 0.0f);
    shape.bounds = BoundsOf(shape.core(), radius);
    return shape;
}

Shape Shape::Box(Vec3 center, const glm::mat3& axes, Vec3 size) {
    Shape shape;
    shape.kind = Kind::Box;
    shape.center = center;
    shape.axes = axes;
    shape.halfSize = glm::abs(size) / 2.0f;
    // Absolute axes add up the farthest reach of each side: half sizes of 1, turned 45 degrees
    // about y, reach 0.707 + 0.707 = 1.414 along x.
    const Vec3 reach = glm::mat3{glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])} * shape.halfSize;
    shape.bounds = {center - reach, center + reach};
    return shape;
}

Shape Shape::Triangles(std::shared_ptr<const TriangleMesh> mesh) {
    Shape shape;
    shape.kind = Kind::Mesh;
    shape.bounds = mesh->bounds();
    shape.mesh = std::move(mesh);
    return shape;
}

float Shape::innerRadius() const {
    return kind == Kind::Box ? std::min({halfSize.x, halfSize.y, halfSize.z}) : radius;
}

bool Shape::HasFormOf(const Shape& other) const {
    // Sizes come from a world matrix, so they waver as the object turns.
    constexpr float kWaver = 1e-4f;
    return kind == other.kind && mesh == other.mesh && glm::distance(halfSize, other.halfSize) < kWaver &&
           std::abs(radius - other.radius) < kWaver && std::abs(halfLength - other.halfLength) < kWaver;
}

std::optional<geometry::Entry> Shape::Enter(Vec3 origin, Vec3 direction, float maxDistance) const {
    // Most of what a ray is tested against lies nowhere near it; the box is far cheaper than the shape.
    if (kind == Kind::None || !MayReach(bounds, origin, direction, maxDistance))
        return std::nullopt;
    if (kind == Kind::Mesh)
        return mesh->Enter(origin, direction, maxDistance);

    const Vec3 localOrigin = ToLocal(*this, origin);
    const std::optional<geometry::Entry> entry =
        kind == Kind::Box ? geometry::EnterBox(localOrigin, direction * axes, halfSize)
                          : geometry::EnterCapsule(localOrigin, direction * axes, radius, halfLength);
    // The bounds test lets in a little too much, so the exact distance is held to the limit here.
    // It needs no conversion, since a rotation keeps lengths; only the normal is turned back.
    if (!entry || entry->distance > maxDistance)
        return std::nullopt;
    return geometry::Entry{entry->distance, axes * entry->normal};
}

void Shape::AddObstacles(const Aabb& region, std::vector<Obstacle>& obstacles) const {
    if (!Overlap(bounds, region))
        return;
    if (kind == Kind::Capsule)
        obstacles.push_back({.corners{core().from, core().to}, .radius = radius, .bounds = BoundsOf(core(), 0)});
    else if (kind == Kind::Box)
        AddBoxFaces(*this, region, obstacles);
    else if (kind == Kind::Mesh)
        mesh->AddObstacles(region, obstacles);
}

bool Shape::Touches(const geometry::Segment& segment, float segmentRadius) const {
    // A segment wholly inside a box may be far from every face, so the faces alone would miss it.
    // One end is enough to test: a segment that starts outside and gets in must cross a face.
    if (kind == Kind::Box && glm::all(glm::lessThanEqual(glm::abs(ToLocal(*this, segment.from)), halfSize)))
        return true;
    // Kept between calls to reuse its memory, and so shared by all of them; two calls must not
    // overlap.
    static std::vector<Obstacle> pieces;
    pieces.clear();
    AddObstacles(BoundsOf(segment, segmentRadius), pieces);
    return std::ranges::any_of(pieces, [&](const Obstacle& piece) {
        const geometry::NearestPoints nearest = piece.Nearest(segment);
        return glm::distance(nearest.onFirst, nearest.onSecond) <= segmentRadius + piece.radius;
    });
}

} // namespace corvane::physics
