#pragma once

#include "engine/render/gl/shadow_map.h"
#include "engine/render/gl/sky_painter.h"

namespace corvane::gl {

/// Draws a whole view into the bound framebuffer, in the order that shades the fewest pixels.
class ViewPainter {
public:
    /// `shadows` must be up to date if the view's sun casts any.
    void Draw(const CameraView& view, const ShadowMap& shadows);

    SurfacePainter& surfaces() { return surfaces_; }

private:
    void DrawLayer(const CameraView& view, const ShadowMap& shadows, std::span<const DrawItem> items, bool firstPerson);
    /// Lets the rasteriser start on what has been drawn so far.
    void HandOver();

    SurfacePainter surfaces_;
    std::optional<SkyPainter> sky_;
    std::optional<bool> isSoftware_;
};

} // namespace corvane::gl
