#pragma once

#include "foundation/popups/popup_kinds.h"
#include "foundation/screens/ui_base.h"

namespace corvane {

/// The one message box, with one button or two. UIManager::OpenTextUI opens it.
class TextUI final : public UIBase {
public:
    using ButtonCallback = corvane::ButtonCallback;
    /// The captions of the OK and the cancel button.
    using Labels = std::array<std::string, 2>;

    struct Args {
        std::string title;
        std::string text;
        ButtonCallback callback;
        /// Without them there is only an OK button.
        std::optional<Labels> labels;
    };

    void OnCreate() override;
    /// Without arguments the last texts stay, but not the callback.
    void OnOpen(const UIArgs& args = {}) override;
    void Onclick_OK() { Answer(true); }
    void Onclick_Cancel() { Answer(false); }
    /// The back key answers as the button that changes nothing: cancel where there is one, else the only button.
    void OnBackKey() { Answer(!twoButtons->active()); }

private:
    void Show(const Args& message);
    void Answer(bool isOK);

    Ref<Text> title;
    Ref<Text> text;
    Ref<Object> oneButton;
    Ref<Object> twoButtons;
    Ref<Text> okLabel;
    Ref<Text> cancelLabel;

    ButtonCallback callback_;
    int messageCount_ = 0;
};

} // namespace corvane
