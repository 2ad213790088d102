/*
 * Shows a turning spinner and a clock of minutes and seconds while a quick match is sought, and
 * gives the match up when closed. Init sets the spinner upright and restarts the counting routine,
 * which redraws the digits once a second, while Update turns the spinner. Cancelling goes through
 * OnClose, which tells the main page and the server, so closing the open popup in another way has
 * the same effect.
 */
#include "lobby/room_list/popup_quick_start_ui.h"

#include "engine/core/clock.h"
#include "engine/ui/widgets.h"
#include "foundation/records/user_info.h"
#include "lobby/main_page/lobby_main_ui.h"
#include "network/send.h"

namespace corvane {
namespace {
constexpr std::string_view kNumberImage = "NumberImage";
/// In degrees a second.
constexpr float imageRotSpeed = 150;
constexpr float kFullTurn = 360;
constexpr float kMirrored = 180;
constexpr int kSecondsPerMinute = 60;
} // namespace

REGISTER_COMPONENT(Popup_QuickStartUI);

void Popup_QuickStartUI::OnCreate() {
    UIBase::OnCreate();
    Bind(loadingRect, "loadingRect");
    Bind(timerImage, "timerImage");
    BindClick("cancelButton", &Popup_QuickStartUI::OnClick_Cancel);
}

void Popup_QuickStartUI::Init() {
    TurnSpinnerTo(0);
    // Ends an earlier count first, so that two routines don't write to the same digits.
    routine.Stop();
    routine = StartRoutine(Count());
}

void Popup_QuickStartUI::OnClose() {
    // All popups are closed together at times; a hidden one has no match to give up.
    if (!isOpen())
        return;
    if (Lobby_MainUI::Instance)
        Lobby_MainUI::Instance->QuickJoinCancel();
    MyRoom().isquick_match = false;
    SendToGameServer(QV_LEAVEROOM_REQ);
    UIBase::OnClose();
}

void Popup_QuickStartUI::Update() {
    const float angle = rotationZ + Time::delta() * imageRotSpeed;
    TurnSpinnerTo(angle > kFullTurn ? 0 : angle);
}

void Popup_QuickStartUI::TurnSpinnerTo(float degrees) {
    rotationZ = degrees;
    loadingRect->SetLocalEulerAngles({0, kMirrored, rotationZ});
}

Routine Popup_QuickStartUI::Count() {
    for (int seconds = 0;; ++seconds) {
        ShowTime(seconds);
        co_await Seconds(1);
    }
}

void Popup_QuickStartUI::ShowTime(int seconds) {
    const int minutes = seconds / kSecondsPerMinute;
    // At 754 seconds minutes is 12 and the digits are 4, 3, 2, 1, shown as 12 and 34.
    const int digits[] = {seconds % 10, seconds % kSecondsPerMinute / 10, minutes % 10, minutes / 10 % 10};
    for (std::size_t i = 0; i < timerImage.size(); ++i)
        timerImage[i]->SetSprite(GetImage(digits[i], kNumberImage));
}

} // namespace corvane
