#pragma once

#include "engine/render/bounds.h"

#include <glm/gtc/type_precision.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace corvane {

struct Material;

/// One corner of a mesh, laid out as the graphics card reads it.
struct MeshVertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    glm::vec2 uv{0};
    glm::u8vec4 color{255};
    glm::u8vec4 joints{0};
    glm::u8vec4 weights{255, 0, 0, 0};
};

/// The run of a mesh's indices that one material draws.
struct MeshPart {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// A bone that moves some of a skinned mesh's vertices.
struct MeshJoint {
    std::string name;
    glm::mat4 inverseBind{1};
    /// Around the vertices that it moves, as they are stored.
    Aabb bounds;
};

/// Triangles in game space. A mesh never changes once it is shared.
struct Mesh : std::enable_shared_from_this<Mesh> {
    static constexpr std::size_t kMaxJoints = 64;
    static constexpr std::size_t kSimplifiedLevels = 3;

    std::string name;
    std::vector<MeshVertex> vertices;
    /// Three a triangle, each below the vertex count.
    std::vector<std::uint32_t> indices;
    std::vector<MeshPart> parts;
    /// As authored, one a part.
    std::vector<std::shared_ptr<Material>> materials;
    Aabb bounds;

    /// Empty unless the mesh is skinned.
    std::vector<MeshJoint> joints;
    std::string rootBone;
    glm::mat4 rootInverseBind{1};

    /// Kept for MeshForTolerance.
    mutable std::array<std::shared_ptr<const Mesh>, kSimplifiedLevels> simplified;

    /// Gives back the room that the lists kept while they grew; call it once the mesh is complete.
    void Tighten() {
        vertices.shrink_to_fit();
        indices.shrink_to_fit();
        parts.shrink_to_fit();
    }
};

} // namespace corvane
