// The first half of the login road: the session server admits the player and names a game server.

#include "community/clan/lobby_clan_ui.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "network/game_net.h"
#include "network/login/inspection_ui.h"
#include "network/login/login_ui.h"
#include "network/login/popup_ban_notice_ui.h"
#include "network/send.h"
#include "network/title/network_title.h"

namespace corvane {
namespace {

constexpr std::int32_t kBanned = -2;
constexpr std::uint8_t kLoginAccepted = 0;
constexpr std::uint8_t kLoginBusy = 5;
constexpr bool kIsPcRoomUser = false;
constexpr int kFreePlacesNeeded = 50;
constexpr float kJoinDelaySeconds = 1;
constexpr std::uint16_t kClanLeft = 141;

bool TakesNewcomers(const QV_SERVER& server) {
    // With max_user at 1000, a server is taken up to 950 users and passed over from 951.
    return server.server_type == eGameServerType::Normal && server.user_count <= server.max_user - kFreePlacesNeeded;
}

void SendSessionLogin() {
    UIManager::GetUI<LoginUI>()->Login_Req();
}

void ConnectToGameServer() {
    GameNet& net = *GameNet::Instance();
    net.TCP().Connect(net.IP, net.Port, NetContent::eServerType::GameServer);
}

} // namespace

// Ends the wait for the greeting in WatchForAnswer; from here on silence counts only under the
// waiting popup.
void Network_Title::SessionServer_Connect_Ack() {
    MyAccount().session_server_connect = true;
    MyAccount().plaform_login_ack = false;
}

void Network_Title::GameServer_PlatformLogin_Ack(Packet& packet) {
    const auto [result, usn] = packet.Read<std::int32_t, std::int32_t>();
    LobbyUserData& user = MyAccount();
    if (result == 0 && usn == 0) {
        LoginUI::SendPlatformLogin(user.nCode);
    } else if (result == kBanned) {
        UIManager::EnsureOpen<Popup_BanNoticeUI>()->Show(user.platform_id, "Violation of Terms of service");
        UIManager::CloseWaiting();
    } else {
        user.plaform_login_ack = true;
        user.my_usn = usn;
        // Set before the session login is sent, since that request is made by the same LoginUI.
        UIManager::GetUI<LoginUI>()->platform_usn = usn;
        SendSessionLogin();
    }
}

// The server's id follows only an accepted login, so it is read in that branch alone. A busy
// server is asked again after kRetrySeconds, and any other result ends the road.
void Network_Title::SessionServer_Login_Ack(Packet& packet) {
    const auto result = packet.Read<std::uint8_t>();
    if (result == kLoginAccepted) {
        // A repeat that is still pending would otherwise send a second login after this one was
        // accepted.
        loginRetry_.Stop();
        // Has to be read before the list request, which sends it; until then the field holds
        // kNoServerId.
        packet.Read(_loginserver_id);
        SessionServer_ServerList_Req();
        MyAccount().login_client_loading = true;
        MyAccount().loginserver_id = _loginserver_id;
    } else if (result == kLoginBusy) {
        loginRetry_ = StartRoutine(Retry(SendSessionLogin));
    } else {
        GiveUp();
    }
}

void Network_Title::SessionServer_ServerList_Req() {
    SendToSessionServer(QV_SERVERLIST_REQ, _loginserver_id, kIsPcRoomUser);
}

// An empty list leads to the maintenance screen, and a list without a suitable server to another
// request after the pause. Account and chosen server are written only once a server has been
// found.
void Network_Title::SessionServer_ServerList_Ack(Packet& packet) {
    const auto usn = packet.Read<std::uint32_t>();
    const auto servers = packet.ReadList<std::uint16_t, QV_SERVER>();
    if (servers.empty()) {
        UIManager::CloseWaiting();
        UIManager::EnsureOpen<InspectionUI>()->EmergencyinspectionSetting();
        return;
    }

    // Takes the first suitable server in the order of the list, not the emptiest.
    const auto chosen = std::ranges::find_if(servers, TakesNewcomers);
    if (chosen == servers.end()) {
        serverListRetry_ = RetryWhenFull([this] { SessionServer_ServerList_Req(); });
        return;
    }
    serverListRetry_.Stop();
    UserInfo::instance().myStats.characterStats.usn = usn;
    // The number arrives unsigned here but is kept signed in the account, as
    // GameServer_PlatformLogin_Ack also stores it.
    MyAccount().my_usn = static_cast<std::int32_t>(usn);
    temp_servernum = chosen->server_number;
    temp_servertype = chosen->server_type;
    SessionServer_ServerIP_Req(chosen->server_number);
}

void Network_Title::SessionServer_ServerIP_Req(std::uint16_t serverNumber) {
    SendToSessionServer(QV_SERVERIP_REQ, _loginserver_id, serverNumber);
}

void Network_Title::SessionServer_ServerIP_Ack(Packet& packet) {
    std::string address = GameNet::DecryptServerAddress(packet.body());
    if (address.empty()) {
        GiveUp();
        return;
    }
    GameNet& net = *GameNet::Instance();
    // Stored in GameNet because JoinGameServer carries no arguments and reads address and port
    // only after its delay.
    net.IP = std::move(address);
    net.Port = kGameServerPort;
    net.TCP().Disconnect();
    // NoticeHangUp runs right after the handlers in the same frame and would otherwise take this
    // deliberate disconnect for the server hanging up, and end the road under the waiting popup.
    wasConnected_ = false;
    StartRoutine(JoinGameServer());
}

Routine Network_Title::JoinGameServer() {
    co_await Seconds(kJoinDelaySeconds);
    ConnectToGameServer();
}

void Network_Title::GameServer_Platform_Recconect_Notice() {
    GameNet::Instance()->TCP().Disconnect();
    ConnectToGameServer();
}

void Network_Title::GameServer_Platform_Background_Check_Ack() {
    MyAccount().background_return_check = false;
}

void Network_Title::GameServer_Clan_Popup_Notice(Packet& packet) {
    // Any other code is ignored.
    if (packet.Read<std::uint16_t>() == kClanLeft)
        UIManager::GetUI<LobbyClanUI>()->Clan_Reset();
}

} // namespace corvane
