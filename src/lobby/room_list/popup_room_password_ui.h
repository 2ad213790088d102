#pragma once

#include "foundation/screens/ui_base.h"

namespace corvane {

/// Asks for the password of the private room that is selected in the room list.
class Popup_RoomPasswordUI final : public UIBase {
public:
    void OnCreate() override;
    void OnOpen(const UIArgs& args = {}) override;
    void OnClose() override;
    void OnClick_OK();
    void OnClick_Cancel();

private:
    Ref<InputField> password;
};

} // namespace corvane
