/*
 * Shows whom the captain is about to kick and passes an OK on to the room screen. Init must come
 * before either button is used, since both handlers reach the room through enterRoomUI.
 */
#include "lobby/room/popup_select_forced_exit_ui.h"

#include "engine/ui/text.h"
#include "lobby/room/lobby_enter_room_ui.h"

#include <fmt/format.h>

namespace corvane {

REGISTER_COMPONENT(Popup_SelectForcedExitUI);

void Popup_SelectForcedExitUI::OnCreate() {
    UIBase::OnCreate();
    Bind(userIDText, "userIDText");
    BindClick("okButton", &Popup_SelectForcedExitUI::OnClick_KickOK);
    BindClick("cancelButton", &Popup_SelectForcedExitUI::OnClick_Cancel);
}

void Popup_SelectForcedExitUI::Init(Lobby_EnterRoomUI& enterRoom, std::string_view userNick) {
    enterRoomUI = enterRoom;
    // The template gives the colour, so that no markup in a nickname can count.
    userIDText->SetText(fmt::format("\"{}\"", userNick));
}

void Popup_SelectForcedExitUI::OnClick_KickOK() {
    enterRoomUI->ForcedLeaveRoom_REQ();
    // Shares the clean-up of a refusal. It follows the request because it clears the room's picked
    // nickname.
    OnClick_Cancel();
}

void Popup_SelectForcedExitUI::OnClick_Cancel() {
    userIDText->SetText("");
    enterRoomUI->selectuser_nick.clear();
    OnClose();
}

} // namespace corvane
