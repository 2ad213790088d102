/*
 * Merges the triangles of the live static renderers into one world-space mesh, cut into chunks by
 * material, layer, shadow casting and cell. Refresh hashes what the renderers show and calls Merge
 * only when the hash differs from the last. Merge feeds each renderer to a Sorter, which gathers
 * triangles into piles, then lays the piles end to end, each becoming one chunk's range of
 * indices.
 */
#include "engine/render/static_scenery.h"

#include "engine/render/mesh_renderer.h"

#include <glm/gtc/type_ptr.hpp>

#include <bit>
#include <map>
#include <unordered_map>

namespace corvane {
namespace {

constexpr float kCellSize = 32;
/// Cells beyond this many from the origin are joined; out there lies only a thin backdrop.
constexpr float kFarthestCell = 2;

/// The triangles of one chunk, while they are being gathered.
struct Pile {
    StaticScenery::Chunk chunk;
    std::vector<MeshVertex> vertices;
    // Counted from the pile's own first vertex until Merge shifts them.
    std::vector<std::uint32_t> indices;
    /// Where the vertices of the renderer being read have gone.
    std::unordered_map<std::uint32_t, std::uint32_t> placed;
    const MeshRenderer* placedFor = nullptr;
};

/// Sorts triangles into piles, which keep the order in which they were first needed.
class Sorter {
public:
    // The renderer must have a mesh. All its vertices are moved into the world first, as several
    // triangles may share one.
    void Add(const MeshRenderer& renderer) {
        const Mesh& mesh = *renderer.mesh();
        const Mat4& matrix = renderer.object().worldMatrix();
        // The inverse transpose keeps normals upright on unevenly scaled surfaces: under a scale
        // of (2, 1, 1), the normal (1, 1, 0) turns to (0.5, 1, 0) before it is normalised.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3{matrix}));
        // A negative determinant turns triangles inside out; swapping two corners below restores
        // their winding.
        const bool mirrored = glm::determinant(glm::mat3{matrix}) < 0;
        placedVertices_ = mesh.vertices;
        for (MeshVertex& vertex : placedVertices_) {
            vertex.position = matrix * Vec4{vertex.position, 1};
            vertex.normal = Normalized(normalMatrix * vertex.normal);
        }
        for (std::size_t part = 0; part < mesh.parts.size(); ++part) {
            const Material* material = renderer.MaterialOfPart(part);
            const auto [first, count] = mesh.parts[part];
            // A part without a material adds nothing.
            for (std::uint32_t at = first; material && at < first + count; at += 3) {
                std::array corners{mesh.indices[at], mesh.indices[at + 1], mesh.indices[at + 2]};
                if (mirrored)
                    std::swap(corners[1], corners[2]);
                AddTriangle(renderer, *material, corners);
            }
        }
    }

    const std::vector<Pile>& piles() const { return piles_; }

private:
    using Key = std::tuple<const Material*, int, bool, int, int>;

    void AddTriangle(const MeshRenderer& renderer, const Material& material, std::array<std::uint32_t, 3> corners) {
        Vec3 center{0};
        for (const std::uint32_t corner : corners)
            center += placedVertices_[corner].position / 3.0f;
        // A centre that is not finite has no cell, and converting it to integers would be
        // undefined.
        if (!IsFinite(center))
            return;
        // The cell indices run from -3 to 2: a centre at x = 40 falls into cell 1, one at 100 is
        // held at 2 and one at -100 at -3. Height is left out of the key, so a cell is a whole
        // column.
        const glm::ivec3 cell{glm::clamp(glm::floor(center / kCellSize), -kFarthestCell - 1, kFarthestCell)};
        const int layer = renderer.object().layer();
        const auto [known, isNew] =
            pileByKey_.try_emplace({&material, layer, renderer.castsShadows(), cell.x, cell.z}, piles_.size());
        if (isNew)
            piles_.push_back({{.material = &material, .layer = layer, .castsShadows = renderer.castsShadows()}});

        Pile& pile = piles_[known->second];
        // Corner numbers mean something only within one renderer's mesh, so the map starts afresh
        // when another renderer reaches this pile.
        if (std::exchange(pile.placedFor, &renderer) != &renderer)
            pile.placed.clear();
        // Corners shared within a pile are stored once: triangles 0, 1, 2 and 0, 2, 3 take four
        // vertices and six indices.
        for (const std::uint32_t corner : corners) {
            const auto [place, isUnplaced] = pile.placed.try_emplace(corner, pile.vertices.size());
            if (isUnplaced)
                pile.vertices.push_back(placedVertices_[corner]);
            pile.indices.push_back(place->second);
            pile.chunk.bounds.Add(placedVertices_[corner].position);
        }
    }

    std::vector<MeshVertex> placedVertices_;
    std::vector<Pile> piles_;
    std::map<Key, std::size_t> pileByKey_;
};

template <class Visitor>
void ForEachStatic(Visitor&& visit) {
    for (const Renderer* renderer : Renderer::live()) {
        if (const MeshRenderer* still = renderer->asStatic())
            visit(*still);
    }
}

// Depends on the order of the live renderers too. Meshes and materials count by address, not by
// content. Without static renderers it is 0, the value `fingerprint_` starts with, so nothing is
// merged then.
std::uint64_t Fingerprint() {
    constexpr std::uint64_t kOddMultiplier = 0x9E3779B97F4A7C15;
    std::uint64_t hash = 0;
    // The added one lets even a zero value change a hash of zero.
    const auto mix = [&](std::uint64_t value) { hash = std::rotl((hash ^ value) * kOddMultiplier, 29) + 1; };
    ForEachStatic([&](const MeshRenderer& renderer) {
        mix(reinterpret_cast<std::uintptr_t>(renderer.mesh().get()));
        mix(renderer.object().layer() * 2 + renderer.castsShadows());
        for (const auto& material : renderer.materials())
            mix(reinterpret_cast<std::uintptr_t>(material.get()));
        for (const float number :
             std::span(glm::value_ptr(renderer.object().worldMatrix()), sizeof(Mat4) / sizeof(float))) {
            mix(std::bit_cast<std::uint32_t>(number));
        }
    });
    return hash;
}

} // namespace

void StaticScenery::Refresh() {
    const std::uint64_t fingerprint = Fingerprint();
    if (std::exchange(fingerprint_, fingerprint) != fingerprint)
        Merge();
}

void StaticScenery::Merge() {
    Sorter sorter;
    sources_.clear();
    ForEachStatic([&](const MeshRenderer& renderer) {
        sorter.Add(renderer);
        sources_.push_back(renderer.mesh());
        sources_.insert(sources_.end(), renderer.materials().begin(), renderer.materials().end());
    });

    ++version_;
    chunks_.clear();
    mesh_ = std::make_shared<Mesh>();
    for (const Pile& pile : sorter.piles()) {
        const auto firstVertex = static_cast<std::uint32_t>(mesh_->vertices.size());
        // The range must be taken before the pile's indices are appended. After a pile of 300
        // vertices and 900 indices, the next chunk starts at index 900 and its index 5 becomes
        // 305.
        chunks_.emplace_back(pile.chunk).part = {static_cast<std::uint32_t>(mesh_->indices.size()),
                                                 static_cast<std::uint32_t>(pile.indices.size())};
        mesh_->vertices.insert(mesh_->vertices.end(), pile.vertices.begin(), pile.vertices.end());
        for (const std::uint32_t index : pile.indices)
            mesh_->indices.push_back(firstVertex + index);
    }
    mesh_->Tighten();
}

} // namespace corvane
