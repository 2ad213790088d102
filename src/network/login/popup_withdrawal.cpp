#include "foundation/screens/ui_base.h"

namespace corvane {

/// Tells a buyer when a purchase can be withdrawn.
class Popup_Withdrawal final : public UIBase {
public:
    void OnCreate() override {
        UIBase::OnCreate();
        BindClick("okButton", &Popup_Withdrawal::OnClick_Confirm);
    }

    void OnClick_Confirm() { OnClose(); }
};

REGISTER_COMPONENT(Popup_Withdrawal);

} // namespace corvane
