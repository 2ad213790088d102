#pragma once

#include "foundation/screens/ui_base.h"

namespace corvane {

/// Asks whether to delete the account, has the server do it, and logs out.
class Popup_Account_withdrawal final : public UIBase {
public:
    void OnCreate() override;

    void Tuch_withdrawal();
    void Tuch_cansle() { OnClose(); }
    /// 0 is a refusal.
    void Platform_WithDraw_Ack(int result);
};

} // namespace corvane
