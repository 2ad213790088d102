/*
 * Runs an invitation popup against a countdown. MessageSetting stores the room, its password and
 * the seconds left and fills the widgets; Update counts down and closes the popup at zero.
 * Accepting hands the room to the waiting room screen, notes it on the main page and asks for the
 * room list.
 */
#include "lobby/room/popup_invite_message_ui.h"

#include "engine/core/clock.h"
#include "engine/ui/widgets.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/texts/ui_util.h"
#include "lobby/main_page/lobby_main_ui.h"
#include "lobby/room/room_rules.h"
#include "lobby/room_list/lobby_waiting_room_ui.h"
#include "network/send.h"

namespace corvane {
namespace {

constexpr TextId kInvitesYou{1967};
constexpr TextId kMayJoinLate{1942};
constexpr TextId kMayNotJoinLate{1943};

} // namespace

REGISTER_COMPONENT(Popup_InviteMessageUI);

void Popup_InviteMessageUI::OnCreate() {
    UIBase::OnCreate();
    Bind(inviteIdText, "inviteIdText");
    Bind(inviteMessageText, "inviteMessageText");
    Bind(gameTypeText, "gameTypeText");
    Bind(conditionText, "conditionText");
    Bind(mapTypeText, "mapTypeText");
    Bind(intrudeText, "intrudeText");
    Bind(mapImage, "mapImage");
    Bind(timeGauge, "timeGauge");
    BindClick("goButton", &Popup_InviteMessageUI::OnClick_GoRoom);
    BindClick("exitButton", &Popup_InviteMessageUI::OnClose);
}

void Popup_InviteMessageUI::MessageSetting(const LobbyTopUI::Invitation& invitation, float secondsLeft) {
    // With the room screen in front the invitation is ignored, and the fields keep their earlier
    // values.
    if (UIManager::frontLobbyUI() == eUItype::Lobby_EnterRoomUI)
        return;
    roomID = invitation.id;
    roomPassword = invitation.password;
    timeRemaining = secondsLeft;

    const auto mode = static_cast<EGameModeType>(invitation.gameType);
    const std::optional<std::string> mapName = RoomRules::MapName(static_cast<MAP_INDEX>(invitation.mapType));
    // A map without a name clears both picture and text, so nothing of a previous invitation
    // stays.
    mapImage->SetSprite(mapName ? GetImage(invitation.mapType, "MapImage") : nullptr);
    mapTypeText->SetText(mapName.value_or(""));
    inviteIdText->SetText(UIUtil::GetLanguageText(kInvitesYou, invitation.nickName));
    inviteMessageText->SetText(invitation.inviteMessage);
    gameTypeText->SetText(RoomRules::ModeName(mode));
    conditionText->SetText(RoomRules::ConditionText(mode, invitation.victoryCondition));
    intrudeText->SetText(GetLanguageText(invitation.intrude ? kMayJoinLate : kMayNotJoinLate));
    timeGauge->SetFillAmount(1);
}

void Popup_InviteMessageUI::Update() {
    // The full gauge is timeMax, whatever time the popup started with: 2 seconds left fill 0.4 of
    // it. The last subtraction can go below zero, which the clamp draws as empty before the popup
    // closes in that same call.
    timeGauge->SetFillAmount(Clamp01(timeRemaining / timeMax));
    if (timeRemaining > 0)
        timeRemaining -= Time::delta();
    else
        OnClose();
}

void Popup_InviteMessageUI::OnClick_GoRoom() {
    UIManager::GetUI<Lobby_WaitingRoomUI>()->InviteGoRoomInfo(roomID, roomPassword);
    UIManager::OpenWaiting();
    auto* mainPage = UIManager::GetUI<Lobby_MainUI>();
    // Flag and number are set before the request goes out, so they are in place whenever the
    // answer comes.
    mainPage->inviteGoRoom = true;
    mainPage->inviteRoomID = roomID;
    // The answer's handler finds the invitation and enters the room.
    SendToGameServer(QV_ROOMLIST_REQ);
    OnClose();
}

} // namespace corvane
