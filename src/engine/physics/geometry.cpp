/*
 * Finds the nearest points of segments and triangles, and where a ray first enters a sphere, box
 * or capsule, in closed form and with no state kept between calls. The triangle query turns to the
 * segment query for its edges when the face itself gives no answer. Likewise the capsule query
 * tries its side first, then the sphere query for its caps; side and spheres share one radius
 * test.
 */
#include "engine/physics/geometry.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace corvane::geometry {
namespace {

constexpr float kTiny = 1e-12f;

float Saturate(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

float SquaredGap(const NearestPoints& points) {
    const glm::vec3 gap = points.onFirst - points.onSecond;
    return glm::dot(gap, gap);
}

/// Whether a point lies straight above or below the triangle.
bool Covers(const Triangle& triangle, glm::vec3 normal, glm::vec3 point) {
    // The normal must follow the corners' winding, for with it reversed no point would pass. Zero
    // counts as inside, so a point over an edge is covered.
    const auto inside = [&](glm::vec3 from, glm::vec3 to) {
        return glm::dot(glm::cross(to - from, point - from), normal) >= 0;
    };
    return inside(triangle.a, triangle.b) && inside(triangle.b, triangle.c) && inside(triangle.c, triangle.a);
}

/// How far along a ray of any length of direction it comes within `radius` of the origin.
std::optional<float> ReachRadius(glm::vec3 origin, glm::vec3 direction, float radius) {
    const float squaredSpeed = glm::dot(direction, direction);
    if (squaredSpeed < kTiny)
        return std::nullopt;
    // Measured from the ray's nearest point, which keeps its precision over a long shot.
    const float nearest = -glm::dot(origin, direction) / squaredSpeed;
    const glm::vec3 offset = origin + direction * nearest;
    const float squaredChord = radius * radius - glm::dot(offset, offset);
    if (squaredChord < 0)
        return std::nullopt;
    // Half the chord is turned into multiples of the direction. From (-5, 0, 3) along (2, 0, 0)
    // with radius 5, the nearest point is at 2.5 and the squared half chord is 16, so the entry is
    // at 2.5 - sqrt(16 / 4) = 0.5.
    const float distance = nearest - std::sqrt(squaredChord / squaredSpeed);
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

} // namespace

NearestPoints Nearest(const Segment& first, const Segment& second) {
    const glm::vec3 u = first.to - first.from;
    const glm::vec3 v = second.to - second.from;
    const glm::vec3 apart = second.from - first.from;
    const float uu = glm::dot(u, u);
    const float vv = glm::dot(v, v);
    const float uv = glm::dot(u, v);
    const float skew = uu * vv - uv * uv;

    // Parallel lines have no single answer, so s starts at 0 and is fitted again once t is
    // clamped. For 0 to 4 along x and 3 to 7 beside it, t clamps to 0 and s becomes 12 / 16 =
    // 0.75, which is x = 3.
    float s = skew > kTiny ? Saturate((glm::dot(apart, u) * vv - glm::dot(apart, v) * uv) / skew) : 0;
    const float t = vv > kTiny ? Saturate((s * uv - glm::dot(apart, v)) / vv) : 0;
    s = uu > kTiny ? Saturate((t * uv + glm::dot(apart, u)) / uu) : 0;
    return {first.from + u * s, second.from + v * t};
}

glm::vec3 FaceNormal(const Triangle& triangle) {
    return glm::normalize(glm::cross(triangle.b - triangle.a, triangle.c - triangle.a));
}

NearestPoints Nearest(const Segment& segment, const Triangle& triangle) {
    return Nearest(segment, triangle, FaceNormal(triangle));
}

NearestPoints Nearest(const Segment& segment, const Triangle& triangle, glm::vec3 normal) {
    const float fromHeight = glm::dot(segment.from - triangle.a, normal);
    const float toHeight = glm::dot(segment.to - triangle.a, normal);

    // If the segment's place nearest to the plane lies over the face, nothing else can be nearer.
    glm::vec3 lowest = std::abs(fromHeight) <= std::abs(toHeight) ? segment.from : segment.to;
    // Heights of 3 and -1 put the crossing 3 / 4 of the way along. Opposite signs also keep the
    // divisor from being zero.
    if (fromHeight * toHeight < 0)
        lowest = glm::mix(segment.from, segment.to, fromHeight / (fromHeight - toHeight));
    if (Covers(triangle, normal, lowest))
        return {lowest, lowest - normal * glm::dot(lowest - triangle.a, normal)};

    // Sliding from any place over the face towards the lowest one leaves the face across an edge
    // without gaining height, so an edge is at least as near.
    NearestPoints best = Nearest(segment, Segment{triangle.a, triangle.b});
    for (const Segment& edge : {Segment{triangle.b, triangle.c}, Segment{triangle.c, triangle.a}}) {
        const NearestPoints candidate = Nearest(segment, edge);
        if (SquaredGap(candidate) < SquaredGap(best))
            best = candidate;
    }
    return best;
}

std::optional<Entry> EnterSphere(glm::vec3 origin, glm::vec3 direction, float radius) {
    const std::optional<float> distance = ReachRadius(origin, direction, radius);
    // The radius is squared in the test, so a negative one would otherwise pass for its positive
    // twin.
    if (!distance || radius <= 0)
        return std::nullopt;
    return Entry{*distance, glm::normalize(origin + direction * *distance)};
}

std::optional<Entry> EnterBox(glm::vec3 origin, glm::vec3 direction, glm::vec3 halfSize) {
    // The ray is inside the box once it has entered the slabs of all three axes and left none, so
    // the latest entry counts against the earliest exit. The lowest float stands until an axis is
    // entered, and fails the final test if none is.
    Entry entry{std::numeric_limits<float>::lowest()};
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < kTiny) {
            if (std::abs(origin[axis]) > halfSize[axis])
                return std::nullopt;
            continue;
        }
        const float nearSide = direction[axis] > 0 ? -1.0f : 1.0f;
        const float enters = (nearSide * halfSize[axis] - origin[axis]) / direction[axis];
        exit = std::min(exit, (-nearSide * halfSize[axis] - origin[axis]) / direction[axis]);
        // A later entry starts a fresh Entry, which clears the normal of the axis before it.
        if (enters > entry.distance) {
            entry = {enters};
            entry.normal[axis] = nearSide;
        }
    }
    return entry.distance >= 0 && entry.distance <= exit ? std::optional(entry) : std::nullopt;
}

std::optional<Entry> EnterCapsule(glm::vec3 origin, glm::vec3 direction, float radius, float halfLength) {
    const auto onAxis = [&](float y) { return glm::vec3(0, std::clamp(y, -halfLength, halfLength), 0); };
    // Without this, a ray from the middle would meet a cap's sphere from within: with radius 1 and
    // half length 3, going straight up from the origin would report 2.
    if (glm::distance(origin, onAxis(origin.y)) < radius || radius <= 0)
        return std::nullopt;

    const glm::vec3 level{1, 0, 1};
    // Flattening both origin and direction leaves the distance valid for the full ray.
    if (const std::optional<float> distance = ReachRadius(origin * level, direction * level, radius)) {
        const glm::vec3 point = origin + direction * *distance;
        if (std::abs(point.y) <= halfLength)
            return Entry{*distance, glm::normalize(point * level)};
    }
    const std::optional<Entry> top = EnterSphere(origin - onAxis(halfLength), direction, radius);
    const std::optional<Entry> bottom = EnterSphere(origin - onAxis(-halfLength), direction, radius);
    return top && (!bottom || top->distance < bottom->distance) ? top : bottom;
}

} // namespace corvane::geometry
