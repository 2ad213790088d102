/*
 * Drives the login road frame by frame. Creation sets up the network, resets the account and room
 * records and connects to the session server; from then on Update hands arrived packets to the
 * handlers and checks whether the server has hung up or gone silent. The handlers sit in one
 * static table keyed by command, and each moves the road on by sending the next request. A road
 * that cannot continue ends in GiveUp, while a busy or full server leads to a delayed repeat of
 * the same request.
 */
#include "network/title/network_title.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "foundation/popups/popup_loading_ui.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "network/dispatcher.h"
#include "network/game_net.h"
#include "network/network_box.h"
#include "network/title/account_notices.h"

namespace corvane {
namespace {

constexpr TextId kWaitingForRoom{2350};
// Must stay well below kAnswerSeconds, because the pause counts as silence while the waiting popup
// is open: of the fifteen seconds, about twelve are left for the answer to the repeated request.
constexpr float kRetrySeconds = 3;

bool IsWaiting() {
    return UIManager::IfOpen<Popup_LoadingUI>() != nullptr;
}

} // namespace

REGISTER_COMPONENT(Network_Title);

void Network_Title::Created() {
    GameNet& net = *GameNet::Instance();
    // Update does nothing while this is false, so without it no packet is handled and no time-out
    // runs.
    NetInitialize = net.Initialize();
    net.TCP().CreateSession();
    MyAccount().Init();
    MyRoom().Init();
    ConnectLoginServer();
}

void Network_Title::Update() {
    if (!NetInitialize)
        return;
    // Comes before both checks, so an answer that arrived in this frame is handled and restarts
    // the silence count before anyone gives up.
    ReciveTCPMessage();
    NoticeHangUp();
    WatchForAnswer();
}

// Adds up frame times while somebody waits and starts again from zero as soon as nobody does. The
// limit itself is still allowed: at 14.9 seconds a frame of 0.2 brings 15.1, and only then does
// the road end.
void Network_Title::WatchForAnswer() {
    const NetContent& tcp = GameNet::Instance()->TCP();
    // Before the start button the player waits for the session server's greeting, and after it under the waiting
    // popup; at the start button itself, or with a box open, nobody waits.
    const bool awaitsGreeting = tcp.IsConnected() &&
                                tcp.ConnectedServerType == NetContent::eServerType::SessionServer &&
                                !MyAccount().session_server_connect;
    const bool waits = (awaitsGreeting || IsWaiting()) && !UIManager::IsOpen(eUItype::TextUI);
    // Unscaled time keeps the limit in real seconds even when the game's time is slowed or
    // stopped.
    silentSeconds_ = waits ? silentSeconds_ + Time::unscaledDelta() : 0;
    if (silentSeconds_ <= kAnswerSeconds)
        return;
    // Without the reset the next wait would begin over the limit and end in its first frame.
    silentSeconds_ = 0;
    Log::Info("no answer on the login road for {} s", kAnswerSeconds);
    GameNet::Instance()->TCP().Disconnect();
    GiveUp();
}

// Acts once, in the frame where the connection turns from up to down. The exchange has to stay the
// first operand, since the others may be skipped and wasConnected_ must be updated on every call.
void Network_Title::NoticeHangUp() {
    const bool isConnected = GameNet::Instance()->TCP().IsConnected();
    // The road's requests wait without a time-out, so a server that hangs up before it answers would leave the
    // player waiting for ever.
    if (std::exchange(wasConnected_, isConnected) && !isConnected && UIManager::IfOpen<Popup_LoadingUI>())
        GiveUp();
}

void Network_Title::ConnectLoginServer() {
    // WatchForAnswer reads this flag as "not greeted yet", so it has to be false before the
    // connect; notices from an earlier road must not count for this one either.
    MyAccount().session_server_connect = false;
    arrivedNotices_.clear();
    ConnectToSessionServer();
}

// Drops whatever connection the channel still holds, because TitleUI also comes here to start
// over. The address goes into GameNet, where the session server's answer later replaces it with
// the game server's.
void Network_Title::ConnectToSessionServer() {
    GameNet& net = *GameNet::Instance();
    net.TCP().Disconnect();
    net.IP = Settings::String("session_server");
    net.Port = kSessionServerPort;
    net.TCP().Connect(net.IP, net.Port, NetContent::eServerType::SessionServer);
}

std::vector<CommandId> Network_Title::Commands() {
    return Handlers().commands();
}

// Builds the table on the first call and shares it from then on. It holds no instance; Drain is
// given the object whose handlers should run, which is why Handles and Commands can work without
// one.
const Dispatcher<Network_Title>& Network_Title::Handlers() {
    static const Dispatcher<Network_Title> kHandlers = [] {
        using Self = Network_Title;
        Dispatcher<Self> handlers{
            {QV_CONNECT_ACK, &Self::SessionServer_Connect_Ack},
            {QV_PLATFORM_LOGIN_ACK, &Self::GameServer_PlatformLogin_Ack},
            {QV_LOGIN_ACK, &Self::SessionServer_Login_Ack},
            {QV_SERVERLIST_ACK, &Self::SessionServer_ServerList_Ack},
            {QV_SERVERIP_ACK, &Self::SessionServer_ServerIP_Ack},
            {QV_PLATFORM_VERSIONCHECK_NOTICE, &Self::SessionServer_Platform_VersionCheck_Notice},
            {QV_PLATFORM_BUNDLECHECK_ACK, &Self::SessionServer_Platform_BundleCheck_Ack},
            {QV_PLATFORM_RECONNECT_NOTICE, &Self::GameServer_Platform_Recconect_Notice},
            {QV_PLATFORM_BACKGROUND_CHECK_ACK, &Self::GameServer_Platform_Background_Check_Ack},
            {QV_CLAN_POPUP_NOTICE, &Self::GameServer_Clan_Popup_Notice},
            {QV_CONNECTIONACCEPT_ACK, &Self::GameServer_ConnectionAccept_Ack},
            {QV_CONNECTION_ACK, &Self::GameServer_Connection_Ack},
            {QV_SENDUSERDATA_ACK, &Self::GameServer_SendUserData_Ack},
            {QV_CHECKOVERLAPNICKNAME_ACK, &Self::GameServer_CheckOverlap_Nickname_Ack},
            {QV_SAVENICKNAME_ACK, &Self::GameServer_SaveNicname_Ack},
            {QV_CHECKBALANCE_ACK, &Self::GameServer_CheckBalance_Ack},
            {QV_MESSENGER_EX_LOGIN_ACK, &Self::GameServer_Messenger_Login_Ack},
            {QV_CHANNELLIST_ACK, &Self::GameServer_ChannelList_Ack},
            {QV_ENTERCHANNEL_ACK, &Self::GameServer_EnterChannel_Ack},
            {QV_USERLISTINCHANNEL_ACK, &Self::GameServer_UserListChannel_Ack},
        };
        for (const AccountNotice& notice : kAccountNotices) {
            // The handler keeps a reference to the element of kAccountNotices, not a copy, so that
            // table must outlive this one.
            const auto take = [&notice](Self& self, Packet& packet) { self.TakeAccountNotice(notice, packet); };
            handlers.Add({{notice.command, take}});
        }
        return handlers;
    }();
    return kHandlers;
}

bool Network_Title::Handles(CommandId command) {
    return Handlers().contains(command);
}

void Network_Title::ReciveTCPMessage() {
    // Only a positive result from Drain restarts the silence count; a frame without one lets it
    // run on.
    if (GameNet* net = GameNet::Existing(); net && Handlers().Drain(*this, net->TCP()) > 0)
        silentSeconds_ = 0;
}

void Network_Title::GiveUp() {
    UIManager::CloseWaiting();
    OpenNetworkBox();
}

// The text changes only if the waiting popup is open, but the request is repeated either way. The
// caller keeps the handle so that it can stop a repeat that is no longer wanted.
RoutineHandle Network_Title::RetryWhenFull(std::function<void()> request) {
    if (auto* waiting = UIManager::IfOpen<Popup_LoadingUI>())
        waiting->SetText(kWaitingForRoom);
    return StartRoutine(Retry(std::move(request)));
}

// Takes the request by value, because the routine runs on long after the caller's own object is
// gone.
Routine Network_Title::Retry(std::function<void()> request) {
    co_await Seconds(kRetrySeconds);
    request();
}

} // namespace corvane
