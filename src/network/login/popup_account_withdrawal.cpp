/*
 * Sends the withdrawal request at the press of a button and acts only on the server's answer: any
 * result but 0 logs the player out, and 0 leaves the session as it is.
 */
#include "network/login/popup_account_withdrawal.h"

#include "network/login/log_out.h"
#include "network/send.h"

namespace corvane {

REGISTER_COMPONENT(Popup_Account_withdrawal);

void Popup_Account_withdrawal::OnCreate() {
    UIBase::OnCreate();
    BindClick("withdrawButton", &Popup_Account_withdrawal::Tuch_withdrawal);
    BindClick("cancelButton", &Popup_Account_withdrawal::Tuch_cansle);
}

void Popup_Account_withdrawal::Tuch_withdrawal() {
    SendToGameServer(QV_PLATFORM_WITHDRAW_REQ);
}

void Popup_Account_withdrawal::Platform_WithDraw_Ack(int result) {
    if (result != 0)
        LogOut();
}

} // namespace corvane
