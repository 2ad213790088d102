/*
 * Drives a screen of three tabs, where choosing a tab sends a request and the rows are drawn
 * later, when the matching answer calls back. Friends and requests are read from the maps in
 * MyAccount(), so these must be filled before RefreshFriendList or RequestFriendList_Ack runs. A
 * waiting request is marked by alarmObj and by a flag on the top bar, which carries the mark over
 * to the next opening. A profile is gathered piece by piece in one buffer, which ProfileInfo_Req
 * clears before asking and ProfileAllSetting hands to the popup when complete.
 */
#include "community/friends/lobby_friends_ui.h"

#include "community/friends/friends_info_obj.h"
#include "community/profile/popup_user_profile_ui.h"
#include "engine/core/data.h"
#include "engine/ui/widgets.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/top_bar/lobby_top_ui.h"
#include "network/bridges/android_share.h"
#include "network/bridges/facebook_script.h"
#include "network/bridges/firebase_script.h"
#include "network/send.h"

namespace corvane {
namespace {

bool IsLoggedInToFacebook() {
    return FacebookSignIn::current().accessToken().has_value();
}

Object& RowsOf(const ScrollView& list) {
    return list.content().object();
}

// Does nothing while the top bar is not open. The flag is more than a display switch: OnOpen reads
// it back to light alarmObj again.
void SetMenuAlarm(bool isRaised) {
    if (auto* topBar = UIManager::IfOpen<LobbyTopUI>()) {
        topBar->friendInviteAlarmCheck = isRaised;
        topBar->MenuAlarmCheck();
    }
}

} // namespace

REGISTER_COMPONENT(LobbyFriendsUI);

void LobbyFriendsUI::OnCreate() {
    UIBase::OnCreate();
    Bind(tabs_, "tabs");
    Bind(Google, "Google");
    Bind(Apple, "Apple");
    Bind(Bfacebook, "Bfacebook");
    Bind(FriOBJ, "FriOBJ");
    Bind(QVUContent, "QVUContent");
    Bind(FBContent, "FBContent");
    Bind(friRequest, "friRequest");
    Bind(searchInputField, "searchInputField");
    Bind(alarmObj, "alarmObj");
    // The index is cast straight to Tab, so the bound toggles must stand in the order of the enum.
    for (std::size_t i = 0; i < tabs_.size(); ++i)
        tabs_[i]->changed.Add(this, [this, i](bool) { ToggleTab(static_cast<Tab>(i)); });
    searchInputField->submitted.Add(this, [this](const std::string&) { SearchAndRequest(); });
    BindClick("searchButton", &LobbyFriendsUI::SearchAndRequest);
    BindClick("shareButton", &LobbyFriendsUI::shareBtn);
    BindClick("facebookLoginButton", &LobbyFriendsUI::FacebookState, true);
    BindClick("facebookLogoutButton", &LobbyFriendsUI::FacebookState, false);
}

void LobbyFriendsUI::Started() {
    FirebaseScript::Instance()->DynamicLinksShare();
}

void LobbyFriendsUI::OnOpen(const UIArgs& args) {
    UIBase::OnOpen(args);
    PlatformCheck();
    FacebookButtonCheck();
    // Notify::No keeps the toggle from calling ToggleTab, so the explicit call below asks for the
    // friend list once. That call needs the toggle to be on already, as ToggleTab ignores a tab
    // that is off.
    tabs_.front()->SetOn(true, Notify::No);
    ToggleTab(Tab::Friends);
    // Asked for although the friends tab is showing: the answer lights the alarm if a request
    // waits.
    RequestFriendList_Req();
    searchInputField->SetText({});
    if (auto* topBar = UIManager::IfOpen<LobbyTopUI>(); topBar && topBar->friendInviteAlarmCheck)
        alarmObj->SetActive(true);
    // A friend's row opens it; made while the list is looked at, it opens without a hitch.
    UIManager::PrepareUI(eUItype::Popup_UserProfileUI);
}

void LobbyFriendsUI::OnClose() {
    // Hands the mark to the top bar before closing, so that the next OnOpen finds it in
    // friendInviteAlarmCheck.
    if (alarmObj && alarmObj->active())
        MarkTopBar();
    UIBase::OnClose();
}

void LobbyFriendsUI::MarkTopBar() {
    if (auto* topBar = UIManager::IfOpen<LobbyTopUI>())
        topBar->FriendAlarm(true);
    SetMenuAlarm(true);
}

void LobbyFriendsUI::PlatformCheck() {
    // On PC both objects show, on Google or Apple only the matching one. For a Facebook account
    // neither shows and the property is set instead.
    const PlatformType platform = MyAccount().platform_type;
    Google->SetActive(platform == PlatformType::PC || platform == PlatformType::Google);
    Apple->SetActive(platform == PlatformType::PC || platform == PlatformType::Apple);
    rect().SetProperty("signedInByFacebook", platform == PlatformType::Facebook);
}

void LobbyFriendsUI::FacebookButtonCheck() {
    const bool isLoggedIn = IsLoggedInToFacebook();
    Bfacebook->SetActive(isLoggedIn);
    // The tab is checked too, because a login can finish after the player has moved to another
    // tab.
    FBContent->object().SetActive(isLoggedIn && IsOn(Tab::Facebook));
    rect().SetProperty("hasFacebook", isLoggedIn);
}

void LobbyFriendsUI::FacebookState(bool state) {
    FacebookScript::Instance()->FacebookInitialize();
    FacebookScript::Instance()->FacebookLoginToggle(state);
    if (state)
        tabs_[static_cast<std::size_t>(Tab::Facebook)]->SetOn(true);
    // An earlier watch is dropped first. After a login followed by a logout, only the wait for the
    // logged-out state remains.
    facebookWatch_.Stop();
    facebookWatch_ = StartRoutine(ILogin(state));
}

Routine LobbyFriendsUI::ILogin(bool state) {
    co_await Until([state] { return IsLoggedInToFacebook() == state; });
    FacebookButtonCheck();
}

bool LobbyFriendsUI::IsOn(Tab tab) const {
    return tabs_[static_cast<std::size_t>(tab)]->isOn();
}

// A toggle's changed event also covers its going off, and the check filters that out. Choosing
// Requests counts as having seen them, so both marks are cleared.
void LobbyFriendsUI::ToggleTab(Tab tab) {
    if (!IsOn(tab))
        return;
    ChangeTab(tab);
    if (tab == Tab::Requests) {
        alarmObj->SetActive(false);
        SetMenuAlarm(false);
    }
}

void LobbyFriendsUI::ChangeTab(Tab tab) {
    QVUContent->object().SetActive(tab == Tab::Friends);
    FBContent->object().SetActive(tab == Tab::Facebook && IsLoggedInToFacebook());
    friRequest->object().SetActive(tab == Tab::Requests);
    switch (tab) {
    case Tab::Friends: FriendList_Req(); break;
    case Tab::Facebook: SocialFriendsList(); break;
    case Tab::Requests: RequestFriendList_Req(); break;
    }
}

void LobbyFriendsUI::FriendList_Req() {
    SendToGameServer(QV_MESSENGER_EX_MESSENGER_OPEN);
    if (UIManager::IsOpen(eUItype::Popup_CreateRoomUI))
        UIManager::OpenWaiting();
}

void LobbyFriendsUI::RequestFriendList_Req() {
    SendToGameServer(QV_MESSENGER_GET_REQUEST_USER_FRIEND_LIST_REQ);
    UIManager::CloseWaiting();
}

void LobbyFriendsUI::SocialFriendsList() {
    // Without a sign-in no Facebook list is requested, so the waiting screen is closed rather than
    // opened.
    if (!IsLoggedInToFacebook()) {
        UIManager::CloseWaiting();
        return;
    }
    UIManager::OpenWaiting();
    FacebookScript::Instance()->DealWidthFBMenu(true);
}

void LobbyFriendsUI::InviteFriend_Req(std::string_view nickname) {
    SendToGameServer(QV_MESSENGER_EX_PROPOSE_FRIEND_REQ, nickname);
}

void LobbyFriendsUI::DeleteFriend_Req(std::string_view nickname) {
    SendToGameServer(QV_MESSENGER_EX_REMOVEFRIEND_REQ, nickname);
}

// Acceptance and refusal travel as the same message, told apart by the flag that precedes the
// nickname.
void LobbyFriendsUI::AnswerRequest(bool accept, std::string_view nickname) {
    SendToGameServer(QV_MESSENGER_EX_ACCEPT_FRIEND_ACK, accept, nickname);
}

// Rows are hidden, not destroyed, because CreateFriOBJ draws on the hidden ones. The Facebook list
// is left alone.
void LobbyFriendsUI::ContentChildSetActive(bool isActive) {
    for (const ScrollView* list : {QVUContent.get(), friRequest.get()}) {
        for (Object* row : RowsOf(*list).children())
            row->SetActive(isActive);
    }
}

// Hiding comes first, or the old rows would stay beside the new ones. With five old rows and three
// friends, three rows are filled again and two stay hidden.
void LobbyFriendsUI::RefreshFriendList() {
    ContentChildSetActive(false);
    for (const auto& [nickname, person] : MyAccount().qv_friend)
        CreateFriOBJ(FriListType::Friends, person);
    UIManager::CloseWaiting();
}

// Rows are redrawn only while the Requests tab is on, since ChangeTab asks for the list again when
// the tab is chosen. On another tab a non-empty list just raises the marks, and an empty one
// leaves them as they are.
void LobbyFriendsUI::RequestFriendList_Ack() {
    if (IsOn(Tab::Requests)) {
        ContentChildSetActive(false);
        for (const auto& [nickname, person] : MyAccount().qv_request_friend)
            CreateFriOBJ(FriListType::Request, person);
    } else if (!MyAccount().qv_request_friend.empty()) {
        alarmObj->SetActive(true);
        SetMenuAlarm(true);
    }
    UIManager::CloseWaiting();
}

void LobbyFriendsUI::CreateFriOBJ(FriListType type, const QV_Friend& person) {
    Object& list = RowsOf(type == FriListType::Request ? *friRequest : *QVUContent);
    const std::vector<Object*> rows = list.children();
    // Takes the first hidden row and clones the template only when none is left. Activating the
    // row also marks it as taken, so the next call moves on to another.
    const auto hidden = std::ranges::find(rows, false, &Object::active);
    Object& row = hidden != rows.end() ? **hidden : CloneCell(*FriOBJ, list);
    row.SetActive(true);
    row.GetComponent<FriendsInfoOBJ>()->QVUExchangeInfo(type, person);
}

void LobbyFriendsUI::CreateFriOBJ(const std::string& uid, std::string_view name, SpritePtr picture) {
    CloneCell<FriendsInfoOBJ>(*FriOBJ, RowsOf(*FBContent)).FacebookExchangeInfo(uid, name, std::move(picture));
}

void LobbyFriendsUI::FriendStateChange(std::string_view nick, std::int16_t state) {
    // Hidden rows are included because the whole list is inactive while another tab shows.
    for (auto* row : RowsOf(*QVUContent).GetComponentsInChildren<FriendsInfoOBJ>(Hidden::Include)) {
        if (row->friendName() == nick)
            row->ShowState(state);
    }
}

void LobbyFriendsUI::Propose_Friend_Req() {
    if (IsOn(Tab::Requests))
        RequestFriendList_Req();
    else
        alarmObj->SetActive(true);
}

void LobbyFriendsUI::shareBtn() {
    AndroidShare::instance().SetDymaicLink();
    AndroidShare::instance().Share();
}

void LobbyFriendsUI::SearchAndRequest() {
    CheckProfile(searchInputField->text());
    searchInputField->SetText({});
}

// The answer brings only a result code, so the nickname is kept here for the second step,
// ProfileInfo_Req.
void LobbyFriendsUI::CheckProfile(std::string nickname) {
    checkedNickname_ = std::move(nickname);
    SendToGameServer(QV_USER_PROFILE_CHECK_REQ, checkedNickname_);
    UIManager::OpenWaiting();
}

// Any nonzero result counts as found. The zero branch also has to end the waiting screen that
// CheckProfile opened, which ReportUnknownPlayer does.
void LobbyFriendsUI::UserProfile_Check_Ack(std::int32_t result) {
    if (result != 0)
        ProfileInfo_Req(checkedNickname_);
    else
        Popup_UserProfileUI::ReportUnknownPlayer();
}

void LobbyFriendsUI::ProfileInfo_Req(std::string_view nickname) {
    if (auto* screen = UIManager::FindUI<LobbyFriendsUI>())
        screen->profile = {};
    SendToGameServer(QV_USER_PROFILE_REQ, nickname);
    UIManager::OpenWaiting();
}

void LobbyFriendsUI::ProfileInfoSet(const ProfileInfo& info) {
    profile.info = info;
    ProfileAllSetting();
}

void LobbyFriendsUI::ProfileEquipInfo(const ProfileBuffer::Figure& character) {
    profile.character = character;
    ProfileAllSetting();
}

void LobbyFriendsUI::ProfileWeaponInfo(std::vector<QV_WARE> ware_info) {
    profile.ware_info = std::move(ware_info);
    ProfileAllSetting();
}

void LobbyFriendsUI::ProfileItemInfo(std::vector<QV_ITEM> qv_user_item) {
    profile.qv_user_item = std::move(qv_user_item);
    ProfileAllSetting();
}

void LobbyFriendsUI::ProfileClanInfo(std::string clan_name) {
    profile.ClanName = std::move(clan_name);
    ProfileAllSetting();
}

void LobbyFriendsUI::ProfileAllSetting() {
    if (!profile.isComplete())
        return;
    // Emptying the buffer before the popup opens leaves it ready for the next profile. The local
    // copy stays alive through the calls below, which take its parts by reference.
    const ProfileBuffer complete = std::exchange(profile, {});
    Popup_UserProfileUI& popup = Popup_UserProfileUI::OpenEmpty();
    popup.SocialUserInfoSetting(complete.card(), complete.info->nickname, complete.info->nCode);
    // Passes a default ClanNumbers, so the clan texts show zeros instead of the blanks left by the
    // reset.
    popup.SocialUserInfoSetting_Clan({});
}

} // namespace corvane
