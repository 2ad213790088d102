/*
 * Repeats up to two effects on one image. `Update` starts a routine for each effect that is
 * switched on and has none running; the routine moves the image to a first target, then to a
 * second, and ends.
 */
#include "battle_scene/hud/ui_image.h"

#include "engine/core/clock.h"
#include "engine/ui/image.h"

namespace corvane::inline Tavo {
namespace {

Vec3 ChannelsOf(Color color) {
    return {color.r, color.g, color.b};
}

} // namespace

REGISTER_COMPONENT(UIImage);

void UIImage::Attached() {
    IsAlpha = fields()["IsAlpha"].AsBool();
    IsColor = fields()["IsColor"].AsBool();
    AlphaSpeed = fields()["AlphaSpeed"].AsFloat(AlphaSpeed);
    ColorSpeed = fields()["ColorSpeed"].AsFloat(ColorSpeed);
    Goal = fields()["Goal"].AsColor();
}

void UIImage::Started() {
    m_image = GetComponent<Image>();
    if (m_image)
        m_startColor = m_image->color();
}

void UIImage::Update() {
    if (m_image && IsAlpha && !m_alpha)
        m_alpha = StartRoutine(Pulse());
    if (m_image && IsColor && !m_color)
        m_color = StartRoutine(Blend());
}

Routine UIImage::Pulse() {
    // From full alpha at a speed of 1, a round lasts about two seconds: one down to 0 and one back
    // to 1.
    const std::array targets{0.0f, 1.0f};
    for (const float target : targets) {
        while (m_image->alpha() != target) {
            co_await NextFrame();
            m_image->SetAlpha(MoveTowards(m_image->alpha(), target, Time::delta() * AlphaSpeed));
        }
    }
}

Routine UIImage::Blend() {
    const std::array targets{ChannelsOf(Goal), ChannelsOf(m_startColor)};
    for (const Vec3& target : targets) {
        // The exact comparison relies on `MoveTowards` landing on the target; a speed of 0 would
        // never get there.
        while (ChannelsOf(m_image->color()) != target) {
            co_await NextFrame();
            const Vec3 next = MoveTowards(ChannelsOf(m_image->color()), target, Time::delta() * ColorSpeed);
            // The current alpha is read again here, so that a pulse running alongside keeps its
            // progress.
            m_image->SetColor({next.r, next.g, next.b, m_image->alpha()});
        }
    }
}

} // namespace corvane::inline Tavo
