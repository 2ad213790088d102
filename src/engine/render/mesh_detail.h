#pragma once

#include "engine/render/mesh.h"

namespace corvane {

/// The mesh with the fewest triangles whose shape is true to `tolerance`, in its own units: a simplified copy with the
/// same parts and joints, made at first need, or the mesh itself.
const Mesh& MeshForTolerance(const Mesh& mesh, float tolerance);

} // namespace corvane
