// The second half of the login road: the game server sends the account and lets the player into a channel.

#include "foundation/records/user_info.h"
#include "foundation/scenes/load_scene_manager.h"
#include "foundation/screens/ui_manager.h"
#include "network/login/popup_create_nickname.h"
#include "network/send.h"
#include "network/title/account_notices.h"
#include "network/title/network_title.h"

namespace corvane {
namespace {

constexpr std::uint8_t kConnectionAccepted = 0;
constexpr std::int32_t kMessengerReady = 0;
/// A channel is entered only with more free places than this.
constexpr int kReservedPlaces = 5;

bool TakesNewcomers(const QV_CHANNEL& channel) {
    return channel.channel_type == CHANNEL_TYPE::CT_GENERAL &&
           channel.current_user_count < channel.max_user_count - kReservedPlaces;
}

void RequestChannelList() {
    SendToGameServer(QV_CHANNELLIST_REQ, true);
}

} // namespace

void Network_Title::GameServer_ConnectionAccept_Ack() {
    // Starts a chain in which each answer's handler sends the next request: connection, user data,
    // notices, balance, messenger, channel list, channel.
    SendToGameServer(QV_CONNECTION_REQ, _loginserver_id, MyAccount().my_usn);
}

void Network_Title::GameServer_Connection_Ack(Packet& packet) {
    // Any other code leads back to the server list, with the account's server fields still
    // unchanged.
    if (packet.Read<std::uint8_t>() != kConnectionAccepted) {
        SessionServer_ServerList_Req();
        return;
    }
    // The choice was only provisional until the server accepted it, so it is copied to the account
    // here.
    MyAccount().my_server = temp_servernum;
    MyAccount().my_server_type = temp_servertype;
    AccountData::GameServer_SendUserData_Req();
}

void Network_Title::GameServer_SendUserData_Ack(Packet& packet) {
    if (packet.Read<bool>())
        AccountData::RequestNotices();
    else
        GiveUp();
}

void Network_Title::TakeAccountNotice(const AccountNotice& notice, Packet& packet) {
    // Read first, because both checks below look at the nickname that this very notice may bring.
    notice.read(packet, MyAccount());
    arrivedNotices_.insert(notice.command);
    // Other notices cannot complete the ByAll set. Checking after them as well would open the
    // nickname popup again for a new player.
    if (notice.awaited == AccountNotice::Awaited::ByAll)
        Permit_Enter_Lobby_NewUser();
    Permit_Enter_Lobby();
}

bool Network_Title::hasArrived(const AccountNotice& notice) const {
    return arrivedNotices_.contains(notice.command);
}

void Network_Title::Permit_Enter_Lobby_NewUser() {
    const bool isComplete = std::ranges::all_of(kAccountNotices, [this](const AccountNotice& notice) {
        // Rows that wait for a nickname count as done, so a new player is not held up by them.
        return notice.awaited != AccountNotice::Awaited::ByAll || hasArrived(notice);
    });
    // An account with a real nickname never gets the popup and goes through Permit_Enter_Lobby.
    if (!isComplete || !IsPlaceholderNickname(MyAccount().nick))
        return;
    AccountData::SetWareAndEquip(MyAccount());
    UIManager::CloseUI(eUItype::LoginUI);
    UIManager::CloseWaiting();
    UIManager::OpenUI<Popup_Create_Nickname>();
}

void Network_Title::Permit_Enter_Lobby() {
    LobbyUserData& user = MyAccount();
    // Needs every row of the table and a real nickname: with 12 of 13 notices nothing happens yet,
    // and the last to arrive opens the way, whichever it is.
    if (arrivedNotices_.size() < std::size(kAccountNotices) || IsPlaceholderNickname(user.nick))
        return;
    // Done only now because the items may arrive after the loadouts and characters that name them.
    AccountData::SetWareAndEquip(user);
    // Either id is 0 if its list came empty.
    SendToGameServer(QV_SAVE_MAINEMBLEM_NOTICE, user.current_emblem_define_id, user.current_title_define_id);
    GameServer_CheckBalance_Req();
}

void Network_Title::GameServer_CheckOverlap_Nickname_Ack(Packet& packet) {
    UIManager::CloseWaiting();
    UIManager::GetUI<Popup_Create_Nickname>()->NicknameCheckAck(packet.Read<bool>());
}

void Network_Title::GameServer_SaveNicname_Ack(Packet& packet) {
    const auto [isSaved, nickname] = packet.Read<bool, std::string>();
    UIManager::GetUI<Popup_Create_Nickname>()->CreateAck(isSaved, nickname);
}

void Network_Title::GameServer_CheckBalance_Req() {
    SendToGameServer(QV_CHECKBALANCE_REQ);
}

void Network_Title::GameServer_CheckBalance_Ack(Packet& packet) {
    // Replaces the cash that the user data notice brought.
    packet.Read(MyAccount().cash);
    SendToGameServer(QV_MESSENGER_EX_LOGIN_REQ);
}

void Network_Title::GameServer_Messenger_Login_Ack(Packet& packet) {
    if (packet.Read<std::int32_t>() == kMessengerReady)
        RequestChannelList();
    else
        GiveUp();
}

void Network_Title::GameServer_ChannelList_Ack(Packet& packet) {
    const auto channels = packet.ReadList<std::uint8_t, QV_CHANNEL>();
    // Takes the first suitable channel in the server's order, not the emptiest.
    const auto chosen = std::ranges::find_if(channels, TakesNewcomers);
    if (chosen == channels.end()) {
        // Also reached with an empty list. The retry asks for the list again, and its answer comes
        // back to this handler.
        channelListRetry_ = RetryWhenFull(RequestChannelList);
        return;
    }
    // A pending retry would otherwise request the list again while the channel is being entered.
    channelListRetry_.Stop();
    // Channels are numbered from 1, so the third one, at index 2, becomes 3. The count is read as
    // 8 bits, so the number is at most 255 and the cast loses nothing.
    MyAccount().my_channel = static_cast<std::uint8_t>(chosen - channels.begin() + 1);
    SendToGameServer(QV_ENTERCHANNEL_REQ, MyAccount().my_channel);
}

void Network_Title::GameServer_EnterChannel_Ack(Packet& packet) {
    CHANNEL_TYPE type{};
    bool hasEntered = false;
    packet.Read(Unused<std::int32_t>{}, I32(type), hasEntered);
    if (!hasEntered) {
        // After a refusal a fresh list is requested and the choice made anew, as the user counts
        // may have changed.
        RequestChannelList();
        return;
    }
    // Stored only after a successful entry, so a refusal leaves the old type in place.
    MyAccount().my_channel_type = type;
    LoadSceneManager::LoadScene(eSceneType::Lobby);
}

void Network_Title::GameServer_UserListChannel_Ack(Packet& packet) {
    // No room screen outlives the way to the title, so the entries always name their rooms here.
    AccountData::ReadChannelUsers(packet, MyAccount(), true);
    UIManager::CloseWaiting();
    // Comes after the list has been read, so the users are already in MyAccount() when the lobby
    // is loaded.
    LoadSceneManager::LoadScene(eSceneType::Lobby);
}

} // namespace corvane
