#pragma once

#include "art/geometry/mesh.h"
#include "art/map/scenery.h"

namespace corvane::art::maps {

/// All that shows of one surface, near the players or in the distance.
struct BakedMesh {
    const Statement* surface = nullptr;
    bool backdrop = false;
    Mesh mesh;
};

/// How the baked light looks.
struct BakeSetup {
    /// What a fully enclosed spot is multiplied by.
    Vec3 shade{0.25F};
    /// What a spot in the open is multiplied by; below 1 it leaves room for lamps.
    Vec3 open{1};
};

/// Turns the scenery into triangles: drops what is buried, cuts the rest as finely as its shading needs, and puts
/// paint, ambient occlusion and lamp light into the vertex colours.
std::vector<BakedMesh> Bake(const Scenery& scenery, const BakeSetup& setup);

} // namespace corvane::art::maps
