#pragma once

#include "engine/render/gl/geometry.h"
#include "engine/render/texture.h"

#include <unordered_map>

namespace corvane::gl {

/// The graphics card's copies of meshes and textures, made at first use and kept while their sources live.
class UploadCache {
public:
    const Geometry& Get(const Mesh& mesh);
    GLuint Get(const Texture& texture);

    /// Drops the copies of what has gone, and every texture when the texture limit has changed.
    void Sweep();

private:
    template <class Source, class Copy>
    struct Entry {
        std::weak_ptr<const Source> source;
        Copy copy;
    };

    void Upload(const Texture& texture) const;

    std::unordered_map<const Mesh*, Entry<Mesh, Geometry>> meshes_;
    std::unordered_map<const Texture*, Entry<Texture, TextureHandle>> textures_;
    int textureLimit_ = 0;
};

} // namespace corvane::gl
