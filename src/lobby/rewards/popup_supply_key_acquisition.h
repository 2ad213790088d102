#pragma once

#include "foundation/screens/ui_base.h"

namespace corvane {

/// Tells how many supply-box keys a battle has earned.
class Popup_SupplyKeyAcquisition final : public UIBase {
public:
    void OnCreate() override;
    void Init(int rewardKey);
    void OnClick_OK();

private:
    Ref<Text> itemName;
};

} // namespace corvane
