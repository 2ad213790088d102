#include "engine/render/decal.h"

#include "engine/core/clock.h"
#include "engine/render/view_builder.h"

namespace corvane {
namespace {

/// The mark floats above its surface, more so from afar, where the depth buffer is coarser.
constexpr float kLift = 0.003f;
constexpr float kLiftPerMetre = 0.0004f;
/// Under the smoke and sparks of the same hit.
constexpr int kQueue = -1;

} // namespace

REGISTER_COMPONENT(Decal);

void Decal::Attached() {
    SetMaterial(Material::SpriteFromField(fields()["material"]));
    if (material()->queue == 0)
        OwnMaterial().queue = kQueue;
    size_ = fields()["size"].AsVec2(size_);
    color_ = fields()["color"].AsColor(color_);
    lifetime_ = fields()["lifetime"].AsFloat(lifetime_);
    fade_ = fields()["fade"].AsFloat(fade_);
}

void Decal::Enabled() {
    Renderer::Enabled();
    shownAt_ = Time::now();
}

void Decal::Draw(ViewBuilder& view) {
    const float left = lifetime_ - static_cast<float>(Time::now() - shownAt_);
    if (lifetime_ > 0 && left <= 0)
        return;
    const float opacity = lifetime_ > 0 && left < fade_ ? left / fade_ : 1;
    const Mat4& matrix = object().worldMatrix();
    const Vec3 position = object().position();
    const float lift = kLift + kLiftPerMetre * glm::distance(position, view.eye());
    view.AddQuad({.center = position + Normalized(Vec3{matrix[2]}) * lift,
                  .toRight = Vec3{matrix[0]} * (-size_.x / 2),
                  .toTop = Vec3{matrix[1]} * (size_.y / 2),
                  .color = color_.WithAlpha(color_.a * opacity)});
}

} // namespace corvane
