#pragma once

#include "engine/core/component.h"

namespace corvane {

/// Hides everything below its object for the first `delayTime` seconds (a field) each time that it is enabled.
class DelayTimer final : public Component {
private:
    void Enabled() override;
    void Update() override;
    void Disabled() override { heldBack_.clear(); }

    std::vector<Ref<Object>> heldBack_;
    float secondsLeft_ = 0;
};

} // namespace corvane
