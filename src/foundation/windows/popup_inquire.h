#pragma once

#include "foundation/screens/ui_base.h"

namespace corvane {

/// Sends the support team a problem report or a request for a refund. The template limits the inputs, so that any
/// inquiry fits into one message.
class Popup_Inquire final : public UIBase {
public:
    void OnCreate() override;
    void OnOpen(const UIArgs& args = {}) override;

    void OnClick_Btn();
    void OnChangeContents(bool showsReport);
    void OnClick_Info(bool OnOff);
    void OnClick_Send();

    /// Keeps Latin letters, digits, white space and the usual punctuation.
    static std::string CleanInput(std::string_view text);

private:
    enum Field { kDescription, kRefundReason, kDate, kAmount, kOrderNumber, kFieldCount };

    void Started() override;
    static void InputFieldCheck(InputField& field);
    const std::string& textOf(Field field) const;
    /// What to tell the player about the first field that is not filled in.
    std::optional<TextId> FindGap() const;
    void ServerPacketInquiry() const;

    Ref<Object> Obj_BugReport;
    Ref<Object> Obj_Refund;
    Ref<Object> Obj_List;
    Ref<Object> Obj_Info;
    Ref<Object> Btn_Info;
    Ref<Toggle> Bt_BugReport;
    Ref<Toggle> Bt_Refund;
    std::array<Ref<InputField>, kFieldCount> RefreshText;

    std::int32_t Incode = 0;
    std::string DeviceModel;
};

} // namespace corvane
