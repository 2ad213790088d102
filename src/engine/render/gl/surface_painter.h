#pragma once

#include "engine/render/gl/counting.h"
#include "engine/render/gl/surface_shaders.h"
#include "engine/render/gl/upload_cache.h"
#include "engine/render/gl/view_slots.h"

#include <array>

namespace corvane::gl {

/// Draws a view's items, changing only the state in which one differs from the last.
class SurfacePainter {
public:
    /// Once a frame, before anything is drawn; the shadows are those of the window's view.
    void Sweep(Shadows windowShadows) {
        cache_.Sweep();
        shaders_.Sweep(windowShadows);
        slots_.Sweep();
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
    /// What a view streams: its skinned vertices and its triangles that face the eye (`CameraView::facingIndices`).
    struct Streams {
        SkinnedGeometry skinned;
        StreamedBuffer facing;
    };
    /// One set for the window's view and one for a view that the interface shows in the same frame (`ViewSlots`).
    static constexpr std::size_t kStreams = 2;
    std::array<Streams, kStreams> streams_;
    ViewSlots<kStreams> slots_;
    DrawCounter counter_;
};

} // namespace corvane::gl
