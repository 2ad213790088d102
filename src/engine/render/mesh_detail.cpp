/*
 * Makes coarser copies of a mesh by merging the vertices that fall into the same grid cell, and
 * picks the copy that suits a tolerance. A Simplifier first sorts all vertices into clusters, then
 * rebuilds the triangles part by part, placing merged vertices as they are needed. The copies are
 * kept in the source mesh, so each level is built at first request and reused afterwards.
 */
#include "engine/render/mesh_detail.h"

#include <glm/geometric.hpp>

#include <map>

namespace corvane {
namespace {

/// For each of `Mesh::simplified`, from fine to coarse.
constexpr std::array<float, Mesh::kSimplifiedLevels> kCellSizes{0.025f, 0.06f, 0.13f};
// At or below this count a mesh is used as it is.
constexpr std::size_t kFewTriangles = 100;
/// Vertices of one cluster become one if their colours and normals fall on the same steps.
constexpr int kColorStep = 48;
// Rounding takes each part of a unit normal to -1, 0 or 1, and the step lies near 0.56: 0.5 gives
// 0.45 and so 0, while 0.6 gives 0.54 and so 1.
constexpr float kNormalSteps = 0.9f;

/// The vertices in one cell of a grid that follow the same bone.
struct Cluster {
    glm::vec3 sum{0};
    int count = 0;
    // Points into the source mesh, which must stay unchanged while the copy is made.
    const MeshVertex* first = nullptr;
};

// The joint with the largest weight; on a tie the earlier one wins. Weights of 255, 0, 0, 0 give
// the first.
int HeaviestJoint(const MeshVertex& vertex) {
    int heaviest = 0;
    for (int index = 1; index < glm::u8vec4::length(); ++index) {
        if (vertex.weights[index] > vertex.weights[heaviest])
            heaviest = index;
    }
    return vertex.joints[heaviest];
}

/// Pulls the vertices of each cell together, and drops the triangles that collapse.
class Simplifier {
public:
    Simplifier(const Mesh& source, float cellSize) : source_(source) {
        for (const MeshVertex& vertex : source.vertices) {
            // Floor keeps cells equally wide on both sides of zero: at a size of 0.06, 0.15 falls
            // into cell 2 and -0.01 into cell -1.
            const glm::vec3 cell = glm::floor(vertex.position / cellSize);
            // The joint is part of the key so that close vertices on different bones, such as two
            // touching fingers, do not fuse.
            Cluster& cluster = clusters_[{cell.x, cell.y, cell.z, HeaviestJoint(vertex)}];
            cluster.sum += vertex.position;
            if (cluster.count++ == 0)
                cluster.first = &vertex;
            // The pointer stays good because a std::map does not move its entries as it grows.
            clusterOf_.push_back(&cluster);
        }
    }

    std::shared_ptr<const Mesh> Run() {
        mesh_->joints = source_.joints;
        for (const auto [first, count] : source_.parts) {
            const auto start = static_cast<std::uint32_t>(mesh_->indices.size());
            for (std::uint32_t at = first; at < first + count; at += 3) {
                AddTriangle(source_.indices[at], source_.indices[at + 1], source_.indices[at + 2]);
            }
            // A part is added even when all its triangles collapsed, so that part numbers still
            // match the source's.
            mesh_->parts.push_back({start, static_cast<std::uint32_t>(mesh_->indices.size()) - start});
        }
        mesh_->Tighten();
        return mesh_;
    }

private:
    using Look = std::tuple<const Cluster*, std::array<int, 6>, float, float>;

    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        // With two corners in one cluster the triangle has shrunk to a line or a point.
        if (clusterOf_[a] == clusterOf_[b] || clusterOf_[b] == clusterOf_[c] || clusterOf_[c] == clusterOf_[a])
            return;
        for (const std::uint32_t corner : {a, b, c})
            mesh_->indices.push_back(Place(corner));
    }

    std::uint32_t Place(std::uint32_t index) {
        MeshVertex vertex = source_.vertices[index];
        const Cluster& cluster = *clusterOf_[index];
        const glm::ivec3 color = glm::ivec3{vertex.color} / kColorStep;
        const glm::ivec3 normal{glm::round(vertex.normal * kNormalSteps)};
        // Texture coordinates must match exactly, so seams survive, as do hard edges and colour
        // borders.
        const Look look{&cluster, {color.r, color.g, color.b, normal.x, normal.y, normal.z}, vertex.uv.x, vertex.uv.y};
        const auto [placed, isNew] = placed_.try_emplace(look, mesh_->vertices.size());
        if (isNew) {
            // All looks of a cluster get the same averaged position, so no gap opens between them.
            // The average is final because the constructor has already counted every vertex.
            vertex.position = cluster.sum / static_cast<float>(cluster.count);
            // Joints and weights also come from one vertex for the whole cluster, so its copies
            // move together when skinned.
            vertex.joints = cluster.first->joints;
            vertex.weights = cluster.first->weights;
            mesh_->vertices.push_back(vertex);
        }
        return placed->second;
    }

    const Mesh& source_;
    std::map<std::tuple<float, float, float, int>, Cluster> clusters_;
    std::vector<const Cluster*> clusterOf_;
    std::map<Look, std::uint32_t> placed_;
    std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
};

} // namespace

const Mesh& MeshForTolerance(const Mesh& mesh, float tolerance) {
    if (mesh.indices.size() / 3 <= kFewTriangles)
        return mesh;
    // Goes from coarse to fine and stops at the first cell size within the tolerance: 0.07 skips
    // 0.13 and takes 0.06. Below 0.025 no level fits and the mesh itself is returned.
    for (std::size_t level = kCellSizes.size(); level-- > 0;) {
        if (kCellSizes[level] > tolerance)
            continue;
        std::shared_ptr<const Mesh>& simplified = mesh.simplified[level];
        if (!simplified)
            simplified = Simplifier{mesh, kCellSizes[level]}.Run();
        return *simplified;
    }
    return mesh;
}

} // namespace corvane
