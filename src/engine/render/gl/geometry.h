#pragma once

#include "engine/render/gl/gl.h"
#include "engine/render/mesh.h"

#include <span>

namespace corvane::gl {

/// Vertices and indices on the graphics card.
class Geometry {
public:
    Geometry();

    void SetVertices(std::span<const MeshVertex> vertices, GLenum usage);
    void SetIndices(std::span<const std::uint32_t> indices);
    void Draw(MeshPart part) const;

private:
    VertexArrayHandle vertexArray_;
    BufferHandle vertices_;
    BufferHandle indices_;
};

/// Quads that are made anew every frame, four vertices each.
class QuadGeometry {
public:
    static constexpr std::uint32_t kIndicesPerQuad = 6;

    void Set(std::span<const MeshVertex> vertices);
    void Draw(MeshPart part) const { geometry_.Draw(part); }

private:
    Geometry geometry_;
    std::size_t quadCapacity_ = 0;
};

} // namespace corvane::gl
