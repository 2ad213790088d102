#pragma once

#include "art/core/maths.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <vector>

namespace corvane::art {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Color color = kWhite;
    glm::ivec4 joints{0}; ///< Indices into the model's `joints`; used by skinned nodes only.
    Vec4 weights{1, 0, 0, 0};

    bool operator==(const Vertex&) const = default;
};

struct Bounds {
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};

    void Add(Vec3 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    Vec3 center() const { return (low + high) / 2.0F; }
    Vec3 size() const { return high - low; }
};

/// Triangles in the engine's space. The front of a triangle a, b, c is where cross(b - a, c - a) points.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    bool empty() const { return indices.empty(); }
    Bounds bounds() const;

    /// Adds a flat convex polygon; one without area is left out.
    void AddFace(std::span<const Vec3> corners, Color color = kWhite);
    void AddFace(std::initializer_list<Vec3> corners, Color color = kWhite) { AddFace(std::span(corners), color); }
    Mesh& Append(const Mesh& other);

    /// A mirroring matrix keeps the fronts outside.
    Mesh& Transform(const Mat4& matrix);
    Mesh& Move(Vec3 offset) { return Transform(Compose(offset)); }
    /// Bends the mesh by any smooth function of position; the normals follow.
    Mesh& Deform(const std::function<Vec3(Vec3)>& warp);
    Mesh& Paint(Color color);
    /// Turns fronts into backs.
    Mesh& Flip();
    /// Makes new normals, smooth across every edge that bends less than `creaseDegrees`, and shares equal vertices.
    Mesh& Smooth(float creaseDegrees);
    /// Projects texture coordinates along each triangle's main axis; one tile covers `tileSize` metres.
    Mesh& ProjectUvs(float tileSize);
    /// Shares the vertices that are equal in everything and drops unused ones.
    Mesh& Weld();
};

} // namespace corvane::art
