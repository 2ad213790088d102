/*
 * Draws a ribbon behind a moving object that narrows and fades with age. LateUpdate drops expired
 * points and records new ones, oldest first; Draw joins each to the next, and the last to the
 * object itself.
 */
#include "engine/render/trail_renderer.h"

#include "engine/core/clock.h"
#include "engine/render/colors.h"
#include "engine/render/texture.h"
#include "engine/render/view_builder.h"

namespace corvane {
namespace {

constexpr std::size_t kMaxPoints = 128;
// EdgeAt divides by the time, so it must stay above zero.
constexpr float kShortestTime = 0.01f;

} // namespace

REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::Attached() {
    SetMaterial(Material::SpriteFromField(fields()["material"]));
    // A dot stretched along the ribbon would hide its head.
    if (material()->texture == Texture::SoftDot())
        OwnMaterial().texture = nullptr;
    time_ = std::max(fields()["time"].AsFloat(time_), kShortestTime);
    width_ = fields()["width"].AsFloat(width_);
    minDistance_ = fields()["minDistance"].AsFloat(minDistance_);
    color_ = fields()["color"].AsColor(color_);
    points_.reserve(kMaxPoints);
}

void TrailRenderer::Disabled() {
    Renderer::Disabled();
    Clear();
}

void TrailRenderer::LateUpdate() {
    // Comes before the distance check, so that the trail of a resting object still runs out.
    std::erase_if(points_, [&](const Point& point) { return Time::now() - point.time > time_; });
    const Vec3 position = object().position();
    if (!points_.empty() && glm::distance(points_.back().position, position) < minDistance_)
        return;
    if (points_.size() == kMaxPoints)
        points_.erase(points_.begin());
    points_.push_back({position, Time::now()});
}

// An index past the end stands for the object's present place, which keeps the ribbon attached
// between recorded points.
TrailRenderer::Point TrailRenderer::PointAt(std::size_t index) const {
    return index < points_.size() ? points_[index] : Point{object().position(), Time::now()};
}

// Neighbouring quads ask for the same index and get the same edge, so no gap opens at bends. With
// a time of 2, a point aged 0.5 has freshness 0.75; a width of 0.4 then puts each edge 0.15 from
// the middle.
std::array<MeshVertex, 2> TrailRenderer::EdgeAt(std::size_t index, Vec3 eye) const {
    const Point point = PointAt(index);
    const Vec3 along = PointAt(index + 1).position - PointAt(index > 0 ? index - 1 : 0).position;
    const float freshness = Clamp01(1 - static_cast<float>(Time::now() - point.time) / time_);
    const Vec3 across = Normalized(glm::cross(along, point.position - eye)) * (width_ * freshness / 2);
    const glm::u8vec4 color = ToBytes(ToVec4(color_.WithAlpha(color_.a * freshness)));
    return {MeshVertex{.position = point.position + across, .uv = {1 - freshness, 0}, .color = color},
            MeshVertex{.position = point.position - across, .uv = {1 - freshness, 1}, .color = color}};
}

void TrailRenderer::Draw(ViewBuilder& view) {
    for (std::size_t index = 0; index < points_.size(); ++index) {
        // A segment without length shows nothing, as when the object still stands on its newest
        // point.
        if (PointAt(index).position == PointAt(index + 1).position)
            continue;
        const auto older = EdgeAt(index, view.eye());
        const auto newer = EdgeAt(index + 1, view.eye());
        // The corners run around the quad's rim; swapping the last two would cross its sides.
        view.AddQuad({older[0], newer[0], newer[1], older[1]});
    }
}

} // namespace corvane
