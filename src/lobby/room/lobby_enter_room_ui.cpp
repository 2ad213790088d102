/*
 * Opens, fills and closes the room screen. Opening shows the settings first and the members after
 * them, because the settings decide the buttons and the number of open slots; the end of a battle
 * goes the same way but draws the members later. The captain and the other members are set up
 * differently, and a practice room is laid over the normal setup and undone on closing. The room
 * itself lives in MyRoom(), shared with the message handlers, so closing has to clear that data as
 * well as the screen's own flags.
 */
#include "lobby/room/lobby_enter_room_ui.h"

#include "community/chat/chatting_system.h"
#include "engine/ui/widgets.h"
#include "foundation/helpers/util.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/widgets/dropdown_ex.h"
#include "items/inventory/inventory_ui.h"
#include "lobby/main_page/lobby_main_ui.h"
#include "lobby/room/game_room_mode.h"
#include "lobby/room/popup_invite_ui.h"
#include "lobby/room/room_rules.h"
#include "lobby/room/slot_option.h"
#include "lobby/room_list/lobby_waiting_room_ui.h"
#include "lobby/top_bar/lobby_top_ui.h"
#include "network/send.h"

namespace corvane {
namespace {

constexpr int kPracticeConditionItem = 1;

} // namespace

REGISTER_COMPONENT(Lobby_EnterRoomUI);

void Lobby_EnterRoomUI::OnCreate() {
    UIBase::OnCreate();
    Bind(slotOptions, "slotList");
    Bind(playerSlotObj, "playerSlotObj");
    Bind(startButton, "startButton");
    Bind(readyButton, "readyButton");
    Bind(readyCancelButton, "readyCancelButton");
    Bind(kickButton, "kickButton");
    Bind(commonActions, "commonActions");
    Bind(teamChangeButton, "teamChangeButton");
    Bind(PracticeModeObj, "PracticeModeObj");
    Bind(PracticeGameModeObj, "PracticeGameModeObj");
    BindClicks("slotList", &Lobby_EnterRoomUI::ChangeSlot);
    BindClick("startButton", &Lobby_EnterRoomUI::GameServer_GameStart_Req);
    BindClick("readyButton", &Lobby_EnterRoomUI::OnClick_Ready);
    // Both buttons lead to the same handler, which flips the ready state.
    BindClick("readyCancelButton", &Lobby_EnterRoomUI::OnClick_Ready);
    BindClick("kickButton", &Lobby_EnterRoomUI::OnClick_Kick_User);
    BindClick("inviteButton", &Lobby_EnterRoomUI::OnClick_Invite_Req);
    BindClick("roomInventoryButton", &Lobby_EnterRoomUI::OnClick_InventoryGo);
    BindClick("teamChangeButton", &Lobby_EnterRoomUI::OnClick_ClanTeamChange);
    BindSettings();
}

// Members are keyed by 16-bit ids in the room data, so the account's id is narrowed here, in one
// place.
std::uint16_t Lobby_EnterRoomUI::myId() {
    return static_cast<std::uint16_t>(MyAccount().id);
}

bool Lobby_EnterRoomUI::amCaptain() {
    return Util::IsCaptain(myId());
}

bool Lobby_EnterRoomUI::hasClanControls() {
    return Util::IsClanChannelType() && MyRoom().gameMode() != EGameModeType::MODETYPE_TRAINING;
}

void Lobby_EnterRoomUI::OnOpen(const UIArgs& args) {
    UIBase::OnOpen(args);
    const bool isClanChannel = hasClanControls();
    normalChannelPanel->SetActive(!isClanChannel);
    clanChannelPanel->SetActive(isClanChannel);
    teamChangeButton->object().SetActive(isClanChannel && amCaptain());
    if (auto* topBar = UIManager::FindUI<LobbyTopUI>())
        topBar->invitePopupUI->SetActive(false);
    // isKicked has to last through OnClose, where LeaveHistory reads it, so it is cleared only at
    // the next opening.
    isKicked = isReady = continuousPress = false;
    // A battle may have started with the invitation popup open.
    MyRoom().invite_button_click = false;

    // Made in the frames while the room fills, so that the map button and a member's card open them without a hitch.
    UIManager::PrepareUI(eUItype::Popup_SelectMapUI);
    UIManager::PrepareUI(eUItype::Popup_UserProfileUI);
    RoomDataSet(false);
    if (isClanChannel)
        ShowClanChoices();
    UserData_Set();
    // Reports once after a battle that loading has ended, and only when the player is among the
    // room's members. Clearing the flag keeps later openings from sending it again.
    if (MyRoom().success_played_game && MyRoom().room_userdata.contains(myId())) {
        SendToGameServer(QV_ENDCLIENTLOADING_REQ, false);
        MyRoom().success_played_game = false;
    }
    UIManager::CloseWaiting();
    // Comes after the normal setup, because it overrides the slots, the mission text and the
    // buttons made there. A practice room does not ask for the channel's users.
    if (practiceStart) {
        OpenPracticeRoom();
        return;
    }
    Lobby_MainUI::GameServer_UserListChannel_Req();
}

void Lobby_EnterRoomUI::OnLanguageChanged() {
    MapNameChange();
    ModeMissionTextSet();
}

void Lobby_EnterRoomUI::RoomDataSetting(bool gameEnd) {
    RoomDataSet(gameEnd);
    UserData_AllReset();
    // Cleared before the two routines start, since the members still have to be drawn again.
    renewalUserDataCheck = false;
    StartRoutine(DelayUserData_Set());
    StartRoutine(DelayUserStateChange());
}

void Lobby_EnterRoomUI::RoomDataSet(bool gameEnd) {
    ShowMode(MyRoom().gameMode());
    ModeMissionTextSet();
    host = amCaptain();
    ShowSettings(host);
    if (host)
        SetUpForCaptain();
    else
        SetUpForMember(gameEnd);
    // Must follow SetUpForMember, which may change max_user_count.
    OpenSlots(MyRoom().max_user_count);
    MapStateSetting(MyRoom().mapIndex());
    // Only the captain asks, so one request goes out however many members show the room.
    if (host && modeNum == EGameModeType::MODETYPE_EVENT)
        MapChange_REQ(MAP_INDEX::MAP_SNIPER_VALLEY);
}

void Lobby_EnterRoomUI::SetUpForCaptain() {
    ShowActions(Actions::Start);
    // Guards against a start in the first second after the settings appear or the battle ends.
    LockStartButtonBriefly();
    if (hasClanControls())
        teamChangeButton->object().SetActive(true);
}

void Lobby_EnterRoomUI::SetUpForMember(bool gameEnd) {
    // A reference to the selected entry itself, so the status written below is what
    // RefreshBattleState reads later.
    Room_Info& listed = UIManager::GetUI<Lobby_WaitingRoomUI>()->SelectRoomInfo;
    if (gameEnd) {
        listed.room_status = 0;
        gameEndCheck = MyRoom().isPlaying = MyRoom().isIntrudeCheck = false;
    } else {
        RefreshBattleState();
    }
    ShowActions(MyRoom().isIntrudeCheck ? Actions::Join : Actions::Ready);
    if (MyRoom().isIntrudeCheck)
        LockStartButtonBriefly();

    // Zero means that the list gave no size, and the room keeps its own.
    if (listed.maxuser_count != 0)
        MyRoom().max_user_count = listed.maxuser_count;
    // An invitation's size wins over the list's: with 8 listed and 10 from the invitation the room
    // gets 10. The exchange uses up the flag, so the next refresh follows the list again.
    if (Lobby_MainUI* mainPage = Lobby_MainUI::Instance; mainPage && std::exchange(mainPage->inviteGoRoom, false)) {
        mainPage->inviteRoomID = 0;
        MyRoom().max_user_count = std::exchange(mainPage->inviteMaxUser, 0);
    }
}

void Lobby_EnterRoomUI::OpenSlots(int count) {
    // Opens the first count slots and closes the rest: a count of 4 opens positions 0 to 3, and 0
    // closes them all.
    for (int position = 0; SlotOption * slot : slotOptions)
        slot->SlotSetting(position++ < count);
}

void Lobby_EnterRoomUI::SlotOptionReset() {
    OpenSlots(0);
}

void Lobby_EnterRoomUI::OpenPracticeRoom() {
    OpenSlots(1);
    missionText->SetText(RoomRules::MissionText(EGameModeType::MODETYPE_TRAINING, selectMap));
    // The item is turned into a condition by the mode that is shown, so RoomDataSet must have set
    // modeNum before.
    SendToGameServer(QV_CHANGEVICTORYCONDITION_REQ, RoomRules::ConditionOfItem(modeNum, kPracticeConditionItem));
    ShowPracticePanels(true);
    ShowActions(Actions::Practice);
}

void Lobby_EnterRoomUI::ShowPracticePanels(bool isPractice) {
    PracticeGameModeObj->SetActive(isPractice);
    autoFireOption.row->SetActive(!isPractice);
    intrudeOption.row->SetActive(!isPractice);
}

void Lobby_EnterRoomUI::OnClose() {
    // practiceStart stays set while the practice room is open, so that closing knows what to undo.
    // The exchange makes the next opening a normal one.
    if (std::exchange(practiceStart, false)) {
        ShowPracticePanels(false);
        selectMap = {};
    }
    ForgetRoom();
    if (auto* topBar = UIManager::FindUI<LobbyTopUI>()) {
        topBar->OnClick_GotoWaitingRoom();
        topBar->chat().DisabledChatReset();
        topBar->chat().ChattingButtonSetting(false, true);
    }
    // A kick may come while the player is choosing whom to invite.
    for (const eUItype popup : {eUItype::Popup_UserProfileUI, eUItype::Popup_InviteUI}) {
        if (UIManager::IsOpen(popup))
            UIManager::CloseUI(popup);
    }
    LeaveHistory();

    // An accepted start or join leaves gameStartReqCheck set, and this is where it is released.
    gameEndCheck = continuousPress = gameStartReqCheck = false;
    Recive_Select_Userinfo({});
    UIManager::CloseWaiting();
    UIManager::GetUI<Lobby_WaitingRoomUI>()->Select(nullptr);
    // Hiding ends the routines that would have freed these buttons.
    EndTeamChange();
    UIBase::OnClose();
}

// isIntrudeCheck is not touched here; LeaveHistory clears it when the player really leaves.
void Lobby_EnterRoomUI::ForgetRoom() {
    GameRoomData& room = MyRoom();
    room.room_type = room.condition = room.map = 0;
    room.isPlaying = room.autoFire = room.enemy = room.teamswap = room.intrude = false;
    room.room_userdata.clear();
    UserData_AllReset();
}

void Lobby_EnterRoomUI::LeaveHistory() {
    // Only a closing that takes the screen out of the history counts as leaving. Otherwise the
    // room list and the top bar are not told, and isIntrudeCheck keeps its value.
    if (!UIManager::RemoveFromHistory(type()))
        return;
    if (isKicked)
        UIManager::GetUI<Lobby_WaitingRoomUI>()->KickedRoomOut();
    if (auto* topBar = UIManager::FindUI<LobbyTopUI>())
        topBar->LeaveEnterRoom();
    MyRoom().isIntrudeCheck = false;
}

void Lobby_EnterRoomUI::GameServer_LeaveRoom_Req() {
    UIManager::OpenWaiting();
    SendToGameServer(QV_LEAVEROOM_REQ);
    // Cleared at once, without waiting for the answer.
    MyRoom().isIntrudeCheck = MyRoom().isPlaying = false;
}

void Lobby_EnterRoomUI::OnClick_InventoryGo() {
    // Set before the inventory opens. It follows the room's mode and not modeNum, which may
    // already show a choice that the server has not confirmed.
    InventoryUI::inSniperMode = MyRoom().gameMode() == EGameModeType::MODETYPE_SNIPER;
    if (auto* topBar = UIManager::FindUI<LobbyTopUI>())
        topBar->OnClick_Inventory();
}

void Lobby_EnterRoomUI::OnClick_Invite_Req() {
    SendToGameServer(QV_USERLISTINCHANNEL_REQ, MyAccount().my_channel, false);
    // Marks that the player waits for the user list in order to invite. The popup itself is filled
    // in InvitePopup_ACK, from the list stored in the account.
    MyRoom().invite_button_click = true;
    UIManager::OpenWaiting();
}

void Lobby_EnterRoomUI::InvitePopup_ACK() {
    auto* popup = UIManager::EnsureOpen<Popup_InviteUI>();
    // The popup may already be open with rows from an earlier answer, which would then appear
    // twice.
    popup->ClearRows();
    for (const auto& [id, user] : MyAccount().qv_channeluser)
        popup->CreateChannelUserInfo(user);
}

} // namespace corvane
