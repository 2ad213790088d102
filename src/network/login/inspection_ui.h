#pragma once

#include "foundation/screens/ui_base.h"

namespace corvane {

/// Tells the player that the service is closed for maintenance, and until when.
class InspectionUI final : public UIBase {
public:
    void OnCreate() override;
    /// Shows what the manager file says.
    void OnOpen(const UIArgs& args = {}) override;

    /// For a maintenance that the manager file does not know of.
    void EmergencyinspectionSetting();
    /// 1 is the picture of a planned maintenance and 2 that of an emergency; any other index shows neither.
    void OpenImage(int index);

private:
    void Update() override;

    Ref<Object> img1;
    Ref<Object> img2;
    Ref<Text> NoticeText;
    Ref<Text> InspectionTimeText;
};

} // namespace corvane
