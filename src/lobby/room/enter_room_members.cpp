/*
 * Keeps the member widgets of the room screen in step with the room's member list and the server's
 * notices. Widgets are pooled in slotObjs: one that is no longer needed is switched off and later
 * reused, and lookups by id see only the active ones. A widget has its own userdata beside the
 * record in MyRoom(), so a change of place or nick is written to both. Moves and team changes are
 * first requested from the server and applied only when its notice comes in.
 */
#include "community/friends/lobby_friends_ui.h"
#include "community/profile/popup_user_profile_ui.h"
#include "engine/ui/widgets.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/room/lobby_enter_room_ui.h"
#include "lobby/room/player_slot_data.h"
#include "lobby/room/popup_select_forced_exit_ui.h"
#include "lobby/room/slot_option.h"
#include "network/send.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr TextId kCannotDoThat{1953};
constexpr TextId kNobodyPicked{1954};
constexpr TextId kCannotKickOneself{1997};
/// How long the teams stand still after a clan's change, so that everybody sees them before the start.
constexpr float kTeamChangePause = 3;

} // namespace

// Inactive widgets are spares that stand for nobody, so they must not be found by id or nick.
std::vector<PlayerSlotData*> Lobby_EnterRoomUI::shownWidgets() const {
    std::vector<PlayerSlotData*> shown(slotObjs.begin(), slotObjs.end());
    std::erase_if(shown, [](const PlayerSlotData* widget) { return !widget->object().active(); });
    return shown;
}

PlayerSlotData* Lobby_EnterRoomUI::WidgetOf(std::uint16_t id) const {
    for (PlayerSlotData* widget : shownWidgets()) {
        if (widget->userdata.id == id)
            return widget;
    }
    return nullptr;
}

void Lobby_EnterRoomUI::UserData_Set() {
    for (const auto& [id, member] : MyRoom().room_userdata)
        AddUserData(member);
}

// Members whose position has no slot are skipped: with 16 slots, position 16 is already out of
// range.
void Lobby_EnterRoomUI::AddUserData(const QV_GAMEROOM_USERINFO& userInfo) {
    if (userInfo.pos >= slotOptions.size())
        return;
    // A member who arrives in the two frames before a renewal has a widget already.
    PlayerSlotData* widget = WidgetOf(userInfo.id);
    if (!widget) {
        // A clone is made only when no widget is spare, so the pool grows no larger than the most
        // members shown at one time.
        const auto spare = std::ranges::find_if(slotObjs, [](PlayerSlotData* old) { return !old->object().active(); });
        widget = spare != slotObjs.end()
                     ? *spare
                     : slotObjs.emplace_back(CloneCell<PlayerSlotData>(*playerSlotObj, slotOptions.front()->object()));
    }
    widget->object().SetActive(true);
    PlaceWidget(*widget, userInfo.pos);
    widget->Init(userInfo);
}

// The position must be a valid index into slotOptions; AddUserData and MoveMember check it before
// they call. The parent set here is also what ChangeSlot looks at to tell whether a slot is taken.
void Lobby_EnterRoomUI::PlaceWidget(PlayerSlotData& widget, std::uint8_t pos) {
    widget.userdata.pos = pos;
    widget.object().SetParent(&slotOptions[pos]->object());
}

void Lobby_EnterRoomUI::UserDataObj_Off(std::uint16_t targetID) {
    // A pick must not outlive its member. Clearing the id is enough, because OnClick_Kick_User
    // refuses an id of 0 even when a nick is left.
    if (amCaptain() && targetID == selectuser_id)
        selectuser_id = 0;
    if (PlayerSlotData* widget = WidgetOf(targetID)) {
        widget->AllDataReset();
        widget->object().SetActive(false);
    }
}

void Lobby_EnterRoomUI::UserData_Change(const QV_GAMEROOM_USERINFO& changeUser) {
    if (PlayerSlotData* widget = WidgetOf(changeUser.id))
        widget->Init(changeUser);
}

// The widgets remain in slotObjs as spares, from which UserData_Set can fill the room again.
void Lobby_EnterRoomUI::UserData_AllReset() {
    for (PlayerSlotData* widget : slotObjs) {
        widget->object().SetActive(false);
        widget->StateObjReset();
        if (!gameEndCheck)
            widget->InfoReset();
        widget->OnClick_ProfileButtonOff();
    }
}

// Raising the flag at the end tells DelayUserStateChange that the widgets have been filled again.
Routine Lobby_EnterRoomUI::DelayUserData_Set() {
    co_await NextFrame();
    co_await NextFrame();
    UserData_Set();
    renewalUserDataCheck = true;
}

Routine Lobby_EnterRoomUI::DelayUserStateChange() {
    co_await NextFrame();
    co_await NextFrame();
    while (!renewalUserDataCheck)
        co_await NextFrame();
    // The flag is used up here, so that the next state change waits for a renewal of its own.
    renewalUserDataCheck = false;
    for (PlayerSlotData* widget : slotObjs)
        widget->HideInGameMark();
}

// A notice about somebody without a record or a shown widget is ignored. The record is copied to
// the widget before BecomeCaptain, so that the widget works on current data.
void Lobby_EnterRoomUI::ChangeCaptain_Notice(std::uint16_t userId) {
    const QV_GAMEROOM_USERINFO* member = MyRoom().room_userdata.Find(userId);
    PlayerSlotData* widget = WidgetOf(userId);
    if (!member || !widget)
        return;
    widget->userdata = *member;
    widget->BecomeCaptain();
    if (userId == myId())
        RoomDataSet(false);
}

void Lobby_EnterRoomUI::Change_RoomUserNick(std::uint16_t targetID, const std::string& changeNick) {
    ChangeNickLabel(targetID, &QV_GAMEROOM_USERINFO::nickname, changeNick);
}

void Lobby_EnterRoomUI::Change_RoomUserNickColor(std::uint16_t targetID, const std::string& colorCode) {
    ChangeNickLabel(targetID, &QV_GAMEROOM_USERINFO::color_nickname, colorCode);
}

// The pointer to member lets nick and nick colour share one path. The record is changed even if no
// widget shows the member, and a widget filled later by UserData_Set then gets the new value.
void Lobby_EnterRoomUI::ChangeNickLabel(std::uint16_t id, std::string QV_GAMEROOM_USERINFO::*field,
                                        const std::string& value) {
    QV_GAMEROOM_USERINFO* member = MyRoom().room_userdata.Find(id);
    if (!member)
        return;
    member->*field = value;
    if (PlayerSlotData* widget = WidgetOf(id)) {
        widget->userdata = *member;
        widget->SetUserNick();
    }
}

void Lobby_EnterRoomUI::MyTitleOREmblemChange() {
    PlayerSlotData* mine = WidgetOf(myId());
    if (!mine)
        return;
    mine->userdata.emblem_id = MyAccount().current_emblem_define_id;
    mine->userdata.title_id = MyAccount().current_title_define_id;
    mine->SetEmblem();
    mine->SetTitleImage();
}

void Lobby_EnterRoomUI::UserData_ClanChange(std::string_view changeUserName, std::string_view clan_name) {
    for (PlayerSlotData* widget : shownWidgets()) {
        if (widget->userdata.nickname == changeUserName)
            widget->SetClanName(clan_name);
    }
}

void Lobby_EnterRoomUI::UserClan_Close(std::string_view nick) {
    for (PlayerSlotData* widget : shownWidgets()) {
        if (widget->userdata.nickname == nick)
            widget->DeleteClanName();
    }
}

void Lobby_EnterRoomUI::Recive_Select_Userinfo(const std::string& nick) {
    if (nick.empty()) {
        selectuser_id = 0;
        selectuser_nick.clear();
        return;
    }
    // The loop does not stop at the match, because the other widgets need their profile buttons
    // switched off: picking B after A has to clear A's.
    for (PlayerSlotData* widget : shownWidgets()) {
        const bool isPicked = widget->userdata.nickname == nick;
        widget->ProfileButtonSet(isPicked);
        if (isPicked) {
            selectuser_id = widget->userdata.id;
            selectuser_nick = nick;
        }
    }
}

void Lobby_EnterRoomUI::RequestProfile() {
    LobbyFriendsUI::ProfileInfo_Req(selectuser_nick);
}

void Lobby_EnterRoomUI::ProfileOn_ACK(const ProfileCard& card) {
    Popup_UserProfileUI::OpenEmpty().UserInfoSetting(card, selectuser_nick);
}

// An id of 0 means that nobody is picked. Nothing is sent from here; ForcedLeaveRoom_REQ does that
// with the id picked at that time.
void Lobby_EnterRoomUI::OnClick_Kick_User() {
    if (selectuser_nick.empty() || selectuser_id == 0)
        UIManager::OpenTextUI(kCannotDoThat, kNobodyPicked);
    else if (selectuser_id == myId())
        UIManager::OpenTextUI(kCannotDoThat, kCannotKickOneself);
    else
        UIManager::EnsureOpen<Popup_SelectForcedExitUI>()->Init(*this, selectuser_nick);
}

void Lobby_EnterRoomUI::ForcedLeaveRoom_REQ() {
    SendToGameServer(QV_FORCEDLEAVEROOM_REQ, selectuser_id);
}

// A slot that has a member's widget among its children is taken, and no request is made for it.
// The number must be a valid index into slotOptions.
void Lobby_EnterRoomUI::ChangeSlot(int num) {
    if (!slotOptions[num]->object().GetComponentInChildren<PlayerSlotData>())
        SendToGameServer(QV_USERLOCATION_REQ, U8(num));
}

void Lobby_EnterRoomUI::ChangeSlot_Notice(std::uint8_t pos, std::uint16_t id) {
    StartRoutine(DelayChangeSlot_Notice(pos, id));
}

Routine Lobby_EnterRoomUI::DelayChangeSlot_Notice(std::uint8_t pos, std::uint16_t id) {
    co_await NextFrame();
    MoveMember(id, pos);
}

// The record moves along with the widget; otherwise the next UserData_Set would put the member
// back in the old slot.
void Lobby_EnterRoomUI::MoveMember(std::uint16_t id, std::uint8_t pos) {
    if (pos >= slotOptions.size())
        return;
    if (QV_GAMEROOM_USERINFO* member = MyRoom().room_userdata.Find(id))
        member->pos = pos;
    if (PlayerSlotData* widget = WidgetOf(id))
        PlaceWidget(*widget, pos);
}

void Lobby_EnterRoomUI::OnClick_ClanTeamChange() {
    // The exchange returns the former value, so the first click goes on and later ones stop here
    // until EndTeamChange lowers the flag.
    if (std::exchange(teamChangeCheck, true))
        return;
    teamChangeButton->SetInteractable(false);
    StartRoutine(DelayTeamChange());
    LockStartButton();
}

// The request leaves at once; the routine ends a frame later.
Routine Lobby_EnterRoomUI::DelayTeamChange() {
    // ClanTeamChagne_Notice closes this waiting box when the server has answered.
    UIManager::OpenWaiting();
    SendToGameServer(QV_PLATFORM_CLAN_TEAMALL_CHANGE_REQ);
    co_await NextFrame();
}

// The members are moved and the waiting box is closed without delay; only the host's buttons stay
// locked for the pause.
void Lobby_EnterRoomUI::ClanTeamChagne_Notice(const OrderedMap<std::uint16_t, std::uint8_t>& info) {
    for (const auto& [id, pos] : info)
        MoveMember(id, pos);
    if (host)
        StartRoutine(TeamChangeButtonSet());
    UIManager::CloseWaiting();
}

Routine Lobby_EnterRoomUI::TeamChangeButtonSet() {
    co_await Seconds(kTeamChangePause);
    EndTeamChange();
}

// Releases what OnClick_ClanTeamChange has locked; leaving out the flag would make the enabled
// button ignore its clicks.
void Lobby_EnterRoomUI::EndTeamChange() {
    teamChangeCheck = false;
    teamChangeButton->SetInteractable(true);
    startButton->SetInteractable(true);
}

} // namespace corvane
