#pragma once

#include "foundation/screens/ui_base.h"

#include <array>

namespace corvane {

/// Counts the time of a quick match's search, until the battle loads. To close it is to give the match up.
class Popup_QuickStartUI final : public UIBase {
public:
    void OnCreate() override;
    void OnClose() override;
    void Init();
    void OnClick_Cancel() { OnClose(); }

private:
    void Update() override;
    void TurnSpinnerTo(float degrees);
    void ShowTime(int seconds);
    Routine Count();

    Ref<Object> loadingRect;
    /// From the right: seconds, tens of seconds, minutes, tens of minutes.
    std::array<Ref<Image>, 4> timerImage;
    float rotationZ = 0;
    RoutineHandle routine;
};

} // namespace corvane
