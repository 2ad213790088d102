#pragma once

#include "foundation/screens/lobby_roles.h"
#include "foundation/screens/ui_base.h"
#include "network/wire/status_type.h"

namespace corvane {

class Animator;
class ChattingSystem;
class Lobby_MainUI;

/// The page that the game server is told the player has entered.
enum class TapNumber { Inventory = 4, Replay = 5, GameRoomShop = 6, Capsule = 7, Emblem = 8, None = 9 };

/// The bar and menus that stay over every lobby screen, and lead from each to the next and back.
class LobbyTopUI final : public UIBase, public LobbyTopBar {
public:
    /// An invitation into a room, as it arrived.
    struct Invitation {
        std::uint16_t id = 0;
        std::string nickName;
        std::uint8_t gameType = 0;
        std::uint8_t victoryCondition = 0;
        std::uint8_t mapType = 0;
        bool intrude = false;
        std::string password;
        std::string inviteMessage;
    };

    void OnCreate() override;
    void OnOpen(const UIArgs& args = {}) override;

    void PropertySetting(bool isShown) override;
    void exitButtonSetting(bool isShown) override;
    void BottomMenuSetting(bool isShown) override;
    void CharacterOnOffSetting(bool isShown) override;
    void OnClick_Menu(bool isForced) override;
    void DefultChattingSetting(bool isShown, bool isLeft) override;
    void MainChattingSetting(bool isShown) override;
    /// The option and menu boxes and the money box keep their places: the bar has no animation for them.
    void OptionBoxSetting(bool) {}
    void MenuBoxSetting(bool) {}
    void PropertyAnimation(bool) {}
    /// Lets the back button react, or not.
    void BackButtonOnOff(bool isEnabled);
    /// Locks quick match on a clan channel, and unlocks it on any other.
    void ShowQuickMatchLock();
    void SetQuickMatchLocked(bool isLocked);

    ChattingSystem& chat() const;

    void UpdateMoney();
    void FriendAlarm(bool isShown);
    void MenuAlarmCheck();
    /// The friend requests have arrived; only the first list raises the markers.
    void friendList_Req();
    void UpdateMailCheck(int count);
    /// Shows a server-wide notice, unless one is shown.
    void CreateNoticeObject(std::string_view text);

    static void SendMailCheck();
    static void RequestFriendList_Req();
    /// Tells the game server of the page, and waits for its answer.
    static void BeforeMoveTap(TapNumber tap);
    /// Tells the room what the player is doing.
    static void StatusChange(StatusType status);

    void OnClick_Shop();
    /// A silent press only asks for the attendance.
    void OnClick_Event(bool isSilent);
    void OnClick_Emblem();
    void OnClick_Inventory();
    void OnClick_BattlePass();
    void OnClick_BattlePassGO();
    void OnClick_MailBox();
    void OnClick_Clan();
    void OnClick_Friend();
    void OnClick_Setting();
    void OnClick_Rank();
    /// Opens the shop on the offers for that kind of money.
    void OnClick_Recharging(int goodsNum);
    void OnClick_Discount();
    void OnClick_WarHorseEvent();
    void OnClick_FaceBook();
    void OnClick_Notices();
    /// Closes the open feature screen once `openType` has taken its place.
    void CloseUI(eUItype openType);

    void OnClick_GotoWaitingRoom();
    void OnClick_QuickJoin();
    /// The server has allowed the quick match.
    void QuickJoin();
    void InviteRoom_ACK(Invitation received);
    void OnClick_InviteMessageView();

    void OnClick_Back();
    /// Arranges the bar for the screen that is in front after the room's has closed.
    void LeaveEnterRoom();

    /// Set by the main page when it opens.
    Ref<Lobby_MainUI> lobbyUI;
    /// Carries the chat panel.
    Ref<Object> chattingObj;
    /// The small notice of an invitation.
    Ref<Object> invitePopupUI;
    Ref<Object> attendanceNoticeObj;
    Ref<Object> missionNoticeObj;
    bool missionNoticeCheck = false;
    /// A friend request waits for the player's answer.
    bool friendInviteAlarmCheck = false;

    // Where the shop is to open; the shop clears the flags.
    bool gotoCashShop = false;
    int curMoneyType = 0;
    bool gotoInvenShop = false;
    int curInvenType = 0;

private:
    void Update() override;
    void Disabled() override;
    void BindButtons();
    Lobby_MainUI& mainPage();

    /// Opens a screen that needs nothing from the server first. Both are false when it is open already.
    bool SwitchTo(eUItype feature);
    bool BeginSwitchTo(eUItype feature);
    /// What every switch does once the new screen is open or asked for.
    void FinishSwitchTo(eUItype feature);
    void ClosePagesUnderShop(eUItype openType);
    Routine DelayClose(eUItype openType, eUItype closeType);
    Routine openInven();
    Routine PopupMaintainTime();
    /// The share of the invitation's time that is left, for its gauge.
    float CalculateSliderValue() const;
    static void BackSoundPlay();

    void OnBackKey();
    Routine DelayBackButton();
    void ShowMenuState();
    /// Sets the back button's caption and the panels for the screen that has come to the front again.
    void ReturnTo(eUItype screen);

    Ref<Text> uiGold;
    Ref<Text> uiClanCoin;
    Ref<Text> uiCash;
    Ref<Object> propertyBox;
    Ref<Object> bottomMenu;
    Ref<Object> buttomRightMenu;
    Ref<Object> quickMatchLock;
    Ref<Button> quickMatchButton;
    Ref<Button> exitBtn;
    Ref<Text> exitButtonText;
    Ref<Object> defultChattingBox;
    Ref<Object> chattingWindow;
    Ref<Object> noticePoint;

    Ref<Animator> anim;
    bool onMenu = false;
    Ref<Object> menuAlarm;
    Ref<Object> topFriendAlarmObj;
    Ref<Object> rightFriendAlarmObj;
    Ref<Text> remainMailText;
    bool mailCheck = false;
    bool onfriendListCheck = false;

    Invitation invitation_;
    Ref<Text> inviteHostName;
    Ref<Image> inviteTimeGauge;
    RoutineHandle inviteRoutine;
    float timeRemaining = 0;

    RoutineHandle inven;
};

} // namespace corvane
