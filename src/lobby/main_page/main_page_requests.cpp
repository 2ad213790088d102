// What the main page asks of the game server.

#include "battle_scene/tutorial/tutorial.h"
#include "community/clan/lobby_clan_ui.h"
#include "community/friends/lobby_friends_ui.h"
#include "foundation/records/user_info.h"
#include "foundation/scenes/load_scene_manager.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/equipment_repair.h"
#include "lobby/main_page/lobby_main_ui.h"
#include "lobby/room_list/popup_create_room_ui.h"
#include "lobby/top_bar/lobby_top_ui.h"
#include "network/send.h"

namespace corvane {
namespace {

constexpr std::uint8_t kTutorialPlayers = 2;

// These follow the values of phase from 0 up, so a step inserted here shifts those after it.
enum TutorialPhase { kAskForRoomList, kCreateRoom, kStartGame };

// Grades of zero and below count as no clan, and then neither clan request goes out.
bool IsClanMember() {
    return static_cast<int>(MyAccount().clan_in_grade) > 0;
}

} // namespace

void Lobby_MainUI::GameServer_UserListChannel_Req() {
    SendToGameServer(QV_USERLISTINCHANNEL_REQ, MyAccount().my_channel, true);
}

void Lobby_MainUI::GameServer_EmblemState_Req() {
    SendToGameServer(QV_EMBLEM_STATE_REQ);
}

void Lobby_MainUI::FriendList_Req() {
    LobbyFriendsUI::FriendList_Req();
}

void Lobby_MainUI::ClanInfo_Req() {
    if (IsClanMember())
        LobbyClanUI::ClanInfo_REQ();
}

void Lobby_MainUI::ClanMemberList_Req() {
    if (IsClanMember())
        UIManager::GetUI<LobbyClanUI>()->Clan_ClanMember_List_Req();
}

void Lobby_MainUI::EndClientLoading_Req() {
    SendToGameServer(QV_ENDCLIENTLOADING_REQ, false);
}

void Lobby_MainUI::LeaveRoom_Req() {
    SendToGameServer(QV_LEAVEROOM_REQ);
}

// Worn-out weapons are removed before the list is sent, so the saved loadouts no longer name them.
// The tutorial and an account without loadouts send nothing.
void Lobby_MainUI::WeaponDurationCheck() {
    LobbyUserData& account = MyAccount();
    if (Tutorial::IsTutorial() || account.qv_ware.empty())
        return;
    RemoveWornOutWeapons(account);
    SendToGameServer(QV_SAVEWAREDATAINDB_REQ, Counted<std::int32_t>(account.qv_ware));
}

void Lobby_MainUI::EventPagePopup() {
    if (!Tutorial::IsTutorial())
        EventItem_Req();
}

void Lobby_MainUI::EventItem_Req() {
    SendToGameServer(QV_PLATFORM_DISCOUNT_ITEM_LIST_REQ);
}

void Lobby_MainUI::XMas_Attendance_REQ() {
    SendToGameServer(QV_PLATFORM_EVENT_ATTENDENCE_INFO_REQ);
}

void Lobby_MainUI::OnClick_MyProfileOn() {
    // The flag is set by the first click, so further clicks are ignored until it is cleared, and
    // requests do not pile up.
    if (std::exchange(myProfileOnCheck, true))
        return;
    LobbyFriendsUI::ProfileInfo_Req(MyAccount().nick);
}

void Lobby_MainUI::RequestProfile() {
    requestCheck = true;
    SendToGameServer(QV_CHARACTERINFOC_REQ, MyAccount().id);
}

void Lobby_MainUI::OnClick_GotoTutorialRractice() {
    // The step advances with each call, whether or not the server has answered: the first asks for
    // the room list, the second makes the room, the third starts the game, and later ones send
    // nothing. The counter belongs to the page, so a new page begins again at the first step.
    switch (phase++) {
    case kAskForRoomList: UIManager::GetUI<LobbyTopUI>()->OnClick_GotoWaitingRoom(); break;
    case kCreateRoom: TutorialRoomCreate(); break;
    case kStartGame: TutorialGameStart(); break;
    default: break;
    }
}

void Lobby_MainUI::TutorialRoomCreate() {
    RequestNewRoom({.room_type = static_cast<std::uint8_t>(EGameModeType::MODETYPE_TUTORIAL),
                    .room_name = std::string(kUnlistedRoomName),
                    .max_count = kTutorialPlayers});
}

void Lobby_MainUI::TutorialGameStart() {
    SendToGameServer(QV_GAMESTART_REQ);
    // Stays set until the main page next opens, where OnOpen clears it.
    LoadSceneManager::instance().tutorialCheck = true;
}

} // namespace corvane
