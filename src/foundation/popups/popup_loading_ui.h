#pragma once

#include "foundation/popups/popup_kinds.h"
#include "foundation/screens/ui_base.h"

namespace corvane {

/// Blocks the screens with a spinner while a request waits for its answer, and reports one that never comes.
class Popup_LoadingUI final : public UIBase {
public:
    /// Without it the popup keeps the kind that it last had.
    using Args = LoadingType;

    void OnCreate() override;
    void OnOpen(const UIArgs& args = {}) override;
    void OnClose() override;

    /// Shows a line of text above the spinner.
    void SetText(TextId line);
    /// Gives up waiting.
    void TimeClose();

private:
    static constexpr float kUsualTimeOut = 10;

    /// Starts turning the spinner, for as long as the popup shows.
    void LoadingStart();
    Routine TurnSpinner();
    void ArmTimeOut();
    Routine TimeOutAfter(float seconds);

    Ref<Image> LoadingImage;
    Ref<Text> info;
    Ref<Object> textBG;

    LoadingType kind_ = LoadingType::Loading;
    float timeOutSeconds_ = kUsualTimeOut;
    bool isTimeOutArmed_ = false;
    RoutineHandle timeOut_;
    RoutineHandle spinner_;
    float spinnerAngle_ = 0;
};

} // namespace corvane
