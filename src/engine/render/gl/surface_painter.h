#pragma once

#include "engine/render/gl/counting.h"
#include "engine/render/gl/surface_shaders.h"
#include "engine/render/gl/upload_cache.h"

namespace corvane::gl {

/// Draws a view's items, changing only the state in which one differs from the last.
class SurfacePainter {
public:
    /// Once a frame, before anything is drawn; the shadows are those of the window's view.
    void Sweep(Shadows windowShadows) {
        cache_.Sweep();
        shaders_.Sweep(windowShadows);
    }
    void UploadQuads(const CameraView& view) { quads_.Set(view.quadVertices); }

    void DrawColor(const CameraView& view, const ViewBlock& block, std::span<const DrawItem> items);
    void DrawDepth(const CameraView& view, const glm::mat4& worldToClip, std::span<const DrawItem> items);

    /// Whether the sun lights the item, and so its shadows darken it.
    static bool IsLit(const DrawItem& item);

private:
    void Draw(const CameraView& view, const ViewBlock& block, std::span<const DrawItem> items, bool depthOnly);
    void UseMaterial(const SurfaceShaders::Variant& variant, const Material& material, unsigned features, float time);

    SurfaceShaders shaders_;
    UploadCache cache_;
    QuadGeometry quads_;
    SkinnedGeometry skinned_;
    /// The view whose skinned vertices `skinned_` holds.
    std::uint64_t skinnedBuild_ = 0;
    /// The facing triangles (`CameraView::facingIndices`) of the view `facingBuild_`.
    StreamedBuffer facing_;
    std::uint64_t facingBuild_ = 0;
    DrawCounter counter_;
};

} // namespace corvane::gl
