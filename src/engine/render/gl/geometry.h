#pragma once

#include "engine/render/camera_view.h"
#include "engine/render/gl/gl.h"

#include <span>

namespace corvane::gl {

/// A buffer written anew for every view that keeps its storage from one to the next. Given new storage each time, a
/// rasteriser on the processor takes fresh pages for it and hands them back, and the frame pays for their faults.
class StreamedBuffer {
public:
    /// Binds the buffer to `target` and writes `bytes` from its start, its storage grown first if it is too small.
    void Write(GLenum target, std::span<const std::byte> bytes);

    GLuint id() const { return buffer_.id(); }

private:
    BufferHandle buffer_;
    std::size_t capacity_ = 0;
};

/// Vertices and indices on the graphics card.
class Geometry {
public:
    Geometry();

    void SetVertices(std::span<const MeshVertex> vertices, GLenum usage);
    void SetIndices(std::span<const std::uint32_t> indices);
    void Draw(MeshPart part) const { Draw(part, indices_.id()); }
    /// Draws a run of indices of these vertices out of another buffer.
    void Draw(MeshPart part, GLuint indexBuffer) const;

    GLuint vertexBuffer() const { return vertices_.id(); }
    GLuint indexBuffer() const { return indices_.id(); }

private:
    VertexArrayHandle vertexArray_;
    BufferHandle vertices_;
    BufferHandle indices_;
    /// What the vertex array reads its indices from.
    mutable GLuint boundIndices_ = 0;
};

/// Skinned meshes' vertices, moved with their joints on the processor, made anew for every view: places and normals
/// from here, the rest from the mesh's own copy.
class SkinnedGeometry {
public:
    SkinnedGeometry();

    void Set(std::span<const SkinnedPoint> points);
    /// `firstPoint` is where the mesh's vertices start among the points; the indices come from `indexBuffer`, the
    /// mesh's own or another.
    void Draw(const Geometry& mesh, std::uint32_t firstPoint, MeshPart part, GLuint indexBuffer);

private:
    VertexArrayHandle vertexArray_;
    StreamedBuffer points_;
    const Geometry* mesh_ = nullptr;
    std::uint32_t firstPoint_ = 0;
    GLuint boundIndices_ = 0;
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
