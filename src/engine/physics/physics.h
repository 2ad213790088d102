#pragma once

#include "engine/core/layers.h"
#include "engine/core/ray.h"
#include "engine/physics/collider.h"

#include <optional>

namespace corvane {

/// Where a ray met a collider.
struct RaycastHit {
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
    Ref<Collider> collider;
};

namespace Physics {

/// The closest hit among the enabled colliders on the layers of `mask`, triggers included, as they stand at this
/// moment. A collider that the ray starts inside is ignored.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask = kAllLayers);

Vec3 gravity();
/// The layers that the collision matrix lets `layer` meet.
LayerMask CollisionMask(int layer);

} // namespace Physics
} // namespace corvane
