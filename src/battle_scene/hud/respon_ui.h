#pragma once

#include "foundation/screens/ui_base.h"

namespace corvane::inline Tavo {

/// Counts down to the player's respawn. It stays until the HUD closes it.
class ResponUI final : public UIBase {
public:
    void OnCreate() override;
    void StartTimer();

private:
    Routine CountDown();

    Ref<Image> fill_;
    RoutineHandle iTimer;
};

} // namespace corvane::inline Tavo
