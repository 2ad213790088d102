#pragma once

#include "engine/render/mesh.h"

#include <cstdint>

namespace corvane {

/// The live static meshes, merged by material and cut into cells, so that a map takes few draws and can still be
/// culled.
class StaticScenery {
public:
    struct Chunk {
        MeshPart part;

        const Material* material = nullptr;
        int layer = 0;
        bool castsShadows = true;
        Aabb bounds;
    };

    /// Merges again if anything about the static renderers has changed.
    void Refresh();

    /// In world space. Only to be used while there are chunks.
    const Mesh& mesh() const { return *mesh_; }
    const std::vector<Chunk>& chunks() const { return chunks_; }
    /// Changes with every merge.
    std::uint64_t version() const { return version_; }

private:
    void Merge();

    std::shared_ptr<Mesh> mesh_;
    std::vector<Chunk> chunks_;
    /// What was merged. Holding it keeps a new mesh or material from passing for an old one at the same address.
    std::vector<std::shared_ptr<const void>> sources_;
    std::uint64_t fingerprint_ = 0;
    std::uint64_t version_ = 0;
};

} // namespace corvane
