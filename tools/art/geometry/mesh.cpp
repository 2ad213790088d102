/*
 * Builds triangle meshes and edits them in place. Smooth and ProjectUvs first give each triangle
 * three vertices of its own, work corner by corner, and end with Weld, which merges whatever came
 * out equal. Corner order and normals have to agree on which side is the front, so a step that
 * turns a surface over must change both.
 */
#include "art/geometry/mesh.h"

#include <algorithm>
#include <unordered_map>

namespace corvane::art {
namespace {

constexpr float kSamePlace = 1e-5F;

/// Equal for points that differ only by rounding.
std::uint64_t PlaceKey(Vec3 position) {
    constexpr std::uint64_t kMixer = 0x9e3779b97f4a7c15;
    std::uint64_t key = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // Rounds to cells of 1e-5, so 0.1 and 0.100001 both count as 10000. Multiplying after each
        // axis makes the order of the coordinates matter.
        key = (key + static_cast<std::uint64_t>(std::llround(position[axis] / kSamePlace))) * kMixer;
        key ^= key >> 32;
    }
    return key;
}

/// Gives every triangle corners of its own.
void Unweld(Mesh& mesh) {
    std::vector<Vertex> corners;
    corners.reserve(mesh.indices.size());
    for (std::uint32_t& index : mesh.indices) {
        corners.push_back(mesh.vertices[index]);
        // From here on corner n is vertex n, so a corner's triangle starts at `corner - corner %
        // 3`.
        index = static_cast<std::uint32_t>(corners.size() - 1);
    }
    mesh.vertices = std::move(corners);
}

Vec3 TriangleNormal(const Vertex* corners) {
    const Vec3 origin = corners[0].position;
    return NormalizeOr(glm::cross(corners[1].position - origin, corners[2].position - origin), Vec3(0));
}

float CornerAngle(const Vertex* corners, std::size_t corner) {
    const Vec3 origin = corners[corner].position;
    const Vec3 next = NormalizeOr(corners[(corner + 1) % 3].position - origin, kUp);
    const Vec3 previous = NormalizeOr(corners[(corner + 2) % 3].position - origin, kUp);
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
    return std::acos(std::clamp(glm::dot(next, previous), -1.0F, 1.0F));
}

void ReverseWinding(Mesh& mesh) {
    for (std::size_t at = 0; at < mesh.indices.size(); at += 3) {
        std::swap(mesh.indices[at + 1], mesh.indices[at + 2]);
    }
}

} // namespace

Bounds Mesh::bounds() const {
    // Without vertices the result keeps its `low` above its `high`.
    Bounds result;
    for (const Vertex& vertex : vertices) {
        result.Add(vertex.position);
    }
    return result;
}

void Mesh::AddFace(std::span<const Vec3> corners, Color color) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    Vec3 normal(0);
    bool hasArea = false;
    for (std::uint32_t corner = 1; corner + 1 < corners.size(); ++corner) {
        const Vec3 area = glm::cross(corners[corner] - corners[0], corners[corner + 1] - corners[0]);
        // The length is twice the triangle's area. A quad with two corners in one place, as at the
        // tip of a lathed shape, loses its empty half here and keeps the other.
        if (glm::length(area) > kSamePlace * kSamePlace) {
            indices.insert(indices.end(), {first, first + corner, first + corner + 1});
            normal += area;
            hasArea = true;
        }
    }
    for (std::size_t corner = 0; hasArea && corner < corners.size(); ++corner) {
        vertices.push_back({.position = corners[corner], .normal = NormalizeOr(normal, kUp), .color = color});
    }
}

// `other` must be a different mesh, because both vectors grow while it is read.
Mesh& Mesh::Append(const Mesh& other) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices) {
        indices.push_back(first + index);
    }
    return *this;
}

Mesh& Mesh::Transform(const Mat4& matrix) {
    // The inverse transpose keeps normals at right angles to an unevenly scaled surface: doubling
    // x turns the normal (1, 1, 0) towards (0.5, 1, 0). The matrix must be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Vertex& vertex : vertices) {
        vertex.position = TransformPoint(matrix, vertex.position);
        vertex.normal = NormalizeOr(normalMatrix * vertex.normal, kUp);
    }
    if (glm::determinant(glm::mat3(matrix)) < 0) {
        ReverseWinding(*this);
    }
    return *this;
}

// Finds each new normal by also warping two points 0.001 beside the vertex, so `warp` must be
// defined just off the mesh too. The indices stay as they are: a warp that mirrors turns fronts
// and normals inward alike, and Flip turns both back.
Mesh& Mesh::Deform(const std::function<Vec3(Vec3)>& warp) {
    constexpr float kStep = 1e-3F;
    for (Vertex& vertex : vertices) {
        // Picks an axis that the normal cannot be parallel to, or the cross product would be zero.
        const Vec3 helper = std::abs(vertex.normal.y) < std::abs(vertex.normal.x) ? kUp : kRight;
        const Vec3 across = glm::normalize(glm::cross(vertex.normal, helper)) * kStep;
        const Vec3 along = glm::cross(vertex.normal, across);
        const Vec3 moved = warp(vertex.position);
        const Vec3 normal = glm::cross(warp(vertex.position + across) - moved, warp(vertex.position + along) - moved);
        vertex.normal = NormalizeOr(normal, vertex.normal);
        vertex.position = moved;
    }
    return *this;
}

Mesh& Mesh::Paint(Color color) {
    for (Vertex& vertex : vertices) {
        vertex.color = color;
    }
    return *this;
}

Mesh& Mesh::Flip() {
    for (Vertex& vertex : vertices) {
        vertex.normal = -vertex.normal;
    }
    ReverseWinding(*this);
    return *this;
}

Mesh& Mesh::Smooth(float creaseDegrees) {
    Unweld(*this);
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> cornersAt;
    std::vector<float> angles;
    std::vector<Vec3> faces;
    for (std::size_t corner = 0; corner < vertices.size(); ++corner) {
        const Vertex* triangle = &vertices[corner - corner % 3];
        cornersAt[PlaceKey(vertices[corner].position)].push_back(corner);
        angles.push_back(CornerAngle(triangle, corner % 3));
        faces.push_back(TriangleNormal(triangle));
    }
    // The small allowance lets faces through that miss the limit only by rounding.
    const float limit = std::cos(glm::radians(creaseDegrees)) - kSamePlace;
    for (std::size_t corner = 0; corner < vertices.size(); ++corner) {
        Vec3 sum(0);
        for (const std::size_t other : cornersAt[PlaceKey(vertices[corner].position)]) {
            // Compares with this corner's own face, so corners in one place can get different
            // normals, which leaves a hard edge. Weighting by angle makes a square face count the
            // same whether one triangle fills its corner with 90 degrees or two share it with 45
            // each.
            if (glm::dot(faces[corner], faces[other]) >= limit) {
                sum += faces[other] * angles[other];
            }
        }
        vertices[corner].normal = NormalizeOr(sum, vertices[corner].normal);
    }
    return Weld();
}

Mesh& Mesh::ProjectUvs(float tileSize) {
    Unweld(*this);
    for (std::size_t corner = 0; corner < vertices.size(); ++corner) {
        const Vec3 facing = glm::abs(TriangleNormal(&vertices[corner - corner % 3]));
        const Vec3 point = vertices[corner].position / tileSize;
        // Level faces are mapped by x and z and win ties; the others take z or x across and -y
        // down. With a `tileSize` of 0.5, a point at x = 1.25 gets 2.5.
        if (facing.y >= facing.x && facing.y >= facing.z) {
            vertices[corner].uv = {point.x, -point.z};
        } else {
            vertices[corner].uv = {facing.x > facing.z ? point.z : point.x, -point.y};
        }
    }
    return Weld();
}

Mesh& Mesh::Weld() {
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> keptAt;
    std::vector<Vertex> kept;
    for (std::uint32_t& index : indices) {
        const Vertex& vertex = vertices[index];
        std::vector<std::uint32_t>& candidates = keptAt[PlaceKey(vertex.position)];
        // The key only narrows the search. Vertices merge when every field is exactly equal, so
        // seams in normals, colours or texture coordinates survive.
        const auto equal = std::ranges::find_if(candidates, [&](std::uint32_t each) { return kept[each] == vertex; });
        if (equal != candidates.end()) {
            index = *equal;
        } else {
            index = candidates.emplace_back(static_cast<std::uint32_t>(kept.size()));
            kept.push_back(vertex);
        }
    }
    vertices = std::move(kept);
    return *this;
}

} // namespace corvane::art
