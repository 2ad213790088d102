/*
 * Shows one person in a friends list and carries out the buttons on that row. The same row can
 * stand for a friend, a friend request or a Facebook friend, and it can be filled again for
 * somebody else. Each fill therefore sets both halves of the row and stores the name or id that
 * later clicks use.
 */
#include "community/friends/friends_info_obj.h"

#include "community/chat/chatting_system.h"
#include "community/friends/friend_popups.h"
#include "engine/ui/widgets.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/top_bar/lobby_top_ui.h"
#include "network/send.h"

namespace corvane {
namespace {

// Number 0 means the person has none, and the image is hidden.
void ShowUnlessNone(Image& image, int number, std::string_view set) {
    image.object().SetActive(number != 0);
    image.SetSprite(UIBase::GetImage(number, set));
}

} // namespace

REGISTER_COMPONENT(FriendsInfoOBJ);

void FriendsInfoOBJ::BindWidgets() {
    // Every fill calls this, and QVU doubles as the sign that binding is done. Without the check,
    // a reused row would bind its click handlers again.
    if (QVU)
        return;
    Bind(QVU, "QVU");
    Bind(QVUgridBtnDefault, "QVUgridBtnDefault");
    Bind(QVUgridBtnReceive, "QVUgridBtnReceive");
    Bind(QVUgridBtnDelete, "QVUgridBtnDelete");
    Bind(LogOff, "LogOff");
    Bind(Urank, "Urank");
    Bind(Uemble, "Uemble");
    Bind(Utitle, "Utitle");
    Bind(Uname, "Uname");
    Bind(Facebook, "Facebook");
    Bind(nickname, "nickname");
    Bind(pic, "pic");
    BindClick("profileButton", &FriendsInfoOBJ::ProfileView);
    BindClick("whisperButton", &FriendsInfoOBJ::Whisper);
    BindClick("deleteButton", &FriendsInfoOBJ::Delete);
    BindClick("acceptButton", &FriendsInfoOBJ::RequestFriends, true);
    BindClick("refuseButton", &FriendsInfoOBJ::RequestFriends, false);
    BindClick("facebookProfileButton", &FriendsInfoOBJ::SendFacebookUidMessage);
}

void FriendsInfoOBJ::QVUExchangeInfo(FriListType type, const QV_Friend& person) {
    BindWidgets();
    const bool isRequest = type == FriListType::Request;
    Facebook->SetActive(false);
    QVU->SetActive(true);
    QVUgridBtnDefault->SetActive(!isRequest);
    QVUgridBtnReceive->SetActive(isRequest);
    QVUgridBtnDelete->SetActive(true);
    fName = person.nickname;
    Uname->SetText(fName);
    Urank->SetSprite(UIBase::GetImage(person.rank, UIBase::kRankImage, UIBase::kLargeRank));
    ShowUnlessNone(*Uemble, person.emblem_id, UIBase::kEmblemImage);
    ShowUnlessNone(*Utitle, person.title_id, UIBase::kTitleImage);
    // A request is shown as online whatever state the record holds, which keeps the LogOff mark
    // hidden.
    ShowState(isRequest ? kFriendOnline : person.state);
}

void FriendsInfoOBJ::FacebookExchangeInfo(const std::string& id, std::string_view name, SpritePtr picture) {
    BindWidgets();
    QVU->SetActive(false);
    Facebook->SetActive(true);
    uid = id;
    nickname->SetText(name);
    pic->SetSprite(std::move(picture));
}

// The state is kept as well as shown, because Whisper refuses a friend who is offline.
void FriendsInfoOBJ::ShowState(std::int16_t state) {
    fState = state;
    LogOff->SetActive(state == kFriendOffline);
}

void FriendsInfoOBJ::ProfileView() {
    UIManager::GetUI<LobbyFriendsUI>()->CheckProfile(fName);
}

void FriendsInfoOBJ::Whisper() {
    if (fState == kFriendOffline)
        return;
    LobbyTopUI& topBar = *UIManager::GetUI<LobbyTopUI>();
    topBar.chat().WhisperSlotOn(fName);
    topBar.OnClick_Back();
}

void FriendsInfoOBJ::Delete() {
    UIManager::EnsureOpen<Popup_Friend_Delete>()->Init(*this, fName);
}

// Hides the row at once, without waiting for the server's answer. The confirmation popup calls
// this only while the row still shows the friend it asked about.
void FriendsInfoOBJ::FriendDelete() {
    LobbyFriendsUI::DeleteFriend_Req(fName);
    object().SetActive(false);
}

void FriendsInfoOBJ::RequestFriends(bool accept) {
    RequestFriend_Accept(fName, accept);
    object().SetActive(false);
}

void FriendsInfoOBJ::RequestFriend_Accept(std::string_view nick, bool accept) {
    LobbyFriendsUI::AnswerRequest(accept, nick);
}

// A Facebook row knows only the uid, so the nickname is asked for first.
// GameServer_Platform_GetNickname_Uid_Ack takes the answer and goes on to request the profile.
void FriendsInfoOBJ::SendFacebookUidMessage() {
    SendToGameServer(QV_PLATFORM_GETNICKNAME_UID_REQ, uid);
}

} // namespace corvane
