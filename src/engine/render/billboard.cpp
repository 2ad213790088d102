/*
 * Draws one quad that is turned anew for each view it is drawn into.
 */
#include "engine/render/billboard.h"

#include "engine/render/view_builder.h"

namespace corvane {

REGISTER_COMPONENT(Billboard);

void Billboard::Attached() {
    SetMaterial(Material::SpriteFromField(fields()["material"]));
    size = fields()["size"].AsVec2(size);
    color = fields()["color"].AsColor(color);
    isUpright_ = fields()["upright"].AsBool(isUpright_);
}

void Billboard::Draw(ViewBuilder& view) {
    const Vec3 position = object().position();
    // The quad is given by its centre and half extents: a size of 2 at scale 3 reaches 3 to either
    // side.
    const Vec2 half = size * Vec2{object().worldScale()} / 2.0f;
    // Upright, it turns about the vertical axis only: its right side is level and square to the
    // line from the eye.
    const Vec3 right = isUpright_ ? Normalized(glm::cross(kUp, position - view.eye())) : view.right();
    view.AddQuad({.center = position,
                  .toRight = right * half.x,
                  .toTop = (isUpright_ ? kUp : view.up()) * half.y,
                  .color = color});
}

} // namespace corvane
