#pragma once

#include <glm/vec3.hpp>

#include <optional>

// Exact distances and intersections for the simple shapes. Bullet answers these by iteration, to about a millimetre,
// which is enough for a tumbling body but makes a walking camera tremble and a bullet mark sit askew.
namespace corvane::geometry {

/// Three corners in world space.
struct Triangle {
    glm::vec3 a{0};
    glm::vec3 b{0};
    glm::vec3 c{0};
};

/// A straight line between two ends, which may coincide.
struct Segment {
    glm::vec3 from{0};
    glm::vec3 to{0};
};

/// The places where two shapes are nearest to each other.
struct NearestPoints {
    glm::vec3 onFirst{0};
    glm::vec3 onSecond{0};
};

NearestPoints Nearest(const Segment& first, const Segment& second);
/// The triangle must have an area. Both points are the same where the segment pierces it.
NearestPoints Nearest(const Segment& segment, const Triangle& triangle);
/// The same, with the triangle's unit normal as `FaceNormal` gives it, for a triangle that is measured again and again.
NearestPoints Nearest(const Segment& segment, const Triangle& triangle, glm::vec3 normal);
glm::vec3 FaceNormal(const Triangle& triangle);

/// Where a ray enters a shape.
struct Entry {
    float distance = 0;
    glm::vec3 normal{0};
};

// These take a unit direction and a shape centred on the origin. A ray that starts inside the shape misses it.
std::optional<Entry> EnterSphere(glm::vec3 origin, glm::vec3 direction, float radius);
std::optional<Entry> EnterBox(glm::vec3 origin, glm::vec3 direction, glm::vec3 halfSize);
/// The capsule stands along y; `halfLength` leaves out its caps.
std::optional<Entry> EnterCapsule(glm::vec3 origin, glm::vec3 direction, float radius, float halfLength);

} // namespace corvane::geometry
