#pragma once

#include "server/core/server.h"
#include "support/wiretap.h"

namespace corvane {

class Puppet;

/// The local servers inside the test's process: on a loopback address of their own and on the game's stepped clock.
/// It points the settings `session_server` and `manager_url` at itself, so make it before the game starts.
class StandIn final : private server::Clock {
public:
    /// The default keeps the accounts in memory.
    explicit StandIn(std::string accountFile = {});
    ~StandIn() override;

    server::Server& server() { return *server_; }

    /// Polls the servers until every byte and datagram that either end has sent has reached the other, and every
    /// hang-up has been seen. It compares counters and never sleeps; call it between frames.
    void Settle();

    /// Has Settle wait for one more socket, beside those of GameNet and the puppets.
    void Watch(std::function<std::optional<LinkTraffic>()> link);

    /// Lets time pass for the servers alone, in steps; for tests without a client.
    void Run(double seconds);

    /// Moves the servers' calendar and fires no timer.
    void SkipDays(int days) { skippedDays_ += std::chrono::days(days); }

    /// Stops the servers, which closes every connection, and starts them on the same account file.
    void Restart();

    /// Accounts made from now on start the tutorial, as for a new player; otherwise they have finished it.
    void StartNewAccountsInTheTutorial();

    /// The account of that nickname. If there is none, a new one is made that has finished the tutorial.
    server::Account& AccountOf(const std::string& nickname);

    /// Changes the client's account when it next logs in, whoever it signs in as. Calls add up.
    void EditAccountAtLogin(std::function<void(server::Account&)> edit);

    /// Without an open connection, or a signed-in player, these end the test.
    server::Connection& clientConnection();
    server::Player& clientPlayer();
    server::Account& clientAccount() { return clientPlayer().account; }
    bool isClientConnected();

    /// Hangs up on the client after everything that was sent to it.
    void DropClient();

    /// Replaces the manager file.
    void SetManagerFile(std::string text);

    /// The client's messages with the session and game servers, and with the battle server.
    Wiretap tcp{*this, LinkTraffic::Kind::Stream};
    Wiretap udp{*this, LinkTraffic::Kind::Datagram};

    bool IsPuppet(LinkTraffic::Kind kind, const Endpoint& client) const;

private:
    friend class Puppet;

    double now() const override;
    std::chrono::sys_seconds utcNow() const override;

    void Start();
    std::vector<LinkTraffic> ClientLinks();
    bool IsOurs(const LinkTraffic& link) const;
    void NoteNewDatagramSockets();
    bool IsQuiet();
    server::Connection* FindClientConnection();

    server::Config config_;
    double ownSeconds_ = 0;
    std::chrono::days skippedDays_{0};
    std::vector<Puppet*> puppets_;
    std::set<std::pair<LinkTraffic::Kind, std::uint16_t>> puppetPorts_;
    std::vector<std::function<std::optional<LinkTraffic>()>> watched_;
    std::set<std::uint64_t> knownDatagramSockets_;
    bool isSettling_ = false;
    bool newAccountsPlayTheTutorial_ = false;
    std::unique_ptr<server::Server> server_;
};

} // namespace corvane
