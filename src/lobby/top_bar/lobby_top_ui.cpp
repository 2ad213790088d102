/*
 * Sets up the lobby's permanent bar and holds the switches by which other screens show or hide its
 * parts. OnCreate binds the widgets and buttons, and OnOpen then fills in the money, puts the bar
 * into its main page state, asks the server for friend requests and mail, and has the other pages
 * prepared. Replies come back through methods such as friendList_Req and UpdateMailCheck, which
 * set flags that MenuAlarmCheck joins into one marker on the menu. The static senders at the end
 * only send their message, and one also opens the waiting popup.
 */
#include "lobby/top_bar/lobby_top_ui.h"

#include "community/chat/chatting_system.h"
#include "engine/animation/animator.h"
#include "engine/platform/application.h"
#include "engine/ui/widgets.h"
#include "foundation/helpers/util.h"
#include "foundation/popups/popup_notice_text.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/main_page/lobby_main_ui.h"
#include "network/send.h"

#include <array>
#include <ranges>

namespace corvane {
namespace {

constexpr float kMenuSpeed = 2;
constexpr float kChatBoxOnTheLeft = -546;

// The kinds of the shop's money offers.
constexpr int kSpOffers = 1;
constexpr int kPackageOffers = 3;

/// The pages that the bar leads to, the room's own among them, made ahead so that a first tap on one is quick; the most
/// visited first.
constexpr std::array kMenuPages{
    eUItype::Lobby_EnterRoomUI, eUItype::Lobby_WaitingRoomUI, eUItype::LobbyShopUI,       eUItype::InventoryUI,
    eUItype::Lobby_OptionUI,    eUItype::LobbyClanUI,         eUItype::Lobby_BattlePass,  eUItype::EmbleUI,
    eUItype::LobbyFriendsUI,    eUItype::LobbyMailUI,         eUItype::Lobby_EventPageUI, eUItype::RankingUI};

} // namespace

REGISTER_COMPONENT(LobbyTopUI);

void LobbyTopUI::OnCreate() {
    UIBase::OnCreate();
    Bind(uiGold, "uiGold");
    Bind(uiClanCoin, "uiClanCoin");
    Bind(uiCash, "uiCash");
    Bind(propertyBox, "propertyBox");
    Bind(bottomMenu, "bottomMenu");
    Bind(buttomRightMenu, "buttomRightMenu");
    Bind(quickMatchLock, "quickMatchLock");
    Bind(quickMatchButton, "quickMatchButton");
    Bind(exitBtn, "exitBtn");
    Bind(exitButtonText, "exitButtonText");
    Bind(chattingObj, "chattingObj");
    Bind(defultChattingBox, "defultChattingBox");
    Bind(chattingWindow, "chattingWindow");
    Bind(noticePoint, "noticePoint");
    Bind(anim, "menu");
    Bind(menuAlarm, "menuAlarm");
    Bind(topFriendAlarmObj, "topFriendAlarmObj");
    Bind(rightFriendAlarmObj, "rightFriendAlarmObj");
    Bind(remainMailText, "remainMailText");
    Bind(attendanceNoticeObj, "attendanceNoticeObj");
    Bind(missionNoticeObj, "missionNoticeObj");
    Bind(invitePopupUI, "invitePopupUI");
    Bind(inviteHostName, "inviteHostName");
    Bind(inviteTimeGauge, "inviteTimeGauge");
    BindButtons();
}

// The prefix is part of the widget's path, so "bottomMenu/" and "menuPanel/" must both hold the
// five buttons bound in the loop. A value after the method is passed to it on a tap: `false` makes
// the event button open its page rather than only ask for the attendance.
void LobbyTopUI::BindButtons() {
    // The pages that matter most have a button on the main page as well as in the menu.
    for (const std::string place : {"bottomMenu/", "menuPanel/"}) {
        BindClick(place + "inventoryButton", &LobbyTopUI::OnClick_Inventory);
        BindClick(place + "shopButton", &LobbyTopUI::OnClick_Shop);
        BindClick(place + "eventButton", &LobbyTopUI::OnClick_Event, false);
        BindClick(place + "battlePassButton", &LobbyTopUI::OnClick_BattlePass);
        BindClick(place + "clanButton", &LobbyTopUI::OnClick_Clan);
    }
    BindClick("menuPanel/friendButton", &LobbyTopUI::OnClick_Friend);
    BindClick("menuPanel/mailButton", &LobbyTopUI::OnClick_MailBox);
    BindClick("menuPanel/emblemButton", &LobbyTopUI::OnClick_Emblem);
    BindClick("menuPanel/rankButton", &LobbyTopUI::OnClick_Rank);
    BindClick("menuPanel/settingButton", &LobbyTopUI::OnClick_Setting);
    BindClick("topFriendButton", &LobbyTopUI::OnClick_Friend);
    BindClick("topSettingButton", &LobbyTopUI::OnClick_Setting);
    BindClick("menuButton", &LobbyTopUI::OnClick_Menu, false);
    // A tap on the shade forces the menu shut, while menuButton toggles it.
    BindClick("menuShade", &LobbyTopUI::OnClick_Menu, true);
    BindClick("exitBtn", &LobbyTopUI::OnClick_Back);
    BindClick("goldButton", &LobbyTopUI::OnClick_Recharging, kSpOffers);
    BindClick("cashButton", &LobbyTopUI::OnClick_Recharging, kPackageOffers);
    BindClick("discountButton", &LobbyTopUI::OnClick_Discount);
    BindClick("eventAttendanceButton", &LobbyTopUI::OnClick_WarHorseEvent);
    BindClick("FaceBookpopupButton", &LobbyTopUI::OnClick_FaceBook);
    BindClick("NoticepopupButton", &LobbyTopUI::OnClick_Notices);
    BindClick("roomListButton", &LobbyTopUI::OnClick_GotoWaitingRoom);
    BindClick("quickMatchButton", &LobbyTopUI::OnClick_QuickJoin);
    // The notice of the invitation is itself the button that opens the invitation.
    BindClick("invitePopupUI", &LobbyTopUI::OnClick_InviteMessageView);
}

// The widgets bound in OnCreate are used from the first calls on. CharacterOnOffSetting also
// reaches the main page, which mainPage looks up if it has not registered itself yet.
void LobbyTopUI::OnOpen(const UIArgs& args) {
    UIBase::OnOpen(args);
    UpdateMoney();
    exitButtonSetting(false);
    CharacterOnOffSetting(true);
    BottomMenuSetting(true);
    chat().TextBestFitSetting();
    RequestFriendList_Req();
    SendMailCheck();
    anim->SetSpeed(kMenuSpeed);
    ShowQuickMatchLock();
    // Only there does the social page open.
    rect().SetProperty("hasSocialPage", Application::platform() == Platform::Android);
    // The event button's calendar, made after every page.
    UIManager::PrepareUI(eUItype::Popup_ExchangeEvent);
    // The latest asked for is made first, so the first of the bar's pages are asked for last.
    for (const eUItype page : std::views::reverse(kMenuPages))
        UIManager::PrepareUI(page);
}

// Looks the page up only while `lobbyUI` is empty and keeps the result for later calls. The
// reference is taken without a check, so the page has to be obtainable from UIManager by then.
Lobby_MainUI& LobbyTopUI::mainPage() {
    if (!lobbyUI)
        lobbyUI = UIManager::GetUI<Lobby_MainUI>();
    return *lobbyUI;
}

void LobbyTopUI::PropertySetting(bool isShown) {
    propertyBox->SetActive(isShown);
}

void LobbyTopUI::exitButtonSetting(bool isShown) {
    // The button's object is switched and the layout told through "isOverPage" in one place, so
    // that the two agree.
    exitBtn->object().SetActive(isShown);
    rect().SetProperty("isOverPage", isShown);
}

void LobbyTopUI::BottomMenuSetting(bool isShown) {
    bottomMenu->SetActive(isShown);
    buttomRightMenu->SetActive(isShown);
}

void LobbyTopUI::CharacterOnOffSetting(bool isShown) {
    mainPage().CharacterObjOnOff(isShown);
}

void LobbyTopUI::OnClick_Menu(bool isForced) {
    // Forced, the result is always shut; otherwise the state flips. From shut, a plain tap gives
    // true and the next one false, while a forced call gives false from either state.
    onMenu = !isForced && !onMenu;
    // The animator has a flag for each direction, and they must stay opposite to one another.
    anim->SetBool("On", onMenu);
    anim->SetBool("Off", !onMenu);
}

// The box is moved in every case, but it is not shown while the full chat window is open. Hiding
// it always goes through. A caller that closes the window can therefore ask for the box again
// afterwards.
void LobbyTopUI::DefultChattingSetting(bool isShown, bool isLeft) {
    defultChattingBox->SetLocalPosition({isLeft ? kChatBoxOnTheLeft : 0, 0, 0});
    if (!isShown || !chattingWindow->active())
        defultChattingBox->SetActive(isShown);
}

void LobbyTopUI::MainChattingSetting(bool isShown) {
    // Without this, a repeated call would run ChattingStart again for a state the chat is already
    // in.
    if (chattingWindow->active() == isShown)
        return;
    chattingWindow->SetActive(isShown);
    chat().ChattingStart(isShown);
}

ChattingSystem& LobbyTopUI::chat() const {
    // `chattingObj` must carry a ChattingSystem, since the result is dereferenced unchecked.
    return *chattingObj->GetComponent<ChattingSystem>();
}

void LobbyTopUI::BackButtonOnOff(bool isEnabled) {
    exitBtn->SetInteractable(isEnabled);
}

void LobbyTopUI::ShowQuickMatchLock() {
    // Reads the channel at the time of the call, so it has to run again after a change of channel.
    SetQuickMatchLocked(Util::GetGameChannelType() == CHANNEL_TYPE::CT_CLAN_CHANNEL);
}

void LobbyTopUI::SetQuickMatchLocked(bool isLocked) {
    // The lock picture and the button's response change together, or a locked button would still
    // take taps.
    quickMatchLock->SetActive(isLocked);
    quickMatchButton->SetInteractable(!isLocked);
}

void LobbyTopUI::UpdateMoney() {
    // The balances are read once per call. Code that changes the account has to call this again to
    // bring the labels up to date.
    const LobbyUserData& account = MyAccount();
    uiGold->SetText(GetMoneyToString(account.salary));
    uiClanCoin->SetText(GetMoneyToString(account.clan_coin));
    uiCash->SetText(GetMoneyToString(account.cash));
}

void LobbyTopUI::FriendAlarm(bool isShown) {
    topFriendAlarmObj->SetActive(isShown);
    rightFriendAlarmObj->SetActive(isShown);
}

void LobbyTopUI::MenuAlarmCheck() {
    // One marker stands for two causes. Reading mail clears `mailCheck`, but the marker stays
    // while `friendInviteAlarmCheck` is set. Run this after changing either flag.
    menuAlarm->SetActive(friendInviteAlarmCheck || mailCheck);
}

void LobbyTopUI::friendList_Req() {
    // The exchange comes first, so even an empty first list uses up the one chance, and a later
    // list with requests raises nothing here.
    if (std::exchange(onfriendListCheck, true) || MyAccount().qv_request_friend.empty())
        return;
    FriendAlarm(true);
    friendInviteAlarmCheck = true;
    MenuAlarmCheck();
}

void LobbyTopUI::UpdateMailCheck(int count) {
    mailCheck = count > 0;
    remainMailText->SetText(std::to_string(count));
    // The text's parent is switched, so whatever is drawn around the number goes with it. A count
    // of 0 writes "0" and hides it; a count of 3 shows "3".
    remainMailText->object().parent()->SetActive(mailCheck);
    MenuAlarmCheck();
}

void LobbyTopUI::CreateNoticeObject(std::string_view text) {
    auto* notice = UIManager::OpenUI<Popup_NoticeText>();
    // No popup comes back when one cannot be opened, and the new text is then dropped.
    if (!notice)
        return;
    notice->object().SetParent(noticePoint);
    // The position is relative to the parent, so it is zeroed after the move under `noticePoint`.
    notice->object().SetLocalPosition(Vec3{0});
    notice->Init(text);
}

void LobbyTopUI::SendMailCheck() {
    SendToGameServer(QV_PLATFORM_MAIL_CHECK_REQ);
}

void LobbyTopUI::RequestFriendList_Req() {
    SendToGameServer(QV_MESSENGER_GET_REQUEST_USER_FRIEND_LIST_REQ);
}

void LobbyTopUI::BeforeMoveTap(TapNumber tap) {
    // The page travels in the third byte: Emblem sends 0, 0, 8, 0. The popup opened next stays up
    // when this returns, until the answer has been dealt with.
    SendToGameServer(QV_ENTERFORCESETTING_REQ, U8(0), U8(0), U8(tap), U8(0));
    UIManager::OpenWaiting();
}

void LobbyTopUI::StatusChange(StatusType status) {
    // Uses the same layout of four bytes, with the status in the third.
    SendToGameServer(QV_GAMEREADY_REQ, U8(0), U8(0), U8(status), U8(0));
}

} // namespace corvane
