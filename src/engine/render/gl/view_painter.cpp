#include "engine/render/gl/view_painter.h"

#include <algorithm>

namespace corvane::gl {
namespace {

/// The first-person layer has the nearest part of the depth buffer to itself, so no wall can cut into it.
constexpr float kFirstPersonDepth = 0.05f;
constexpr float kLeastFogLength = 0.01f;

ViewBlock BlockOf(const CameraView& view) {
    const Atmosphere& air = view.atmosphere;
    const float fogPerMetre = 1 / std::max(air.fogEnd - air.fogStart, kLeastFogLength);
    ViewBlock block{.eye = {view.eye, 1},
                    .toSun = {-view.sun.direction, view.pointLights.size()},
                    .sunColor = {view.sun.color, 1},
                    .ambientSky = air.ambientSky,
                    .ambientGround = air.ambientGround,
                    .fogColor = air.fogColor,
                    .fogRamp = {fogPerMetre, -air.fogStart * fogPerMetre, 0, 0}};
    for (std::size_t index = 0; index < view.pointLights.size(); ++index) {
        const PointLight& light = view.pointLights[index];
        block.pointPositions.at(index) = {light.position, 1 / (light.range * light.range)};
        block.pointColors.at(index) = {light.color, 1};
    }
    return block;
}

} // namespace

void ViewPainter::Draw(const CameraView& view, const ShadowMap& shadows) {
    if (view.background) {
        const glm::vec4 color = *view.background;
        glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    }
    glClear(view.background ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
    surfaces_.UploadQuads(view);

    const auto opaqueWorld = std::ranges::find(view.opaque, false, &DrawItem::firstPerson);
    const auto moving = std::find_if(opaqueWorld, view.opaque.end(),
                                     [](const DrawItem& item) { return item.kind != DrawKind::Scenery; });
    const auto blendedFirstPerson = std::ranges::find(view.blended, true, &DrawItem::firstPerson);
    DrawLayer(view, shadows, {view.opaque.begin(), opaqueWorld}, true);
    DrawLayer(view, shadows, {opaqueWorld, moving}, false);
    if (!view.background) {
        if (!sky_)
            sky_.emplace();
        // Pinned to the very back, the sky never shows in front of distant scenery, nor of what is drawn after it.
        glDepthRangef(1, 1);
        sky_->Draw(view);
    }
    if (moving != view.opaque.end())
        HandOver();
    DrawLayer(view, shadows, {moving, view.opaque.end()}, false);
    DrawLayer(view, shadows, {view.blended.begin(), blendedFirstPerson}, false);
    DrawLayer(view, shadows, {blendedFirstPerson, view.blended.end()}, true);
    glDepthRangef(0, 1);
}

void ViewPainter::HandOver() {
    if (!isSoftware_)
        isSoftware_ = IsSoftware();
    // A rasteriser on the processor fills only what it has been handed, on threads of its own, while this thread
    // goes on with the figures. A tiling chip would store the whole picture and load it again, so it waits.
    if (*isSoftware_)
        glFlush();
}

void ViewPainter::DrawLayer(const CameraView& view, const ShadowMap& shadows, std::span<const DrawItem> items,
                            bool firstPerson) {
    if (items.empty())
        return;
    ViewBlock block = BlockOf(view);
    block.worldToClip = firstPerson ? view.firstPersonToClip : view.worldToClip;
    if (view.sun.shadows.kind != Shadows::None) {
        shadows.Describe(view.sun.shadows, block, firstPerson);
        BindTexture(Unit::Second, firstPerson ? shadows.firstPersonTexture() : shadows.texture());
    }
    glDepthRangef(firstPerson ? 0 : kFirstPersonDepth, firstPerson ? kFirstPersonDepth : 1);
    surfaces_.DrawColor(view, block, items);
}

} // namespace corvane::gl
