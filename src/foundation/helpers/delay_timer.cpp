/*
 * Collects the shown objects below its own on enabling, switches them off, and switches them on
 * again in the first update that brings the countdown to zero or less.
 */
#include "foundation/helpers/delay_timer.h"

#include "engine/core/clock.h"

namespace corvane {

REGISTER_COMPONENT(DelayTimer);

void DelayTimer::Enabled() {
    secondsLeft_ = fields()["delayTime"].AsFloat();
    object().ForEachInTree([this](Object& part) {
        if (&part != &object())
            heldBack_.push_back(part);
    });
    for (Object* part : heldBack_)
        part->SetActive(false);
}

void DelayTimer::Update() {
    secondsLeft_ -= Time::delta();
    if (secondsLeft_ > 0)
        return;
    // The exchange empties the member before anything is shown, so later updates have nothing left
    // to do.
    for (Object* part : std::exchange(heldBack_, {})) {
        if (part)
            part->SetActive(true);
    }
}

} // namespace corvane
