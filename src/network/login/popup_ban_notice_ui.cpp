/*
 * Shows the account and the reason handed to Show, and ends the game at its button. Show writes
 * through the references bound in OnCreate, so it has to come after that.
 */
#include "network/login/popup_ban_notice_ui.h"

#include "engine/ui/text.h"
#include "network/title/core.h"

namespace corvane {

REGISTER_COMPONENT(Popup_BanNoticeUI);

void Popup_BanNoticeUI::OnCreate() {
    UIBase::OnCreate();
    Bind(NickNameText, "NickNameText");
    Bind(ReasonText, "ReasonText");
    BindClick("quitButton", &Popup_BanNoticeUI::GameEnd_Btn);
}

void Popup_BanNoticeUI::Show(std::string_view account, std::string_view reason) {
    NickNameText->SetText(account);
    ReasonText->SetText(reason);
}

void Popup_BanNoticeUI::GameEnd_Btn() {
    Core::QuitGame();
}

} // namespace corvane
