/*
 * Draws a text as one quad that faces the camera, textured with its lettering. The lettering is
 * made at the first draw after the text changes, and its size is kept until SetText drops it;
 * colour, height and scale are read anew at each draw.
 */
#include "engine/render/text_mesh.h"

#include "engine/render/lettering.h"
#include "engine/render/view_builder.h"

namespace corvane {
namespace {

/// What shows through walls shows through smoke too.
constexpr int kQueueThroughWalls = 100;

} // namespace

REGISTER_COMPONENT(TextMesh);

void TextMesh::Attached() {
    text_ = fields()["text"].AsString();
    color_ = fields()["color"].AsColor(color_);
    height_ = fields()["height"].AsFloat(height_);
    const bool throughWalls = fields()["throughWalls"].AsBool();
    OwnMaterial() = {.shading = Shading::Unlit,
                     .blend = Blend::Alpha,
                     .fog = false,
                     .throughWalls = throughWalls,
                     .queue = throughWalls ? kQueueThroughWalls : 0};
}

void TextMesh::SetText(std::string_view text) {
    if (text == text_)
        return;
    text_ = text;
    // Makes the next Draw letter the new text; until then the material keeps the old texture.
    letteredSize_.reset();
}

void TextMesh::Draw(ViewBuilder& view) {
    if (text_.empty())
        return;
    if (!letteredSize_) {
        const Lettering lettering = Letter(text_);
        OwnMaterial().texture = lettering.texture;
        letteredSize_ = lettering.size;
    }
    // Halved because the quad reaches out from its centre: a size of 4 by 1 at height 0.25 and
    // scale 2 gives 1 by 0.25.
    const Vec2 half = *letteredSize_ * (height_ * std::abs(object().worldScale().y) / 2);
    view.AddQuad({.center = object().position(),
                  .toRight = view.right() * half.x,
                  .toTop = view.up() * half.y,
                  .color = color_});
}

} // namespace corvane
