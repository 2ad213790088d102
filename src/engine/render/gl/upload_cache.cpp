/*
 * Copies meshes and textures to the graphics card when they are first asked for and returns the
 * same copy while the source lives. Entries are keyed by the source's address and pair the copy
 * with a weak pointer. Once that has expired, Get fills the entry again and Sweep erases it. Sweep
 * also takes over the texture limit that Upload works with.
 */
#include "engine/render/gl/upload_cache.h"

#include "engine/render/graphics_quality.h"

#include <algorithm>

namespace corvane::gl {
namespace {

/// The texture limit leaves pictures of this size alone; halving them saves nothing and ruins sprites.
constexpr int kSmallestLimitedSide = 32;
constexpr GLenum kMaxAnisotropyParameter = 0x84FE;
constexpr float kAnisotropy = 4;

bool HasAnisotropicFiltering() {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLuint index = 0; index < static_cast<GLuint>(count); ++index) {
        const std::string_view name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, index));
        if (name == "GL_EXT_texture_filter_anisotropic")
            return true;
    }
    return false;
}

} // namespace

const Geometry& UploadCache::Get(const Mesh& mesh) {
    auto& entry = meshes_[&mesh];
    // A new entry's pointer counts as expired, so one test covers both first use and a new object
    // at a dead one's address. The source must be owned by a shared_ptr, or it would be uploaded
    // at every call.
    if (entry.source.expired()) {
        entry.source = mesh.weak_from_this();
        entry.copy.SetVertices(mesh.vertices, GL_STATIC_DRAW);
        entry.copy.SetIndices(mesh.indices);
    }
    return entry.copy;
}

GLuint UploadCache::Get(const Texture& texture) {
    auto& entry = textures_[&texture];
    if (entry.source.expired()) {
        entry.source = texture.weak_from_this();
        // Upload writes to whichever texture is bound, so this must come first.
        BindTexture(Unit::First, entry.copy.id());
        Upload(texture);
    }
    return entry.copy.id();
}

void UploadCache::Upload(const Texture& texture) const {
    Bitmap bitmap = texture.MakePixels().value_or(Bitmap{1, 1, {255, 255, 255, 255}});
    const int halvings = texture.isSurface() ? textureLimit_ : 0;
    // With a limit of 2, a 128 by 64 picture is halved once, to 64 by 32, and then stops because
    // its shorter side has reached 32.
    for (int step = 0; step < halvings && std::min(bitmap.width, bitmap.height) > kSmallestLimitedSide; ++step) {
        bitmap = bitmap.Halved();
    }
    for (GLint level = 0;; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.pixels.data());
        if (bitmap.width == 1 && bitmap.height == 1)
            break;
        bitmap = bitmap.Halved();
    }

    const bool software = IsSoftware();
    SetSampling(software ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR,
                texture.isSurface() ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (!software && HasAnisotropicFiltering())
        glTexParameterf(GL_TEXTURE_2D, kMaxAnisotropyParameter, kAnisotropy);
}

void UploadCache::Sweep() {
    const int limit = std::clamp(GraphicsQuality::current().textureLimit, 0, GraphicsQuality::kMaxTextureLimit);
    if (std::exchange(textureLimit_, limit) != limit)
        textures_.clear();
    const auto gone = [](const auto& item) { return item.second.source.expired(); };
    std::erase_if(meshes_, gone);
    std::erase_if(textures_, gone);
}

} // namespace corvane::gl
