#pragma once

#include <glm/common.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <limits>

namespace corvane {

/// An axis-aligned box; empty until it has a point.
struct Aabb {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};

    bool empty() const { return min.x > max.x; }
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 extents() const { return (max - min) * 0.5f; }
    static constexpr int kCorners = 8;
    /// The corner that `which`'s bits name: x, y and z each at its greatest where its bit (1, 2, 4) is set.
    glm::vec3 corner(int which) const {
        return {which & 1 ? max.x : min.x, which & 2 ? max.y : min.y, which & 4 ? max.z : min.z};
    }

    void Add(const glm::vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    void Add(const Aabb& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The smallest axis-aligned box that holds this one after an affine transform.
    Aabb Transformed(const glm::mat4& matrix) const {
        if (empty())
            return {};
        const glm::vec3 half = extents();
        const glm::vec3 middle{matrix * glm::vec4(center(), 1)};
        const glm::vec3 reach = glm::abs(glm::vec3(matrix[0])) * half.x + glm::abs(glm::vec3(matrix[1])) * half.y +
                                glm::abs(glm::vec3(matrix[2])) * half.z;
        return {middle - reach, middle + reach};
    }
};

} // namespace corvane
