/*
 * Shows the kick notice, closing the waiting screen as it opens, and takes back the room's
 * isKicked flag on OK.
 */
#include "lobby/room/popup_forced_exit_message_ui.h"

#include "foundation/screens/ui_manager.h"
#include "lobby/room/lobby_enter_room_ui.h"

namespace corvane {

REGISTER_COMPONENT(Popup_ForcedExitMessageUI);

void Popup_ForcedExitMessageUI::OnCreate() {
    UIBase::OnCreate();
    BindClick("okButton", &Popup_ForcedExitMessageUI::OnClick_OK);
}

void Popup_ForcedExitMessageUI::OnOpen(const UIArgs& args) {
    UIBase::OnOpen(args);
    UIManager::CloseWaiting();
}

void Popup_ForcedExitMessageUI::OnClick_OK() {
    // The room screen may not exist, and then there is no flag to clear.
    if (auto* room = UIManager::FindUI<Lobby_EnterRoomUI>())
        room->isKicked = false;
    OnClose();
}

} // namespace corvane
