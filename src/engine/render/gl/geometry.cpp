/*
 * Puts mesh, skinned and quad vertices into OpenGL buffers and draws runs of 32-bit indices over
 * them as triangles. A vertex array remembers its attribute pointers and its index buffer, so it
 * is bound before either changes, and `boundIndices_` mirrors the index buffer to spare repeated
 * binds. Skinned drawing mixes two buffers: the moved points, which `Set` must have written before
 * the draws that read them, and the rest from the `Geometry` passed in. Quads keep one `Geometry`
 * and rewrite its indices only when their number outgrows it.
 */
#include "engine/render/gl/geometry.h"

#include <algorithm>
#include <bit>

namespace corvane::gl {
namespace {

struct Attribute {
    GLint size;
    GLenum type;
    GLboolean normalized;
    std::size_t offset;
};

/// In the order of the shaders' locations.
constexpr Attribute kAttributes[] = {
    {3, GL_FLOAT, GL_FALSE, offsetof(MeshVertex, position)},
    {3, GL_FLOAT, GL_FALSE, offsetof(MeshVertex, normal)},
    {2, GL_FLOAT, GL_FALSE, offsetof(MeshVertex, uv)},
    {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(MeshVertex, color)},
};

/// A skinned vertex takes its place and normal moved, and the attributes from this one on from its mesh.
constexpr GLuint kFirstUnmoved = 2;

constexpr std::uint32_t kVerticesPerQuad = 4;
constexpr std::size_t kLeastQuadCapacity = 2048;

} // namespace

void StreamedBuffer::Write(GLenum target, std::span<const std::byte> bytes) {
    glBindBuffer(target, buffer_.id());
    // Storage only grows, to a power of two: 5000 bytes reserve 8192, and a later 6000 fit without
    // new storage. Growing drops the old contents, and a shorter write leaves old bytes behind its
    // end.
    if (bytes.size() > capacity_) {
        capacity_ = std::bit_ceil(bytes.size());
        glBufferData(target, static_cast<GLsizeiptr>(capacity_), nullptr, GL_DYNAMIC_DRAW);
    }
    if (!bytes.empty())
        glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes.size()), bytes.data());
}

Geometry::Geometry() {
    glBindVertexArray(vertexArray_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.id());
    boundIndices_ = indices_.id();
    GLuint location = 0;
    for (const Attribute& attribute : kAttributes) {
        glEnableVertexAttribArray(location);
        // The call records the buffer bound to `GL_ARRAY_BUFFER` at that moment, so `vertices_`
        // has to be bound before the loop.
        glVertexAttribPointer(location++, attribute.size, attribute.type, attribute.normalized, sizeof(MeshVertex),
                              BufferOffset(attribute.offset));
    }
}

// The attributes refer to the buffer by name, so new storage needs no new pointers and the vertex
// array need not be bound.
void Geometry::SetVertices(std::span<const MeshVertex> vertices, GLenum usage) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
}

void Geometry::SetIndices(std::span<const std::uint32_t> indices) {
    // Binding an index buffer changes whichever vertex array is bound. Without this line another
    // one's indices would be replaced, and `boundIndices_` would no longer be true of this one.
    glBindVertexArray(vertexArray_.id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.id());
    boundIndices_ = indices_.id();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
}

void Geometry::Draw(MeshPart part, GLuint indexBuffer) const {
    glBindVertexArray(vertexArray_.id());
    if (boundIndices_ != indexBuffer) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        boundIndices_ = indexBuffer;
    }
    // The offset is in bytes: a part whose first index is 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(part.firstIndex * sizeof(std::uint32_t)));
}

SkinnedGeometry::SkinnedGeometry() {
    glBindVertexArray(vertexArray_.id());
    // The pointers depend on the mesh and its first point, so `Draw` sets them.
    for (GLuint location = 0; location < std::size(kAttributes); ++location)
        glEnableVertexAttribArray(location);
}

void SkinnedGeometry::Set(std::span<const SkinnedPoint> points) {
    points_.Write(GL_ARRAY_BUFFER, std::as_bytes(points));
    // Forgetting the mesh makes the next `Draw` set all the pointers anew, even for the mesh drawn
    // last.
    mesh_ = nullptr;
}

void SkinnedGeometry::Draw(const Geometry& mesh, std::uint32_t firstPoint, MeshPart part, GLuint indexBuffer) {
    glBindVertexArray(vertexArray_.id());
    if (boundIndices_ != indexBuffer) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        boundIndices_ = indexBuffer;
    }
    // Indices count from the mesh's own first vertex, so the points' pointers are shifted instead.
    // With a `firstPoint` of 100, index 0 reads point 100 for place and normal, but vertex 0 of
    // the mesh for the rest. Another run of points for the same mesh therefore moves only the
    // first two pointers.
    if (mesh_ != &mesh || firstPoint_ != firstPoint) {
        if (mesh_ != &mesh) {
            glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer());
            for (GLuint location = kFirstUnmoved; location < std::size(kAttributes); ++location) {
                const Attribute& attribute = kAttributes[location];
                glVertexAttribPointer(location, attribute.size, attribute.type, attribute.normalized,
                                      sizeof(MeshVertex), BufferOffset(attribute.offset));
            }
        }
        mesh_ = &mesh;
        firstPoint_ = firstPoint;
        const std::size_t start = std::size_t{firstPoint} * sizeof(SkinnedPoint);
        glBindBuffer(GL_ARRAY_BUFFER, points_.id());
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(SkinnedPoint),
                              BufferOffset(start + offsetof(SkinnedPoint, position)));
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(SkinnedPoint),
                              BufferOffset(start + offsetof(SkinnedPoint, normal)));
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(part.firstIndex * sizeof(std::uint32_t)));
}

void QuadGeometry::Set(std::span<const MeshVertex> vertices) {
    // Without vertices the earlier upload stays as it was.
    if (vertices.empty())
        return;
    geometry_.SetVertices(vertices, GL_STREAM_DRAW);
    const std::size_t quads = vertices.size() / kVerticesPerQuad;
    if (quads <= quadCapacity_)
        return;

    // The index pattern does not depend on the vertices, so it is written ahead for more quads
    // than asked: 3000 make room for 4096, and 10 for the least, 2048.
    quadCapacity_ = std::max(std::bit_ceil(quads), kLeastQuadCapacity);
    std::vector<std::uint32_t> indices;
    indices.reserve(quadCapacity_ * kIndicesPerQuad);
    for (std::uint32_t quad = 0; quad < quadCapacity_; ++quad) {
        // Two triangles that share the edge from corner 0 to corner 2; quad 1 gives 4, 5, 6, 4, 6,
        // 7.
        for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
            indices.push_back(quad * kVerticesPerQuad + corner);
    }
    geometry_.SetIndices(indices);
}

} // namespace corvane::gl
