// The messenger's news of friends and friend requests.

#include "community/friends/friend_popups.h"
#include "community/friends/lobby_friends_ui.h"
#include "community/profile/popup_user_profile_ui.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/network_lobby.h"
#include "lobby/top_bar/lobby_top_ui.h"

namespace corvane {
namespace {

using Tab = LobbyFriendsUI::Tab;

constexpr std::uint8_t kFriendRenamed = 0;

// Pairs each result code of a friend proposal with its text. Two codes may share a text, as -2 and
// -6 do with 2039.
constexpr std::pair<std::int32_t, TextId> kProposalResults[] = {
    {1, TextId{2037}},  {-1, TextId{2038}}, {-2, TextId{2039}}, {-3, TextId{2040}},
    {-4, TextId{2041}}, {-5, TextId{2042}}, {-6, TextId{2039}},
};

// Puts a person into the friend list or the request list under the nickname. Negative effect
// numbers become 0 first, so an emblem_effect of -1 is stored as 0 and readers of the lists never
// meet a negative one.
void Store(OrderedMap<std::string, QV_Friend>& people, QV_Friend person) {
    person.emblem_effect = std::max(person.emblem_effect, 0);
    person.title_effect = std::max(person.title_effect, 0);
    people.Set(person.nickname, person);
}

// Touches only screens that are already open.
void RedrawFriends() {
    if (auto* screen = UIManager::IfOpen<LobbyFriendsUI>())
        screen->RefreshFriendList();
    if (auto* profile = UIManager::IfOpen<Popup_UserProfileUI>())
        profile->ViewFriendButton();
}

// Shared by the login and logout notices. The leading byte has to be skipped before the nickname
// can be read. A nickname that is not in the friend list is ignored, and the record is changed
// before the screen is told.
void ChangeState(Packet& packet, std::int16_t state) {
    packet.Skip<std::uint8_t>();
    const std::string nickname = packet.ReadText();
    if (QV_Friend* person = MyAccount().qv_friend.Find(nickname)) {
        person->state = state;
        UIManager::GetUI<LobbyFriendsUI>()->FriendStateChange(nickname, state);
    }
}

// The notice replaces the whole list, so the old one is cleared before the entries are read. The
// redraw waits until the last entry is in.
void GameServer_Messenger_Ex_Accept_FriendList_Notice(Packet& packet) {
    MyAccount().qv_friend.clear();
    packet.Repeat(packet.Read<std::int32_t>(), [&] {
        QV_Friend person;
        packet.Read(FriendForms::ListEntry(person));
        Store(MyAccount().qv_friend, person);
    });
    RedrawFriends();
}

// A friend who is already listed keeps the stored record, including the online state, and the one
// from the notice is dropped.
void GameServer_Messenger_Ex_AddFriend_Notice(Packet& packet) {
    QV_Friend person;
    packet.Read(FriendForms::Added(person));
    if (!MyAccount().qv_friend.contains(person.nickname))
        Store(MyAccount().qv_friend, person);
}

void GameServer_Messenger_Ex_Remove_Friend_Notice(Packet& packet) {
    // The nickname is read and erased in one step, and the screens are redrawn only if somebody
    // was really removed.
    if (MyAccount().qv_friend.erase(packet.ReadText()))
        RedrawFriends();
}

void GameServer_Messenger_Ex_Login_Notcie(Packet& packet) {
    ChangeState(packet, kFriendOnline);
}

void GameServer_Messenger_Ex_Logout_Notice(Packet& packet) {
    ChangeState(packet, kFriendOffline);
}

void GameServer_Messenger_Ex_CodeNameChange_Notice(Packet& packet) {
    const auto [kind, oldName, newName] = packet.Read<std::uint8_t, std::string, std::string>();
    auto* screen = UIManager::IfOpen<LobbyFriendsUI>();
    QV_Friend* person = MyAccount().qv_friend.Find(oldName);
    if (kind != kFriendRenamed || !screen || !screen->IsOn(Tab::Friends) || !person)
        return;
    person->nickname = newName;
    screen->ToggleTab(Tab::Friends);
}

// The popup keeps the nickname and the top bar gets its mark whether or not the friends screen is
// open. Only an open screen is told as well.
void GameServer_Messenger_Ex_Propose_Friend_Req(Packet& packet) {
    UIManager::GetUI<Popup_Friend_Invite>()->Propose_Friend_Req_Recive(packet.ReadText());
    LobbyFriendsUI::MarkTopBar();
    if (auto* screen = UIManager::IfOpen<LobbyFriendsUI>())
        screen->Propose_Friend_Req();
}

void GameServer_Messenger_Get_Request_User_Friend_List_Ack(Packet& packet) {
    MyAccount().qv_request_friend.clear();
    // The count is 16 bits wide here but 32 bits in the friend list notice. Reading the wrong
    // width would shift every field after it.
    packet.Repeat(packet.Read<std::uint16_t>(), [&] {
        QV_Friend person;
        packet.Read(FriendForms::Request(person));
        Store(MyAccount().qv_request_friend, person);
    });
    // The friends screen comes first, and the top bar is told only when that screen is closed.
    if (auto* screen = UIManager::IfOpen<LobbyFriendsUI>())
        screen->RequestFriendList_Ack();
    else if (auto* topBar = UIManager::IfOpen<LobbyTopUI>())
        topBar->friendList_Req();
}

void GameServer_Messenger_Ex_Propose_Friend_Ack(Packet& packet) {
    Popup_Friend_Invite::Propose_Friend_Ack(packet.Read<std::int32_t>());
}

void GameServer_Messenger_Request_User_Friend_Ack(Packet& packet) {
    const auto result = packet.Read<std::int32_t>();
    std::string text;
    // Each code occurs once in the table, so running on after a match changes nothing. A result of
    // -3 picks text 2040, and a code without a row leaves the text empty.
    for (const auto& [code, id] : kProposalResults) {
        if (code == result)
            text = UIBase::GetLanguageText(id);
    }
    UIManager::OpenTextUI(UIBase::GetLanguageText(texts::kNotice), text);
}

/// A Facebook friend's nickname is empty when that friend does not play.
void WithFacebookFriend(Packet& packet, void (*request)(std::string_view nickname)) {
    constexpr TextId kCannotGoOn{1610};
    constexpr TextId kFriendDoesNotPlay{1615};
    if (const std::string nickname = packet.ReadText(); nickname.empty())
        UIManager::OpenTextUI(kCannotGoOn, kFriendDoesNotPlay);
    else
        request(nickname);
}

// This answer and the next have the same form, a single nickname. They differ only in the request
// that a nickname leads to, here an invitation and there a profile.
void GameServer_User_FaceBook_Friend_Check_Ack(Packet& packet) {
    WithFacebookFriend(packet, LobbyFriendsUI::InviteFriend_Req);
}

void GameServer_Platform_GetNickname_Uid_Ack(Packet& packet) {
    WithFacebookFriend(packet, LobbyFriendsUI::ProfileInfo_Req);
}

// Ties each message id to its handler. The handlers are local to this file, so this table is the
// only way to reach them. The names do not always match: QV_MESSENGER_EX_ACCEPT_FRIEND_REQ, for
// example, leads to the Propose_Friend_Req handler.
const LobbyMessages kMessages{
    {QV_MESSENGER_EX_PROPOSE_FRIEND_ACK, GameServer_Messenger_Ex_Propose_Friend_Ack},
    {QV_MESSENGER_EX_ACCEPT_FRIEND_REQ, GameServer_Messenger_Ex_Propose_Friend_Req},
    {QV_MESSENGER_EX_FRIENDLIST_NOTICE, GameServer_Messenger_Ex_Accept_FriendList_Notice},
    {QV_MESSENGER_EX_LOGIN_NOTICE, GameServer_Messenger_Ex_Login_Notcie},
    {QV_MESSENGER_EX_LOGOUT_NOTICE, GameServer_Messenger_Ex_Logout_Notice},
    {QV_MESSENGER_EX_ADDFRIEND_NOTICE, GameServer_Messenger_Ex_AddFriend_Notice},
    {QV_MESSENGER_EX_REMOVE_FRIEND_NOTICE, GameServer_Messenger_Ex_Remove_Friend_Notice},
    {QV_MESSENGER_EX_CODENAMECHANGE_NOTICE, GameServer_Messenger_Ex_CodeNameChange_Notice},
    {QV_MESSENGER_REQUEST_USER_FRIEND_ACK, GameServer_Messenger_Request_User_Friend_Ack},
    {QV_MESSENGER_GET_REQUEST_USER_FRIEND_LIST_ACK, GameServer_Messenger_Get_Request_User_Friend_List_Ack},
    {QV_USER_FACEBOOK_FRIEND_CHACK_ACK, GameServer_User_FaceBook_Friend_Check_Ack},
    {QV_PLATFORM_GETNICKNAME_UID_ACK, GameServer_Platform_GetNickname_Uid_Ack},
};

} // namespace
} // namespace corvane
