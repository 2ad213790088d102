/*
 * Drains a fill image from full to empty over the revive time, one step each frame; starting it
 * again replaces a countdown that is still running.
 */
#include "battle_scene/hud/respon_ui.h"

#include "battle/character/status.h"
#include "engine/core/clock.h"
#include "engine/ui/image.h"

namespace corvane::inline Tavo {

REGISTER_COMPONENT(ResponUI);

void ResponUI::OnCreate() {
    UIBase::OnCreate();
    Bind(fill_, "Image");
    rect().SetProperty("seconds", StatusSystem::ReviveTime);
}

void ResponUI::StartTimer() {
    // Left running, an older countdown would write the same fill in turn with the new one.
    iTimer.Stop();
    iTimer = StartRoutine(CountDown());
}

Routine ResponUI::CountDown() {
    for (float time = StatusSystem::ReviveTime; time > 0; time -= Time::delta()) {
        fill_->SetFillAmount(time / StatusSystem::ReviveTime);
        co_await NextFrame();
    }
    fill_->SetFillAmount(0);
}

} // namespace corvane::inline Tavo
