#include "engine/physics/nearby_triangles.h"

#include "engine/physics/triangle_mesh.h"

#include <algorithm>

namespace corvane::physics {
namespace {

/// How much further than the region asked about the triangles are gathered: at a run's speed, some four frames' way.
constexpr float kMargin = 0.5f;

bool Holds(const Aabb& outer, const Aabb& inner) {
    return glm::all(glm::lessThanEqual(outer.min, inner.min)) && glm::all(glm::lessThanEqual(inner.max, outer.max));
}

} // namespace

void NearbyTriangles::AddObstacles(const std::shared_ptr<const TriangleMesh>& mesh, const Aabb& region,
                                   std::vector<Obstacle>& obstacles) {
    const auto isOf = [&](const Gathered& gathered) { return gathered.mesh == mesh; };
    auto found = std::ranges::find_if(meshes_, isOf);
    if (found == meshes_.end())
        found = meshes_.insert(meshes_.end(), Gathered{.mesh = mesh});
    found->isAsked = true;
    if (!Holds(found->box, region)) {
        // The tree reports its triangles in one order whatever the box, and every triangle that reaches into the region
        // reaches into the wider box, so that filtering them below gives what a walk over the region would.
        found->box = {region.min - kMargin, region.max + kMargin};
        found->triangles.clear();
        mesh->AddObstacles(found->box, found->triangles);
    }
    for (const Obstacle& triangle : found->triangles) {
        if (Overlap(triangle.bounds, region))
            obstacles.push_back(triangle);
    }
}

void NearbyTriangles::ForgetUnasked() {
    std::erase_if(meshes_, [](const Gathered& gathered) { return !gathered.isAsked; });
    for (Gathered& gathered : meshes_)
        gathered.isAsked = false;
}

bool NearbyTriangles::IsClear(const std::shared_ptr<const TriangleMesh>& mesh, const Aabb& box) {
    const auto isOf = [&](const Cleared& cleared) { return cleared.mesh == mesh; };
    auto found = std::ranges::find_if(clearings_, isOf);
    if (found == clearings_.end())
        found = clearings_.insert(clearings_.end(), Cleared{.mesh = mesh});
    found->isAsked = true;
    if (!Holds(found->box, box)) {
        found->box = {box.min - kMargin, box.max + kMargin};
        found->isClear = !mesh->Reaches(found->box);
    }
    return found->isClear;
}

void NearbyTriangles::ForgetUnaskedClearings() {
    std::erase_if(clearings_, [](const Cleared& cleared) { return !cleared.isAsked; });
    for (Cleared& cleared : clearings_)
        cleared.isAsked = false;
}

} // namespace corvane::physics
