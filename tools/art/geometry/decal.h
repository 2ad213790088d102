#pragma once

#include "art/geometry/mesh.h"

namespace corvane::art {

/// The part of `target` that is seen from +z through a convex outline in x and y, raised by `lift`.
Mesh Decal(const Mesh& target, std::vector<Vec2> outline, float lift);

} // namespace corvane::art
