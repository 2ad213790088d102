/*
 * Shows a turning spinner and, for the Loading kind, a timer that ends the wait with a message.
 * OnOpen hides the previous text, clears the timer flag, then starts the spinner and, if needed,
 * the timer; both run as routines beside the rest of the game. OnClose clears the flag again, and
 * TimeOutAfter checks it once its wait is over.
 */
#include "foundation/popups/popup_loading_ui.h"

#include "engine/core/clock.h"
#include "engine/ui/widgets.h"
#include "foundation/screens/ui_manager.h"

namespace corvane {
namespace {

constexpr TextId kNoAnswer{2047};
/// Changing server takes a whole login.
constexpr float kServerChangeTimeOut = 30;
constexpr float kSpinnerDegreesPerSecond = 150;
constexpr float kFullTurn = 360;
const Vec2 kSpinnerPosition{0, -150};
const Vec2 kSpinnerPositionAtLogin{0, -300};

} // namespace

REGISTER_COMPONENT(Popup_LoadingUI);

void Popup_LoadingUI::OnCreate() {
    UIBase::OnCreate();
    Bind(LoadingImage, "LoadingImage");
    Bind(info, "info");
    Bind(textBG, "textBG");
}

void Popup_LoadingUI::OnOpen(const UIArgs& args) {
    UIBase::OnOpen(args);
    if (const Args* kind = args.As<Args>())
        kind_ = *kind;
    textBG->SetActive(false);
    info->SetText("");
    LoadingImage->rect().SetPosition(kind_ == LoadingType::Login ? kSpinnerPositionAtLogin : kSpinnerPosition);
    LoadingStart();

    isTimeOutArmed_ = false;
    if (kind_ != LoadingType::Network && kind_ != LoadingType::Login)
        ArmTimeOut();
    // It would cover the button that the player has to press.
    if (UIManager::IsOpen(eUItype::TextUI))
        OnClose();
}

void Popup_LoadingUI::OnClose() {
    UIBase::OnClose(); // Hiding also ends the time-out's routine.
    info->SetText("");
    isTimeOutArmed_ = false;
}

void Popup_LoadingUI::SetText(TextId line) {
    textBG->SetActive(true);
    info->SetText(GetLanguageText(line));
}

void Popup_LoadingUI::TimeClose() {
    if (timeOut_)
        UIManager::OpenTextUI(texts::kNotice, kNoAnswer);
    OnClose();
}

void Popup_LoadingUI::LoadingStart() {
    // Opening again without a close would otherwise leave two routines adding to the same angle,
    // and the spinner would turn twice as fast.
    spinner_.Stop();
    spinner_ = StartRoutine(TurnSpinner());
}

Routine Popup_LoadingUI::TurnSpinner() {
    for (;;) {
        // Wrapping keeps the angle within one turn however long the wait: at 359 degrees, a frame
        // of 0.02 seconds adds 3, which gives 2.
        spinnerAngle_ = Repeat(spinnerAngle_ + kSpinnerDegreesPerSecond * Time::delta(), kFullTurn);
        LoadingImage->object().SetLocalEulerAngles({0, 0, -spinnerAngle_});
        co_await NextFrame();
    }
}

void Popup_LoadingUI::ArmTimeOut() {
    if (UIManager::IsOpen(eUItype::ServerSelectUI) || UIManager::IsOpen(eUItype::ChannelSelectUI))
        timeOutSeconds_ = kServerChangeTimeOut;
    isTimeOutArmed_ = true;
    timeOut_ = StartRoutine(TimeOutAfter(timeOutSeconds_));
}

Routine Popup_LoadingUI::TimeOutAfter(float seconds) {
    co_await Seconds(seconds);
    if (isTimeOutArmed_)
        TimeClose();
}

} // namespace corvane
