#pragma once

#include "foundation/scenes/scene_base.h"
#include "network/wire/codes.h"
#include "network/wire/packet.h"

#include <set>

namespace corvane {

struct AccountNotice;
template <class Owner>
class Dispatcher;

/// Walks the login road, from the session server over the game server's account data into a channel and the lobby.
class Network_Title final : public SceneBase {
public:
    /// How long a step of the road waits for its answer. A server that accepts and then says nothing, drips or sends
    /// what cannot be read must not hold the player at the title.
    static constexpr float kAnswerSeconds = 15;
    /// Points the TCP channel at the session server.
    static void ConnectToSessionServer();
    /// Takes the road on from an account that has its nickname.
    static void GameServer_CheckBalance_Req();
    /// Whether the title's dispatcher has a handler for the command.
    static bool Handles(CommandId command);
    /// Every command that the title handles, in order.
    static std::vector<CommandId> Commands();

private:
    static constexpr std::uint16_t kNoServerId = 99;

    /// As of the last frame; the road's own hang-up before it joins a game server clears it.
    bool wasConnected_ = false;
    /// How long the road has waited with nothing from the server.
    float silentSeconds_ = 0;

    void Created() override;
    void Update() override;
    void ConnectLoginServer();
    void ReciveTCPMessage();
    /// Gives up when the server has hung up on the road.
    void NoticeHangUp();
    /// Gives up when the road has waited too long for an answer.
    void WatchForAnswer();
    static const Dispatcher<Network_Title>& Handlers();

    /// Ends a road that cannot go on with the box that leads back to the title.
    static void GiveUp();
    /// Tells the player that there is no room, and asks again a little later.
    RoutineHandle RetryWhenFull(std::function<void()> request);
    static Routine Retry(std::function<void()> request);

    // session_messages.cpp
    void SessionServer_Connect_Ack();
    void GameServer_PlatformLogin_Ack(Packet& packet);
    void SessionServer_Login_Ack(Packet& packet);
    void SessionServer_ServerList_Req();
    void SessionServer_ServerList_Ack(Packet& packet);
    void SessionServer_ServerIP_Req(std::uint16_t serverNumber);
    void SessionServer_ServerIP_Ack(Packet& packet);
    static Routine JoinGameServer();
    void SessionServer_Platform_VersionCheck_Notice() { SessionServer_ServerList_Req(); }
    void SessionServer_Platform_BundleCheck_Ack() {}
    void GameServer_Platform_Recconect_Notice();
    void GameServer_Platform_Background_Check_Ack();
    void GameServer_Clan_Popup_Notice(Packet& packet);

    // game_server_messages.cpp
    void GameServer_ConnectionAccept_Ack();
    void GameServer_Connection_Ack(Packet& packet);
    void GameServer_SendUserData_Ack(Packet& packet);
    void TakeAccountNotice(const AccountNotice& notice, Packet& packet);
    bool hasArrived(const AccountNotice& notice) const;
    void Permit_Enter_Lobby_NewUser();
    void Permit_Enter_Lobby();
    void GameServer_CheckOverlap_Nickname_Ack(Packet& packet);
    void GameServer_SaveNicname_Ack(Packet& packet);
    void GameServer_CheckBalance_Ack(Packet& packet);
    void GameServer_Messenger_Login_Ack(Packet& packet);
    void GameServer_ChannelList_Ack(Packet& packet);
    void GameServer_EnterChannel_Ack(Packet& packet);
    void GameServer_UserListChannel_Ack(Packet& packet);

    bool NetInitialize = false;
    std::uint16_t _loginserver_id = kNoServerId;
    /// The chosen game server, until it has accepted the connection.
    std::uint16_t temp_servernum = 0;
    eGameServerType temp_servertype = eGameServerType::Normal;
    std::set<CommandId> arrivedNotices_;

    RoutineHandle loginRetry_;
    RoutineHandle serverListRetry_;
    RoutineHandle channelListRetry_;
};

} // namespace corvane
