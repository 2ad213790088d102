#pragma once

#include "foundation/screens/ui_base.h"

namespace corvane {

/// Tells a banned player why the login ends here.
class Popup_BanNoticeUI final : public UIBase {
public:
    void OnCreate() override;

    void Show(std::string_view account, std::string_view reason);
    void GameEnd_Btn();

private:
    Ref<Text> NickNameText;
    Ref<Text> ReasonText;
};

} // namespace corvane
