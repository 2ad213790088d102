#pragma once

#include "engine/core/component.h"

namespace corvane {
class Light;
}

namespace corvane::inline Tavo {

/// Fades an effect's light out, each time that the effect is shown.
class LightManage final : public Component {
private:
    void Created() override;
    void Enabled() override;
    void Update() override;

    Ref<Light> light_;
    float fullIntensity_ = 0;
};

} // namespace corvane::inline Tavo
