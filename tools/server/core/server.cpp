/*
 * Runs the session, game and battle servers in one loop driven by Poll. Each poll takes in
 * datagrams, new connections and requests, runs timers and ticks, signs out players whose
 * connection has closed, saves, and only then flushes what the handlers queued. Features are
 * reached through routes_, and their failures during a poll are caught and logged. A Player
 * belongs to its Connection and refers to an Account in accounts_, so SignOut ends the player
 * before it removes a withdrawn account.
 */
#include "server/core/server.h"

#include "engine/core/log.h"
#include "network/wire/commands.h"

namespace corvane::server {
namespace {

// The client gives the ids from 65000 on to its training dummies.
constexpr std::uint16_t kHighestUserId = 64999;
constexpr std::size_t kMaxConnections = 512;

// Requests are saved at once; this catches what battles and timers change.
constexpr double kSaveIntervalSeconds = 5;

/// A mistake in one feature must not take the servers down under everybody.
template <class Work>
void Shielded(Work&& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        Log::Warning("A feature of the local servers failed: {}", failure.what());
    }
}

} // namespace

std::unique_ptr<Server> Server::Start(Config config, const Clock& clock, std::string& error) {
    std::unique_ptr<Server> server(new Server(std::move(config), clock));
    // The sockets come first, so that a second server never touches the first one's file.
    if (!server->OpenSockets(error) || !server->accounts_.Open(server->config_.accountFile, error))
        return nullptr;
    // Raised last, so features find the accounts loaded and the sockets open.
    Shielded([&] { server->routes_.started.Raise(*server); });
    return server;
}

Server::Server(Config config, const Clock& clock)
    : config_(std::move(config)), clock_(clock), gameServers_(MakeGameServers(config_.address)) {}

// Closing first makes SignOutDisconnected sign out everybody. The save comes last to include what
// the signingOut hooks change.
Server::~Server() {
    for (const auto& connection : connections_)
        connection->Close();
    SignOutDisconnected();
    accounts_.Save();
}

bool Server::OpenSockets(std::string& error) {
    if (gameServers_.empty()) {
        error = "session_server must be a loopback address, such as 127.0.0.1";
        return false;
    }
    config_.address = gameServers_.front().address;
    if (!OpenDoor({config_.address, kSessionServerPort}, nullptr, error))
        return false;
    for (GameServer& gameServer : gameServers_) {
        if (!OpenDoor({gameServer.address, kGameServerPort}, &gameServer, error))
            return false;
    }
    std::unique_ptr<DatagramSocket> datagrams = DatagramSocket::Open({config_.address, BattleSocket::kPort}, error);
    if (!datagrams)
        return false;
    battle_ = std::make_unique<BattleSocket>(*this, std::move(datagrams));
    web_ = WebHost::Open(config_.managerUrl, error);
    return web_ != nullptr;
}

// A failed door is added as well; the caller then gives up the whole start.
bool Server::OpenDoor(const Endpoint& endpoint, GameServer* gameServer, std::string& error) {
    doors_.push_back({Listener::Open(endpoint, error), gameServer});
    return doors_.back().listener != nullptr;
}

void Server::Poll() {
    // A client that leaves a battle tells the battle server first.
    ServeBattle();
    AcceptConnections();
    for (const auto& connection : connections_)
        Serve(*connection);
    RunDueTimers();
    Shielded([&] { routes_.tick.Raise(*this); });
    SignOutDisconnected();

    // Saving before flushing means that an answer leaves only after the attempt to save what it
    // reports.
    SaveIfDue();
    for (const auto& connection : connections_)
        connection->Flush();
    // A connection that ended in the Flush above may still have its player. It stays until the
    // next poll has signed that player out.
    std::erase_if(connections_, [](const auto& connection) { return connection->hasEnded() && !connection->player(); });
}

void Server::ServeBattle() {
    for (const BattleSocket::Message& message : battle_->Receive()) {
        if (battleTap_->Incoming(message.sender, message.packet.CommandID(), message.packet.body()))
            Shielded([&] { routes_.battle.Dispatch(*this, message.sender, message.packet); });
    }
}

void Server::AcceptConnections() {
    for (const Door& door : doors_) {
        while (std::unique_ptr<StreamSocket> socket = door.listener->Accept()) {
            // The socket just accepted is destroyed by the break, and later ones wait in the
            // listener for another poll.
            if (connections_.size() == kMaxConnections)
                break;
            connections_.push_back(std::make_unique<Connection>(*this, door.gameServer, std::move(socket)));
            Shielded([&] { routes_.connected.Raise(*connections_.back()); });
        }
    }
}

void Server::Serve(Connection& connection) {
    connection.Receive();
    for (Packet packet; connection.NextPacket(packet);) {
        if (!streamTap_->Incoming(connection.client(), packet.CommandID(), packet.body()))
            continue;
        Shielded([&] {
            if (!Dispatch(connection, packet))
                Log::Info("No handler for command {}", packet.CommandID());
        });
        // Makes SaveIfDue act in this same poll instead of waiting for the interval.
        nextSaveAt_ = 0;
    }
    // Done after each connection, so that requests served later in this poll no longer find a
    // player who has just left.
    SignOutDisconnected();
}

// On a game server, a command with a guest handler never reaches the player handlers, even after
// sign-in. A player command before sign-in returns false and is logged as having no handler.
bool Server::Dispatch(Connection& connection, const Packet& packet) {
    if (!connection.gameServer)
        return routes_.session.Dispatch(connection, packet);
    if (routes_.guest.Dispatch(connection, packet))
        return true;
    Player* player = connection.player();
    if (!player)
        return false;

    // The title scene has nothing more to ask once it is in a channel, so this comes from the lobby.
    if (player->channel() && !std::exchange(player->hasReachedLobby_, true)) {
        // Comes before the dispatch, so waiting notices that are not held go out ahead of the
        // answer to this request.
        player->SendWaitingNotices();
        routes_.reachedLobby.Raise(*player);
    }
    return routes_.player.Dispatch(*player, packet);
}

// The work runs in the first RunDueTimers at or after its time, never inside this call, even for 0
// seconds.
void Server::After(double seconds, std::function<void()> work) {
    timers_.emplace(now() + seconds, std::move(work));
}

void Server::RunDueTimers() {
    // Taken out first, so that a timer which sets the next one cannot keep the poll from ending.
    std::vector<std::function<void()>> due;
    while (!timers_.empty() && timers_.begin()->first <= now())
        due.push_back(std::move(timers_.extract(timers_.begin()).mapped()));
    for (const auto& work : due)
        Shielded(work);
}

void Server::SaveIfDue() {
    if (now() < nextSaveAt_)
        return;
    // The interval restarts even if the save failed: tried at 100, it is tried again at 105, or
    // sooner if a request or sign-out resets nextSaveAt_.
    accounts_.Save();
    nextSaveAt_ = now() + kSaveIntervalSeconds;
}

Account& Server::CreateAccount(PlatformType platform, std::string platformId) {
    Account& account = accounts_.Add(platform, std::move(platformId));
    routes_.accountCreated.Raise(*this, account);
    return account;
}

// Keeps one player per account and per connection. Signing in again on the same connection returns
// the existing player without raising signedIn. The connection must belong to a game server, since
// Player dereferences its gameServer.
Player& Server::SignIn(Connection& connection, Account& account) {
    if (Player* earlier = FindPlayer(account)) {
        if (&earlier->connection == &connection)
            return *earlier;
        // Sent before Close, because a closed connection drops what is sent to it. Signing out
        // right away lets the signingOut hooks finish before the new player exists.
        earlier->Send(QV_FORCEDDISCONNECTUSER_ACK);
        earlier->connection.Close();
        SignOut(earlier->connection);
    }
    // The connection may still carry a player of another account.
    SignOut(connection);
    connection.player_ = std::make_unique<Player>(connection, account, NextUserId());
    routes_.signedIn.Raise(*connection.player_);
    return *connection.player_;
}

void Server::SignOutDisconnected() {
    for (const auto& connection : connections_) {
        if (!connection->isOpen())
            SignOut(*connection);
    }
}

void Server::SignOut(Connection& connection) {
    if (!connection.player_)
        return;
    // Taken now because the player is gone by the time the account is needed. The account itself
    // lasts until Remove.
    Account& account = connection.player_->account;
    // Shielded apart from signingOut, so that a failure while leaving the channel cannot skip the
    // hooks after it.
    Shielded([&] { LeaveChannel(*connection.player_); });
    Shielded([&] { routes_.signingOut.Raise(*connection.player_); });
    connection.player_.reset();
    if (account.withdrawn) {
        // The hooks get a reference to the account, so they must run before Remove.
        Shielded([&] { routes_.accountDeleted.Raise(*this, account); });
        accounts_.Remove(account);
    }
    nextSaveAt_ = 0;
}

// Keeps the channel's address, so the channel must outlive the player's stay. It is set before the
// hook, which can then read it from the player.
void Server::EnterChannel(Player& player, const Channel& channel) {
    LeaveChannel(player);
    player.channel_ = &channel;
    routes_.enteredChannel.Raise(player);
}

void Server::LeaveChannel(Player& player) {
    if (!player.channel_)
        return;
    routes_.leavingChannel.Raise(player);
    player.channel_ = nullptr;
}

std::uint16_t Server::NextUserId() {
    do {
        // Counts from 1 to 64999 and starts over: 41 gives 42, and 64999 % 64999 + 1 gives 1. Ids
        // in use are skipped; a free one is always found, since at most 512 connections hold one
        // player each.
        lastUserId_ = lastUserId_ % kHighestUserId + 1;
    } while (FindPlayer(lastUserId_));
    return lastUserId_;
}

// Includes a player whose connection has closed but who has not been signed out yet.
std::vector<Player*> Server::players() const {
    std::vector<Player*> all;
    for (const auto& connection : connections_) {
        if (connection->player())
            all.push_back(connection->player());
    }
    return all;
}

std::vector<Player*> Server::PlayersOn(const GameServer& gameServer) const {
    std::vector<Player*> found = players();
    std::erase_if(found, [&](const Player* player) { return &player->gameServer != &gameServer; });
    return found;
}

std::vector<Player*> Server::PlayersIn(const Channel* channel) const {
    std::vector<Player*> found = players();
    // Without the null check, a null channel would match the players who are in no channel.
    std::erase_if(found, [&](const Player* player) { return !channel || player->channel() != channel; });
    return found;
}

Player* Server::FindPlayer(std::uint16_t id) const {
    const std::vector<Player*> all = players();
    const auto found = std::ranges::find(all, id, &Player::id);
    return found == all.end() ? nullptr : *found;
}

Player* Server::FindPlayer(const Account& account) const {
    const std::vector<Player*> all = players();
    // Compares addresses, which works because an account stays in place until it is removed.
    const auto found = std::ranges::find(all, &account, [](const Player* player) { return &player->account; });
    return found == all.end() ? nullptr : *found;
}

Player* Server::FindPlayer(std::string_view nickname) {
    const Account* account = accounts_.FindByNickname(nickname);
    // Nothing also when the account exists but is not signed in.
    return account ? FindPlayer(*account) : nullptr;
}

std::vector<Connection*> Server::connections() const {
    std::vector<Connection*> open;
    for (const auto& connection : connections_) {
        if (connection->isOpen())
            open.push_back(connection.get());
    }
    return open;
}

// Only the pointers are kept, so both taps must outlive their use here.
void Server::SetTaps(Tap& stream, Tap& battle) {
    streamTap_ = &stream;
    battleTap_ = &battle;
}

} // namespace corvane::server
