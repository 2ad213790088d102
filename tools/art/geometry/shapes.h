#pragma once

#include "art/geometry/mesh.h"

namespace corvane::art {

/// Edges that bend less than this are shaded round.
inline constexpr float kDefaultCrease = 50;

/// A closed loop of points. Seen in its own x and y it runs from x towards y, and a loft advances along its z.
using Ring = std::vector<Vec3>;

/// Centred on the origin. A bevel is shaded as a rounded edge while the faces stay flat.
Mesh Box(Vec3 size, float bevel = 0);
/// Centred on the origin, along y.
Mesh Cylinder(float bottomRadius, float topRadius, float height, int sides, float bevel = 0);
Mesh Sphere(Vec3 radii, int sides);
/// Turns a profile of (radius, y) around y. Walk it from the bottom up; walk back down inside for a hollow.
Mesh Lathe(std::span<const Vec2> profile, int sides);
/// Any simple outline in x and y, centred in depth along z.
Mesh Extrude(std::vector<Vec2> outline, float depth, float bevel = 0);
/// A round tube through the points.
Mesh Tube(std::span<const Vec3> path, float startRadius, float endRadius, int sides);
/// Joins rings of equal length with flat faces; call `Smooth` on the result.
Mesh Loft(std::span<const Ring> rings, bool caps = true);
/// Closes a convex ring, facing along its z.
Mesh Cap(const Ring& ring);
/// A ring in x and y. `squareness` 2 is an ellipse; higher values fill the corners.
Ring Oval(Vec2 radii, int sides, float squareness = 2);

} // namespace corvane::art
