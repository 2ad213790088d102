// The road from one game server to another, in the order in which it is walked: out of the channel and the server,
// through the session server, and through a short login up to the new server's channel list.

#include "engine/core/clock.h"
#include "engine/core/settings.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/texts/ui_util.h"
#include "lobby/main_page/lobby_main_ui.h"
#include "lobby/network_lobby.h"
#include "network/game_net.h"
#include "network/network_box.h"
#include "network/send.h"
#include "network/servers/channel_select_ui.h"
#include "network/servers/dead_end.h"
#include "network/servers/server_select_ui.h"
#include "network/title/account_notices.h"

#include <optional>
#include <set>

namespace corvane {
namespace {

constexpr std::uint8_t kConnectionAccepted = 0;
constexpr std::int32_t kMessengerReady = 0;
constexpr TextId kPartsTitle{1407};
constexpr TextId kPartsOwned{1420};

/// Once the old game server is left, how long the change has to reach a channel of the new one. Beyond it no server is
/// left to go on with, and the player goes back to the title. The waiting popup's own time-out comes first, and an
/// answer that comes after it still counts until then.
constexpr float kChangeLimitSeconds = 60;

/// How far the present change has come.
struct ServerChange final : Component {
    // The screen forgets its selection when it closes, which the player may do while the answers are late.
    std::uint16_t server = 0;
    eGameServerType serverType = eGameServerType::Normal;

    /// The account's notices that have arrived.
    std::set<CommandId> connect_check;
    bool hasAskedMessenger = false;
    /// Since the old game server was left, while the change is under way.
    std::optional<float> awaySeconds;

    void Update() override {
        if (awaySeconds && !MyAccount().selecting_server)
            awaySeconds.reset();
        if (!awaySeconds || (*awaySeconds += Time::unscaledDelta()) <= kChangeLimitSeconds)
            return;
        awaySeconds.reset();
        MyAccount().selecting_server = false;
        GameNet::Instance()->TCP().Disconnect();
        UIManager::CloseWaiting();
        OpenNetworkBox();
    }
};

ServerChange& Change() {
    return Network_Lobby::State<ServerChange>();
}

void GameServer_ServerList_Ack(Packet& packet) {
    packet.Skip<std::uint32_t>();
    if (UIManager::OpenUI<ServerSelectUI>() && Lobby_MainUI::Instance)
        Lobby_MainUI::Instance->CharacterObjSetting(PageState::None);
    UIManager::GetUI<ServerSelectUI>()->Init(packet.ReadList<std::uint16_t, QV_SERVER>());
}

void GameServer_LeaveChannel_Ack(Packet&) {
    if (const auto* channels = UIManager::IfOpen<ChannelSelectUI>()) {
        channels->Enter_Channel_Req();
    } else if (const auto* servers = UIManager::IfOpen<ServerSelectUI>()) {
        Change().server = static_cast<std::uint16_t>(servers->selectedServer);
        Change().serverType = servers->selectServerType;
        servers->GameServer_Platform_ServerIP_Req();
    }
}

void GameServer_Platform_ServerIp_Ack(Packet& packet) {
    packet.Skip<std::int32_t>();
    std::string address = packet.ReadText();
    std::erase(address, '\0');
    GameNet::Instance()->ChangeGameServerIP = std::move(address);
    ServerSelectUI::Leave_Server_Req();
}

void GameServer_ExitGameServer_Ack(Packet& packet) {
    packet.Read(MyAccount().timestamp);
    Change().awaySeconds = 0;
    GameNet& net = *GameNet::Instance();
    net.TCP().Disconnect();
    net.IP = Settings::String("session_server");
    net.Port = kSessionServerPort;
    net.TCP().Connect(net.IP, net.Port, NetContent::eServerType::SessionServer);
}

void SessionServer_Connect_Ack(Packet&) {
    const LobbyUserData& user = MyAccount();
    if (GameNet::Instance()->TCP().ConnectedServerType == NetContent::eServerType::SessionServer)
        SendToSessionServer(QV_RELOGIN_REQ, I32(user.my_usn), U32(user.timestamp), U16(user.loginserver_id));
}

void SessionServer_Relogin_Ack(Packet& packet) {
    if (!packet.Read<bool>()) {
        ReportDeadEnd(DeadEnd::Refused);
        return;
    }
    Change().connect_check.clear();
    Change().hasAskedMessenger = false;
    ServerSelectUI::Enter_Server_Req(GameNet::Instance()->ChangeGameServerIP, kGameServerPort);
}

void GameServer_ConnectionAccept_Ack(Packet&) {
    const Bytes& key = GameNet::Instance()->GetRSAPublicKey();
    SendToGameServer(QV_CONNECTION_REQ, U16(MyAccount().loginserver_id), I32(MyAccount().my_usn), I32(key.size()), key);
}

/// A server may send no key, but not a broken one.
bool TakeServerKey(Packet& packet) {
    packet.Skip<std::uint16_t>();
    const auto length = packet.Read<std::uint32_t>();
    if (length == 0)
        return true;
    const std::optional<Bytes> key = packet.ReadBytes(length);
    return key && GameNet::Instance()->SetServerPublicKey(*key);
}

void GameServer_ConnectionAck(Packet& packet) {
    if (packet.Read<std::uint8_t>() != kConnectionAccepted || !TakeServerKey(packet)) {
        ReportDeadEnd(DeadEnd::Refused);
        return;
    }
    MyAccount().my_server = Change().server;
    MyAccount().my_server_type = Change().serverType;
    AccountData::GameServer_SendUserData_Req();
}

void GameServer_SendUserData_Ack(Packet& packet) {
    if (packet.Read<bool>())
        AccountData::RequestNotices();
    else
        ReportDeadEnd(DeadEnd::Refused);
}

void Messenger_Login_Req() {
    SendToGameServer(QV_MESSENGER_EX_LOGIN_REQ);
}

void GameServer_ChannelList_Req() {
    ChannelSelectUI::ChannelList_Req();
}

/// Most notices are only counted: the lobby keeps the collections that the login brought.
void Complete_ReciveData(Packet& notice) {
    ServerChange& change = Change();
    change.connect_check.insert(notice.CommandID());
    if (change.connect_check.size() == std::size(kAccountNotices) && !std::exchange(change.hasAskedMessenger, true))
        Messenger_Login_Req();
}

void GameServer_ClanInfo_Notice(Packet& packet) {
    AccountData::ReadClanInfo(packet, MyAccount());
    Complete_ReciveData(packet);
}

void GameServer_CharacterDataInDB_Notice(Packet& packet) {
    LobbyUserData& user = MyAccount();
    AccountData::ReadCharacters(packet, user);
    AccountData::DressCharacters(user);
    if (user.selecting_server)
        Complete_ReciveData(packet);
}

void GameServer_Recycle_Coin_notice(Packet& packet) {
    if (MyAccount().selecting_server || UIManager::IsOpen<ServerSelectUI>()) {
        Complete_ReciveData(packet);
        return;
    }
    const auto [coreParts, normalParts] = packet.Read<std::int32_t, std::int32_t>();
    UIManager::OpenTextUI(UIBase::GetLanguageText(kPartsTitle),
                          UIUtil::GetLanguageText(kPartsOwned, coreParts, normalParts));
}

void GameServer_Messenger_Login_Ack(Packet& packet) {
    if (packet.Read<std::int32_t>() == kMessengerReady)
        GameServer_ChannelList_Req();
    else
        ReportDeadEnd(DeadEnd::Refused);
}

const LobbyMessages kMessages{
    {QV_PLATFORM_SERVERLIST_ACK, GameServer_ServerList_Ack},
    {QV_LEAVECHANNEL_ACK, GameServer_LeaveChannel_Ack},
    {QV_USERGAMESERVERIP_ACK, GameServer_Platform_ServerIp_Ack},
    {QV_EXITGAMESERVER_ACK, GameServer_ExitGameServer_Ack},
    {QV_CONNECT_ACK, SessionServer_Connect_Ack},
    {QV_RELOGIN_ACK, SessionServer_Relogin_Ack},
    {QV_CONNECTIONACCEPT_ACK, GameServer_ConnectionAccept_Ack},
    {QV_CONNECTION_ACK, GameServer_ConnectionAck},
    {QV_SENDUSERDATA_ACK, GameServer_SendUserData_Ack},
    {QV_CLANINFO_NOTICE, GameServer_ClanInfo_Notice},
    {QV_CHARACTERDATAINDB_NOTICE, GameServer_CharacterDataInDB_Notice},
    {QV_RECYCLE_COIN_NOTICE, GameServer_Recycle_Coin_notice},
    {QV_USERDATAINDB_NOTICE, Complete_ReciveData},
    {QV_WAREDATAINDB_NOTICE, Complete_ReciveData},
    {QV_ITEMDATAINDB_NOTICE, Complete_ReciveData},
    {QV_CHECKPCBANGIP_NOTICE, Complete_ReciveData},
    {QV_WEBITEMWAREDATA_ACK, Complete_ReciveData},
    {QV_CLIENTITEM_NOTICE, Complete_ReciveData},
    {QV_VIPSERVERTICKET, Complete_ReciveData},
    {QV_FACEBOOKINFO_NOTICE, Complete_ReciveData},
    {QV_EMBLEM_COMPLETELIST_NOTICE, Complete_ReciveData},
    {QV_TITLE_COMPLETELIST_NOTICE, Complete_ReciveData},
    {QV_MESSENGER_EX_LOGIN_ACK, GameServer_Messenger_Login_Ack},
};

} // namespace
} // namespace corvane
