#pragma once

#include "engine/core/component.h"

namespace corvane {

/// Answers a click with a short swell, and in the lobby with a sound. The kit puts one on every button and toggle.
/// Fields: `isAnim` (true), and `targetRect` to swell another object.
class ButtonAnimation final : public Component {
public:
    bool isAnim = true;

    void OnPointerClick();
    static void PlayButtonSound();

private:
    void Attached() override;
    void Created() override;
    void Enabled() override { SetScale(1); }
    Routine Animation();
    void SetScale(float scale);

    Ref<Object> target_;
    RoutineHandle animation_;
};

} // namespace corvane
