/*
 * Remembers a child light's intensity on creation, restores it on each enabling and lowers it
 * towards zero every frame; without a light nothing happens.
 */
#include "battle/camera/light_manage.h"

#include "engine/core/clock.h"
#include "engine/render/light.h"

namespace corvane::inline Tavo {
namespace {

// An intensity of 2 is gone after 0.4 seconds.
constexpr float kFadePerSecond = 5;

} // namespace

REGISTER_COMPONENT(LightManage);

void LightManage::Created() {
    light_ = object().GetComponentInChildren<Light>();
    if (light_)
        fullIntensity_ = light_->intensity;
}

void LightManage::Enabled() {
    if (light_)
        light_->intensity = fullIntensity_;
}

void LightManage::Update() {
    if (light_)
        light_->intensity = MoveTowards(light_->intensity, 0, kFadePerSecond * Time::delta());
}

} // namespace corvane::inline Tavo
