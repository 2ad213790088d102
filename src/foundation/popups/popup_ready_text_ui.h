#pragma once

#include "foundation/screens/ui_base.h"

#include <array>

namespace corvane {

/// Asks before a patch is downloaded; declining quits the game.
class Popup_ReadyTextUI final : public UIBase {
public:
    struct Args {
        std::string title;
        std::string text;
        bool hasOneButton = false;
    };

    /// The player has agreed; the patcher above starts its download.
    static Event<>& downloadAccepted();

    void OnCreate() override;
    void OnOpen(const UIArgs& args = {}) override;
    void Onclick_OK();
    void Onclick_Cancel();

private:
    Ref<Text> Title;
    Ref<Text> text;
    /// The one-button set, then the two-button set.
    std::array<Ref<Object>, 2> ButtonType;
};

} // namespace corvane
