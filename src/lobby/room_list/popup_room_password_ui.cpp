/*
 * Takes a typed password and hands it to the room list, which then asks the server for entry. The
 * input's submit event and the OK button share one path, OnClick_OK. Cancelling or confirming an
 * empty input sets the player's room id back to 0, but after an empty input the popup stays open.
 */
#include "lobby/room_list/popup_room_password_ui.h"

#include "engine/ui/widgets.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/room_list/lobby_waiting_room_ui.h"

namespace corvane {
namespace {
constexpr TextId kNotPossible{1953};
constexpr TextId kPasswordIsMissing{1975};
} // namespace

REGISTER_COMPONENT(Popup_RoomPasswordUI);

void Popup_RoomPasswordUI::OnCreate() {
    UIBase::OnCreate();
    Bind(password, "password");
    password->submitted.Add(this, [this](const std::string&) { OnClick_OK(); });
    BindClick("okButton", &Popup_RoomPasswordUI::OnClick_OK);
    BindClick("cancelButton", &Popup_RoomPasswordUI::OnClick_Cancel);
}

void Popup_RoomPasswordUI::OnOpen(const UIArgs& args) {
    UIBase::OnOpen(args);
    password->Focus();
}

void Popup_RoomPasswordUI::OnClose() {
    password->SetText({});
    UIManager::CloseWaiting();
    UIBase::OnClose();
}

void Popup_RoomPasswordUI::OnClick_OK() {
    if (password->text().empty()) {
        UIManager::OpenTextUI(kNotPossible, kPasswordIsMissing);
        MyRoom().room_id = 0;
        return;
    }
    // Must come before OnClose, which empties the input.
    UIManager::GetUI<Lobby_WaitingRoomUI>()->RoomPrivateCheckOK(password->text());
    OnClose();
}

void Popup_RoomPasswordUI::OnClick_Cancel() {
    MyRoom().room_id = 0;
    OnClose();
}

} // namespace corvane
