#pragma once

#include "engine/core/ordered_map.h"
#include "foundation/records/game_enums.h"
#include "foundation/screens/ui_base.h"
#include "lobby/rewards/game_result_info_setting.h"
#include "network/wire/status_type.h"

namespace corvane {

class DropdownEx;
class GameRoom_Mode;
class PlayerSlotData;
class SlotOption;
struct ProfileCard;
struct QV_GAMEROOM_USERINFO;

/// The room before a battle: its members in their slots, its settings, and the way to the start. Every change is a
/// request, and shows on all members' screens when the answer comes. Handlers may call it before it was ever opened.
class Lobby_EnterRoomUI final : public UIBase {
public:
    void OnCreate() override;
    void OnOpen(const UIArgs& args = {}) override;
    void OnClose() override;
    void OnLanguageChanged() override;

    /// Shows the settings anew and, two frames later, the members.
    void RoomDataSetting(bool gameEnd);
    void SlotOptionReset();
    void GameServer_LeaveRoom_Req();
    void OnClick_InventoryGo();
    void OnClick_Invite_Req();
    void InvitePopup_ACK();
    void ResultSetting_Rank(int before_rank, int after_rank) {
        gameResultInfo.ShowOrParkRankUp(before_rank, after_rank);
    }
    void ResultSetting_SupplyKey(int keyValue) { gameResultInfo.ShowOrParkKeys(keyValue); }

    // Members: enter_room_members.cpp.
    void AddUserData(const QV_GAMEROOM_USERINFO& userInfo);
    void UserDataObj_Off(std::uint16_t targetID);
    void UserData_Change(const QV_GAMEROOM_USERINFO& changeUser);
    /// The widget that shows the member, if any.
    PlayerSlotData* WidgetOf(std::uint16_t id) const;
    void ChangeCaptain_Notice(std::uint16_t userId);
    void Change_RoomUserNick(std::uint16_t targetID, const std::string& changeNick);
    void Change_RoomUserNickColor(std::uint16_t targetID, const std::string& colorCode);
    void MyTitleOREmblemChange();
    void UserData_ClanChange(std::string_view changeUserName, std::string_view clan_name);
    void UserClan_Join(std::string_view nick, std::string_view clanName) { UserData_ClanChange(nick, clanName); }
    void UserClan_Close(std::string_view nick);
    /// Picks the member of that nickname, or nobody for an empty one.
    void Recive_Select_Userinfo(const std::string& nick);
    void RequestProfile();
    /// The picked member's profile has come: it opens in the profile popup.
    void ProfileOn_ACK(const ProfileCard& card);
    void OnClick_Kick_User();
    void ForcedLeaveRoom_REQ();
    void ChangeSlot(int num);
    void ChangeSlot_Notice(std::uint8_t pos, std::uint16_t id);
    void OnClick_ClanTeamChange();
    /// The new slot position of each member, by id.
    void ClanTeamChagne_Notice(const OrderedMap<std::uint16_t, std::uint8_t>& info);

    // Ready and start: enter_room_start.cpp.
    void OnClick_Ready();
    void GameServer_GameReady_Req(StatusType status);
    void GameReady_Ark(StatusType status);
    void GameReady_Notice(std::uint16_t user_id, StatusType status);
    /// Starts the battle, or joins the one that is running.
    void GameServer_GameStart_Req();
    void GameRoomStatus_Notice(std::uint8_t status);

    // Settings: enter_room_settings.cpp.
    void OnClick_ModeChange(int item);
    void ModeChange_ACK(EGameModeType mode);
    void OnClick_ModeConditionChange(std::uint8_t condition);
    void ModeConditionChange_ACK(std::uint8_t condition);
    void OnClick_ModeOptionChange(bool teamSwap);
    void ModeOptionChange_ACK(bool teamSwap);
    void OnClick_ModeChange_Clan();
    void OnClick_ModeConditionChange_Clan();
    /// Automatic fire travels in the messages that once switched a third-person view.
    void OnClick_Third(bool check);
    void Change_Room_ThirdOption(bool check);
    void OnClick_Intrude(bool check);
    void Change_Room_IntrudeOption(bool check);
    void OnClick_MapChange();
    void MapChange_REQ(MAP_INDEX map);
    void MapChange_Notice(MAP_INDEX map);
    void MapNameChange();
    void ModeMissionTextSet();

    /// The mode that is shown; the captain's choice shows before its answer.
    EGameModeType modeNum = EGameModeType::MODETYPE_SINGLE;
    /// The player was the captain when the settings were last shown.
    bool host = false;
    bool isKicked = false;
    /// A battle of this room has just ended.
    bool gameEndCheck = false;
    /// A start or join waits for its answer.
    bool gameStartReqCheck = false;
    /// The next opening is that of the one-player practice room.
    bool practiceStart = false;
    /// The picked member.
    std::uint16_t selectuser_id = 0;
    std::string selectuser_nick;
    GameResultInfoSetting gameResultInfo;

private:
    /// Which of the buttons under the slots show.
    enum class Actions { Start, Join, Ready, Practice };

    /// The two buttons of an option that is on or off.
    struct OptionPair {
        Ref<Object> row;
        Ref<Button> on;
        Ref<Button> off;

        void ThirdAndIntrudeSetting(bool isOn) const;
        void SetEnabled(bool isEnabled) const;
    };

    void BindSettings();
    void BindOptionPair(OptionPair& pair, const std::string& row, void (Lobby_EnterRoomUI::*onClick)(bool));
    static std::uint16_t myId();
    static bool amCaptain();
    /// A practice room is the same in every channel.
    static bool hasClanControls();

    void RoomDataSet(bool gameEnd);
    void SetUpForCaptain();
    void SetUpForMember(bool gameEnd);
    void OpenSlots(int count);
    void OpenPracticeRoom();
    void ShowPracticePanels(bool isPractice);
    void ForgetRoom();
    void LeaveHistory();

    void ShowMode(EGameModeType mode);
    void ShowSettings(bool isCaptain);
    void AllowMapChoice(bool isCaptain);
    void ShowModeChoices(bool isCaptain);
    void ShowClanChoices();
    void MapStateSetting(MAP_INDEX map);
    GameRoom_Mode* modePanel() const;

    void UserData_Set();
    void UserData_AllReset();
    /// Two frames after a battle: the members are drawn again, and then their in-battle marks are hidden.
    Routine DelayUserData_Set();
    Routine DelayUserStateChange();
    /// The shown widgets, in the order in which they were made.
    std::vector<PlayerSlotData*> shownWidgets() const;
    void MoveMember(std::uint16_t id, std::uint8_t pos);
    void PlaceWidget(PlayerSlotData& widget, std::uint8_t pos);
    void ChangeNickLabel(std::uint16_t id, std::string QV_GAMEROOM_USERINFO::*field, const std::string& value);
    Routine DelayChangeSlot_Notice(std::uint8_t pos, std::uint16_t id);
    /// Asks for new clan teams.
    Routine DelayTeamChange();
    Routine TeamChangeButtonSet();
    void EndTeamChange();

    void ShowActions(Actions actions);
    void ShowReadyButtons(bool isCancelShown);
    void LockStartButton();
    void LockStartButtonBriefly();
    Routine DelayStartButtonON(float time);
    /// Takes whether the room's battle runs from the room list.
    static void RefreshBattleState();
    /// Each check tells the player why it fails.
    bool CheckLoadouts() const;
    bool IntrudeCheck() const;
    bool ReadyChecker() const;

    std::vector<Ref<SlotOption>> slotOptions;
    Ref<Object> playerSlotObj;
    /// Every member widget ever made; hidden ones are used again.
    std::vector<Ref<PlayerSlotData>> slotObjs;

    Ref<Button> startButton;
    Ref<Object> readyButton;
    Ref<Object> readyCancelButton;
    Ref<Object> kickButton;
    Ref<Object> commonActions;
    Ref<Button> teamChangeButton;

    Ref<Object> normalChannelPanel;
    Ref<Object> clanChannelPanel;
    Ref<Dropdown> normalModeObj;
    Ref<DropdownEx> uiClanGameType;
    Ref<DropdownEx> uiClanModeCondition;
    std::vector<Ref<GameRoom_Mode>> gameModeOption;
    OptionPair autoFireOption;
    OptionPair intrudeOption;
    Ref<Button> mapButton;
    Ref<Image> mapImage;
    Ref<Text> mapNameText;
    Ref<Text> missionText;
    Ref<Object> teamBG;
    Ref<Object> PracticeModeObj;
    Ref<Object> PracticeGameModeObj;

    MAP_INDEX selectMap{};
    bool isReady = false;
    /// A ready request waits for its answer.
    bool continuousPress = false;
    /// From a clan's change of teams until a while after its answer.
    bool teamChangeCheck = false;
    /// The members have been drawn again after a battle.
    bool renewalUserDataCheck = false;
    RoutineHandle buttonRoutine;
};

} // namespace corvane
