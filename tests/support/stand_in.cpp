/*
 * Runs the game's servers inside the test process, on a private loopback address, and keeps them
 * in step with the client and the puppets. Settle is the heart of it: it polls the servers and
 * puppets until each side has received what the other sent. Nearly everything that looks at or
 * changes the connections settles first or afterwards. The servers' clock is the game's clock plus
 * seconds of their own, which Run adds.
 */
#include "support/stand_in.h"

#include "engine/core/clock.h"
#include "engine/core/settings.h"
#include "network/game_net.h"
#include "server/features/starter_kit.h"
#include "support/drive_process.h"
#include "support/loopback.h"
#include "support/puppet.h"

#include <fmt/format.h>

#include <thread>

namespace corvane {
namespace {

using Kind = LinkTraffic::Kind;

// Only a fault makes the sockets stay busy this long, however loaded the machine is.
constexpr std::chrono::seconds kSettleLimit{20};
constexpr double kRunStep = 0.05;
constexpr int kManagerPort = 27980;

void Set(std::string_view key, const std::string& value) {
    if (const std::optional<std::string> error = Settings::Override(fmt::format("{}={}", key, value)))
        throw std::runtime_error(*error);
}

/// Looks without making a network object where the test has none.
std::optional<LinkTraffic> GameLink(NetContent& (GameNet::*channel)()) {
    GameNet* net = GameNet::Existing();
    return net ? (net->*channel)().traffic() : std::nullopt;
}

// The two ends mirror each other: what is local to one is remote to the other, and what one has
// sent the other must have received. A client that has sent 120 while the server has received 100
// is not in step.
bool AreInStep(const LinkTraffic& client, const LinkTraffic& server) {
    return client.local == server.remote && client.remote == server.local && client.sent == server.received &&
           client.received == server.sent;
}

} // namespace

StandIn::StandIn(std::string accountFile) {
    const std::string address = PrivateLoopbackAddress();
    // The overrides come before the servers' configuration is read from the settings, so the
    // client and the servers agree on the address.
    Set("session_server", address);
    Set("manager_url", fmt::format("http://{}:{}/manager.txt", address, kManagerPort));
    config_ = server::Config::FromSettings();
    config_.accountFile = std::move(accountFile);
    Start();
    Watch([] { return GameLink(&GameNet::TCP); });
    Watch([] { return GameLink(&GameNet::UDP); });
}

StandIn::~StandIn() = default;

// Serves the constructor and Restart alike. A new server knows neither the taps nor the rule for
// new accounts, so both are set here each time.
void StandIn::Start() {
    std::string error;
    server_ = server::Server::Start(config_, *this, error);
    if (!server_)
        throw std::runtime_error(error);
    server_->SetTaps(tcp, udp);
    server_->state<server::NewAccountRules>().tutorialStage =
        newAccountsPlayTheTutorial_ ? server::kTutorialStart : server::kTutorialFinished;
}

void StandIn::StartNewAccountsInTheTutorial() {
    newAccountsPlayTheTutorial_ = true;
    server_->state<server::NewAccountRules>().tutorialStage = server::kTutorialStart;
}

// Replaces the server, while the clients' datagram sockets live on with their counts.
void StandIn::Restart() {
    Settle();
    server_.reset();
    Start();
    for (const LinkTraffic& link : ClientLinks()) {
        if (link.kind == Kind::Datagram)
            server_->battle().counts(link.local.port) = {.sent = link.received, .received = link.sent};
    }
    Settle();
}

double StandIn::now() const {
    return Time::now() + ownSeconds_;
}

std::chrono::sys_seconds StandIn::utcNow() const {
    // The cast drops fractions, so 2.75 seconds of its own move the calendar by 2.
    return Time::utcNow() + std::chrono::seconds(static_cast<std::int64_t>(ownSeconds_)) + skippedDays_;
}

// Moves only the servers' clock, in short steps with a Settle after each, so that timers fire in
// order and their messages arrive on the way. Run(0.12) stops at 0.05, 0.10 and 0.12 past the
// start.
void StandIn::Run(double seconds) {
    Settle();
    for (const double end = ownSeconds_ + seconds; ownSeconds_ < end; Settle())
        ownSeconds_ = std::min(end, ownSeconds_ + kRunStep);
}

void StandIn::Watch(std::function<std::optional<LinkTraffic>()> link) {
    watched_.push_back(std::move(link));
}

void StandIn::Settle() {
    // A hook of a test may look at the log in the middle of a poll.
    if (std::exchange(isSettling_, true))
        return;
    // Must precede the polling, or the quiet check would measure a new socket against an old one's
    // counts.
    NoteNewDatagramSockets();
    udp.SendDue(now());
    const auto deadline = std::chrono::steady_clock::now() + kSettleLimit;
    bool isQuiet = false;
    while (!isQuiet && std::chrono::steady_clock::now() < deadline) {
        server_->Poll();
        for (Puppet* puppet : puppets_)
            puppet->Receive();
        isQuiet = IsQuiet();
        if (!isQuiet)
            std::this_thread::yield();
    }
    // Cleared before the throw, so that a later call settles again instead of returning at once.
    isSettling_ = false;
    if (!isQuiet)
        throw std::runtime_error(
            "the sockets do not fall quiet; is a client connected that the stand-in does not Watch?");
}

// Also keeps puppetPorts_ up to date, on which IsPuppet relies.
std::vector<LinkTraffic> StandIn::ClientLinks() {
    std::vector<LinkTraffic> links;
    for (const auto& watched : watched_) {
        if (const std::optional<LinkTraffic> link = watched(); link && IsOurs(*link)) {
            links.push_back(*link);
            // The system may give the client a port that a puppet once had.
            puppetPorts_.erase({link->kind, link->local.port});
        }
    }
    for (const Puppet* puppet : puppets_) {
        for (const LinkTraffic& link : puppet->links()) {
            links.push_back(link);
            if (puppet->posesAsClient_)
                puppetPorts_.erase({link.kind, link.local.port});
            else
                puppetPorts_.insert({link.kind, link.local.port});
        }
    }
    return links;
}

// A watched link may lead to some other server, whose counts could never match; such a link is
// left out.
bool StandIn::IsOurs(const LinkTraffic& link) const {
    if (link.kind == Kind::Datagram)
        return link.remote == server_->battle().address();
    return link.remote == Endpoint{config_.address, kSessionServerPort} ||
           std::ranges::any_of(server_->gameServers(), [&](const server::GameServer& gameServer) {
               return link.remote == Endpoint{gameServer.address, kGameServerPort};
           });
}

void StandIn::NoteNewDatagramSockets() {
    // A new socket may have the port of an earlier one, whose counts are not its own.
    for (const LinkTraffic& link : ClientLinks()) {
        // The insertion succeeds only the first time a serial is seen, so the counts are reset
        // once per socket.
        if (link.kind == Kind::Datagram && knownDatagramSockets_.insert(link.serial).second)
            server_->battle().counts(link.local.port) = {};
    }
}

bool StandIn::IsQuiet() {
    std::vector<server::Connection*> unmatched = server_->connections();
    for (const LinkTraffic& link : ClientLinks()) {
        if (link.kind == Kind::Datagram) {
            const server::BattleSocket::Counts& counts = server_->battle().counts(link.local.port);
            // Waits while either side is behind: with 3 sent and 2 received, one datagram is still
            // on its way. A surplus is no reason to wait.
            if (counts.received < link.sent || link.received < counts.sent)
                return false;
        } else if (std::erase_if(unmatched, [&](const auto* other) { return AreInStep(link, other->traffic()); }) ==
                   0) {
            return false;
        }
    }
    // What is left was closed by its client, and the servers have yet to notice; or it is another process's.
    return unmatched.empty() || DriveProcess::isAnyRunning();
}

bool StandIn::IsPuppet(Kind kind, const Endpoint& client) const {
    // Compares the kind and the port but not the address.
    return puppetPorts_.contains({kind, client.port});
}

// Finds or creates, so repeated calls give the same account. A new one has finished the tutorial,
// whatever the rule for new accounts says.
server::Account& StandIn::AccountOf(const std::string& nickname) {
    if (server::Account* known = server_->accounts().FindByNickname(nickname))
        return *known;
    server::Account& account = server_->CreateAccount(PlatformType::Google, nickname + "@puppet.invalid");
    account.nickname = nickname;
    account.tutorialStage = server::kTutorialFinished;
    return account;
}

void StandIn::EditAccountAtLogin(std::function<void(server::Account&)> edit) {
    // The edit runs later, when the next login request passes the tap, so the hook owns it.
    tcp.BeforeNext(QV_PLATFORM_LOGIN_REQ, [this, edit = std::move(edit)](Packet& login) {
        PlatformType platform{};
        std::string platformId;
        login.Read(I32(platform), platformId);
        server::Account* known = server_->accounts().Find(platform, platformId);
        // An unknown player's account is created here already, so that there is something to edit.
        edit(known ? *known : server_->CreateAccount(platform, platformId));
    });
}

server::Connection* StandIn::FindClientConnection() {
    // Settling first brings the puppets' ports up to date, so a puppet that has just connected is
    // not taken for the client.
    Settle();
    for (server::Connection* connection : server_->connections()) {
        if (!IsPuppet(Kind::Stream, connection->client()))
            return connection;
    }
    return nullptr;
}

bool StandIn::isClientConnected() {
    return FindClientConnection() != nullptr;
}

server::Connection& StandIn::clientConnection() {
    if (server::Connection* connection = FindClientConnection())
        return *connection;
    throw std::runtime_error("the client is not connected");
}

server::Player& StandIn::clientPlayer() {
    // A client that has only reached the session server has a connection but no player yet.
    if (server::Player* player = clientConnection().player())
        return *player;
    throw std::runtime_error("the client is not signed in on a game server");
}

void StandIn::DropClient() {
    clientConnection().Close();
    Settle();
}

void StandIn::SetManagerFile(std::string text) {
    server_->web().Publish(server_->web().managerPath(), std::move(text));
}

} // namespace corvane
