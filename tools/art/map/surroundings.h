#pragma once

#include "art/map/scenery.h"

namespace corvane::art::maps {

/// Answers what stands around a point of a map: whether it is buried, and how much light reaches it.
class Surroundings {
public:
    explicit Surroundings(const Scenery& scenery);

    /// Whether the point lies in an opaque solid other than `own`.
    bool IsBuried(Vec3 point, const Solid& own) const;
    /// From 0 in the open to 1 when closed in on all sides.
    float Occlusion(Vec3 point, Vec3 normal, const Solid& own) const;
    Vec3 LampLight(Vec3 point, Vec3 normal, const Solid& own) const;

private:
    using Solids = std::vector<const Solid*>;

    glm::ivec2 cell(Vec3 point) const;
    std::size_t index(glm::ivec2 at) const { return static_cast<std::size_t>(at.y * count_.x + at.x); }

    const Scenery& scenery_;
    Extent area_;
    glm::ivec2 count_;
    /// For each cell of the plan, the solids that reach into it, and those near enough to shade it.
    std::vector<Solids> within_;
    std::vector<Solids> near_;
};

} // namespace corvane::art::maps
