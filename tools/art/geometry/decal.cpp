/*
 * Cuts out the part of a mesh that lies under a flat outline and lifts it off the surface. Each
 * triangle that faces +z becomes a polygon, is cut by one outline edge after another, and is split
 * into triangles again. All tests use x and y only; the depth of new corners follows by
 * interpolation.
 */
#include "art/geometry/decal.h"

#include <algorithm>
#include <stdexcept>

namespace corvane::art {
namespace {

// Positive when `point` is left of the line, seen from +z: for (0, 0) to (1, 0), the point (0, 2)
// gives 2.
float Side(Vec2 from, Vec2 to, Vec2 point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

/// Keeps what lies on the inner side of one edge of the outline.
std::vector<Vertex> Cut(const std::vector<Vertex>& polygon, Vec2 from, Vec2 to) {
    std::vector<Vertex> kept;
    for (std::size_t at = 0; at < polygon.size(); ++at) {
        const Vertex& here = polygon[at];
        const Vertex& next = polygon[(at + 1) % polygon.size()];
        const float hereSide = Side(from, to, here.position);
        const float nextSide = Side(from, to, next.position);
        if (hereSide >= 0) {
            kept.push_back(here);
        }
        // Only strictly opposite signs count, so a corner on the line, already kept above, is not
        // added twice. Sides of 3 and -1 put the crossing 3/4 of the way along; its colour,
        // texture coordinates and weights are those of `here`.
        if (hereSide * nextSide < 0) {
            const float share = hereSide / (hereSide - nextSide);
            Vertex& crossing = kept.emplace_back(here);
            crossing.position = glm::mix(here.position, next.position, share);
            crossing.normal = NormalizeOr(glm::mix(here.normal, next.normal, share), here.normal);
        }
    }
    return kept;
}

} // namespace

Mesh Decal(const Mesh& target, std::vector<Vec2> outline, float lift) {
    if (Side(outline.at(0), outline.at(1), outline.at(2)) < 0) {
        std::ranges::reverse(outline);
    }
    for (std::size_t at = 0; at < outline.size(); ++at) {
        // A straight corner gives 0 and is refused like a hollow one.
        if (Side(outline[at], outline[(at + 1) % outline.size()], outline[(at + 2) % outline.size()]) <= 0) {
            throw std::invalid_argument("a decal's outline must be convex");
        }
    }
    Mesh decal;
    for (std::size_t at = 0; at < target.indices.size(); at += 3) {
        std::vector<Vertex> polygon;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            polygon.push_back(target.vertices[target.indices[at + corner]]);
        }
        if (Side(polygon[0].position, polygon[1].position, polygon[2].position) <= 0) {
            continue;
        }
        for (std::size_t edge = 0; edge < outline.size(); ++edge) {
            polygon = Cut(polygon, outline[edge], outline[(edge + 1) % outline.size()]);
        }
        const auto first = static_cast<std::uint32_t>(decal.vertices.size());
        for (Vertex vertex : polygon) {
            vertex.position += vertex.normal * lift;
            decal.vertices.push_back(vertex);
        }
        // A triangle that merely touches the outline can leave one or two vertices; they get no
        // triangle here, and Weld drops them.
        for (std::uint32_t corner = 1; corner + 1 < polygon.size(); ++corner) {
            decal.indices.insert(decal.indices.end(), {first, first + corner, first + corner + 1});
        }
    }
    return decal.Weld();
}

} // namespace corvane::art
