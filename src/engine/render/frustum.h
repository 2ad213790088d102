#pragma once

#include "engine/render/bounds.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_access.hpp>

#include <array>

namespace corvane {

/// The six planes around what a projection shows.
class Frustum {
public:
    explicit Frustum(const glm::mat4& worldToClip) {
        const glm::vec4 w = glm::row(worldToClip, 3);
        for (int axis = 0; axis < 3; ++axis) {
            planes_[static_cast<std::size_t>(axis) * 2] = w + glm::row(worldToClip, axis);
            planes_[static_cast<std::size_t>(axis) * 2 + 1] = w - glm::row(worldToClip, axis);
        }
    }

    /// False only for a box that is certainly out of sight.
    bool Touches(const Aabb& box) const {
        if (box.empty())
            return false;
        const glm::vec3 center = box.center();
        const glm::vec3 extents = box.extents();
        for (const glm::vec4& plane : planes_) {
            const glm::vec3 normal{plane};
            if (glm::dot(normal, center) + glm::dot(glm::abs(normal), extents) + plane.w < 0)
                return false;
        }
        return true;
    }

private:
    std::array<glm::vec4, 6> planes_;
};

} // namespace corvane
