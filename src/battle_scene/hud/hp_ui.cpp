/*
 * Shows hit points as a number and a bar. Other changes are written at once, but a hit starts two
 * routines, one for the blinking number and one that drains the bar by a point a frame. Both ways
 * go through SetBar, whose barPoints_ is what the bar shows now.
 */
#include "battle_scene/hud/hp_ui.h"

#include "battle_scene/hud/hud_style.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace corvane::inline Tavo {
namespace {

constexpr int kLowBelow = 50;
constexpr Color kLowColor{1, 0.5f, 0.5f, 1};

} // namespace

REGISTER_COMPONENT(HPUI);

void HPUI::Created() {
    Bind(Hp, "Hp");
    Bind(hpBar, "hpBar");
    Bind(hpColor, "hpColor");
    Attack(kFullBar, false);
}

void HPUI::Attack(int hp, bool attackCheck) {
    Hp->SetText(std::to_string(hp));
    hpColor->SetColor(hp < kLowBelow ? kLowColor : cGreen);
    if (attackCheck) {
        StartRoutine(Blink());
        StartRoutine(LowerBar(hp));
        return;
    }
    // At a low frame rate the fatal hit may still be draining the bar.
    StopAllRoutines();
    // Blink may have been stopped in its red half, so the colour is put back here.
    Hp->SetColor(cGreen);
    SetBar(hp);
}

void HPUI::SetBar(int hp) {
    barPoints_ = std::clamp(hp, 0, kFullBar);
    hpBar->SetFillAmount(static_cast<float>(barPoints_) / kFullBar);
}

Routine HPUI::Blink() {
    for (int blink = 0; blink < kHitBlinks; ++blink) {
        Hp->SetColor(kSignalRed);
        co_await Seconds(kHitBlinkSeconds);
        Hp->SetColor(cGreen);
        co_await Seconds(kHitBlinkSeconds);
    }
}

Routine HPUI::LowerBar(int hp) {
    // Hits in quick succession drain together; as all of them only lower barPoints_, the lowest
    // target wins.
    while (barPoints_ > std::max(hp, 0)) {
        SetBar(barPoints_ - 1);
        co_await NextFrame();
    }
}

} // namespace corvane::inline Tavo
