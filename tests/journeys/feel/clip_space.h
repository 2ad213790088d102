#pragma once

#include "engine/render/camera_view.h"

#include <vector>

/// Triangles of what a camera draws, in clip space, where w is the depth ahead of the eye.
namespace corvane::clip_space {

using Corner = glm::vec4;
using Polygon = std::vector<Corner>;

/// The part of a polygon, in clip space, on the side of the plane where `dot(plane, corner)` is not negative.
inline Polygon Cut(const Polygon& polygon, glm::vec4 plane) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        const float a = glm::dot(plane, from);
        const float b = glm::dot(plane, to);
        if (a >= 0)
            kept.push_back(from);
        if ((a >= 0) != (b >= 0))
            kept.push_back(glm::mix(from, to, a / (a - b)));
    }
    return kept;
}

/// The part of a triangle in clip space that lies inside the sides of the view, in front of the eye.
inline Polygon InSight(const Polygon& triangle) {
    Polygon polygon = triangle;
    for (const glm::vec4& plane : {glm::vec4{1, 0, 0, 1}, glm::vec4{-1, 0, 0, 1}, glm::vec4{0, 1, 0, 1},
                                   glm::vec4{0, -1, 0, 1}, glm::vec4{0, 0, 0, 1} - glm::vec4{0, 0, 0, 1e-4f}}) {
        if (polygon.empty())
            break;
        polygon = Cut(polygon, plane);
    }
    return polygon;
}

/// Where a vertex of a drawn item stands in the world, skinned or not.
inline glm::vec3 WorldPosition(const CameraView& view, const DrawItem& item, const MeshVertex& vertex) {
    const auto transformed = [&](std::uint32_t matrix) {
        const std::uint32_t row = item.firstRow + matrix * CameraView::kRowsPerMatrix;
        const glm::vec4 at{vertex.position, 1};
        return glm::vec3{glm::dot(view.matrixRows[row], at), glm::dot(view.matrixRows[row + 1], at),
                         glm::dot(view.matrixRows[row + 2], at)};
    };
    if (!item.skinned)
        return transformed(0);
    glm::vec3 sum{0};
    for (int i = 0; i < 4; ++i)
        sum += transformed(vertex.joints[i]) * (static_cast<float>(vertex.weights[i]) / 255);
    return sum;
}

/// Each triangle of a drawn item, in clip space by that matrix.
template <class Visit>
void EachTriangle(const CameraView& view, const DrawItem& item, const glm::mat4& toClip, Visit&& visit) {
    const Mesh& mesh = *item.mesh;
    for (std::uint32_t i = item.part.firstIndex; i + 2 < item.part.firstIndex + item.part.indexCount; i += 3) {
        Polygon triangle;
        for (std::uint32_t corner = 0; corner < 3; ++corner) {
            const glm::vec3 world = WorldPosition(view, item, mesh.vertices[mesh.indices[i + corner]]);
            triangle.push_back(toClip * glm::vec4{world, 1});
        }
        visit(triangle);
    }
}

} // namespace corvane::clip_space
