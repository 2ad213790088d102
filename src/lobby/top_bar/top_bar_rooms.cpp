// The top bar's ways into a room: the list, quick match and invitations.

#include "engine/core/clock.h"
#include "engine/ui/widgets.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/room/popup_invite_message_ui.h"
#include "lobby/room/room_rules.h"
#include "lobby/room_list/popup_quick_start_ui.h"
#include "lobby/top_bar/lobby_top_ui.h"
#include "network/send.h"

namespace corvane {
namespace {

// Title and body text of the refusal that OnClick_QuickJoin shows.
constexpr TextId kWeaponTitle{1765};
constexpr TextId kNoMainWeapon{1766};
// Taken from the popup, so that the gauge here and the time handed to that popup are measured
// against the same full length.
constexpr float timeMax = Popup_InviteMessageUI::timeMax;

} // namespace

void LobbyTopUI::OnClick_GotoWaitingRoom() {
    SendToGameServer(QV_ROOMLIST_REQ);
    UIManager::OpenWaiting();
}

void LobbyTopUI::OnClick_QuickJoin() {
    // Checked before the waiting popup opens, so a refusal sends nothing and leaves no popup to
    // close.
    if (!RoomRules::HasMainWeapon(MyAccount())) {
        UIManager::OpenTextUI(kWeaponTitle, kNoMainWeapon);
        return;
    }
    UIManager::OpenWaiting();
    SendToGameServer(QV_PLATFORM_QUICKMATCH_CHECK_REQ);
}

void LobbyTopUI::QuickJoin() {
    SendToGameServer(QV_SEARCHINSERVER_REQ);
    // Drops the entries of an earlier room before the search can lead into a new one.
    MyRoom().room_userdata.clear();
    MyRoom().isquick_match = true;
    UIManager::CloseWaiting();
    UIManager::EnsureOpen<Popup_QuickStartUI>()->Init();
}

void LobbyTopUI::InviteRoom_ACK(Invitation received) {
    invitation_ = std::move(received);
    // A running countdown is neither restarted nor doubled by a further invitation.
    if (inviteRoutine || UIManager::IsOpen(eUItype::Lobby_EnterRoomUI))
        return;
    inviteHostName->SetText(invitation_.nickName);
    inviteRoutine = StartRoutine(PopupMaintainTime());
}

// The share of time left: 1 at the start, 0.25 when a quarter remains.
float LobbyTopUI::CalculateSliderValue() const {
    return timeRemaining / timeMax;
}

Routine LobbyTopUI::PopupMaintainTime() {
    invitePopupUI->SetActive(true);
    // The counter is a member, not a local, because OnClick_InviteMessageView hands the rest of it
    // to the popup.
    for (timeRemaining = timeMax; timeRemaining > 0; timeRemaining -= Time::delta()) {
        inviteTimeGauge->SetFillAmount(CalculateSliderValue());
        co_await NextFrame();
    }
    invitePopupUI->SetActive(false);
}

void LobbyTopUI::OnClick_InviteMessageView() {
    if (UIManager::IsOpen(eUItype::Popup_InviteMessageUI))
        return;
    UIManager::OpenUI<Popup_InviteMessageUI>()->MessageSetting(invitation_, timeRemaining);
    // Stopping the routine skips its own last step, so the notice is hidden here. The reset must
    // follow MessageSetting, which needs the time still left.
    inviteRoutine.Stop();
    invitePopupUI->SetActive(false);
    timeRemaining = timeMax;
}

// Hiding the bar ends the countdown, which would leave its notice standing.
void LobbyTopUI::Disabled() {
    if (invitePopupUI)
        invitePopupUI->SetActive(false);
}

} // namespace corvane
