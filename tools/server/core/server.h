#pragma once

#include "server/accounts/account_store.h"
#include "server/core/battle_socket.h"
#include "server/core/clock.h"
#include "server/core/config.h"
#include "server/core/player.h"
#include "server/core/routes.h"
#include "server/core/tap.h"
#include "server/core/web_host.h"

namespace corvane::server {

/// The stand-in for every server that the client talks to. It does nothing between two polls, and runs all features
/// on the thread that polls it.
class Server : public StateBag {
public:
    /// Nothing when a port is taken, an address is not loopback or the account file is damaged; `error` says which.
    static std::unique_ptr<Server> Start(Config config, const Clock& clock, std::string& error);

    /// Signs everybody out and saves.
    ~Server();

    /// Handles what has arrived and what has fallen due, saves what that changed, and sends the answers.
    void Poll();

    double now() const { return clock_.now(); }
    std::chrono::sys_seconds utcNow() const { return clock_.utcNow(); }
    std::chrono::sys_days utcToday() const { return std::chrono::floor<std::chrono::days>(utcNow()); }

    /// Runs `work` at the first poll after the delay. Whoever it concerns may be gone by then: capture ids.
    void After(double seconds, std::function<void()> work);

    const Config& config() const { return config_; }
    AccountStore& accounts() { return accounts_; }
    BattleSocket& battle() { return *battle_; }
    WebHost& web() { return *web_; }
    std::span<GameServer> gameServers() { return gameServers_; }

    /// A new account with whatever the features give to one.
    Account& CreateAccount(PlatformType platform, std::string platformId);

    /// Makes the connection the account's player, and forces off a connection that was so before.
    Player& SignIn(Connection& connection, Account& account);
    void EnterChannel(Player& player, const Channel& channel);
    void LeaveChannel(Player& player);

    /// In the order in which they connected.
    std::vector<Player*> players() const;
    std::vector<Player*> PlayersOn(const GameServer& gameServer) const;
    std::vector<Player*> PlayersIn(const Channel* channel) const;

    Player* FindPlayer(std::uint16_t id) const;
    Player* FindPlayer(const Account& account) const;
    Player* FindPlayer(std::string_view nickname);

    /// The open ones.
    std::vector<Connection*> connections() const;

    /// The taps must outlive the server.
    void SetTaps(Tap& stream, Tap& battle);
    Tap& streamTap() { return *streamTap_; }
    Tap& battleTap() { return *battleTap_; }

private:
    struct Door {
        std::unique_ptr<Listener> listener;
        GameServer* gameServer;
    };

    Server(Config config, const Clock& clock);

    bool OpenSockets(std::string& error);
    bool OpenDoor(const Endpoint& endpoint, GameServer* gameServer, std::string& error);

    void ServeBattle();
    void AcceptConnections();
    void Serve(Connection& connection);
    bool Dispatch(Connection& connection, const Packet& packet);
    void RunDueTimers();
    void SignOutDisconnected();
    void SignOut(Connection& connection);
    void SaveIfDue();
    std::uint16_t NextUserId();

    Config config_;
    const Clock& clock_;
    Routes routes_ = Feature::AllRoutes();
    AccountStore accounts_;
    std::vector<GameServer> gameServers_;

    Tap passThrough_;
    Tap* streamTap_ = &passThrough_;
    Tap* battleTap_ = &passThrough_;

    std::unique_ptr<WebHost> web_;
    std::unique_ptr<BattleSocket> battle_;
    std::vector<Door> doors_;
    std::vector<std::unique_ptr<Connection>> connections_;

    std::multimap<double, std::function<void()>> timers_;
    double nextSaveAt_ = 0;
    std::uint16_t lastUserId_ = 0;
};

} // namespace corvane::server
