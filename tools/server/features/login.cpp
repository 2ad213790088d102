// The road from the session server to a signed-in player, and its shorter form for a change of server.

#include "network/wire/ciphers.h"
#include "server/feature.h"
#include "server/features/account_notices.h"

#include <fmt/format.h>

#include <random>
#include <set>

namespace corvane::server {
namespace {

// A session connection first names its platform account, then proves the login and earns a ticket
// under its usn, which the server keeps for all connections. With the ticket it may ask for
// servers and addresses. On a game server a new connection claims that usn, is admitted if the
// ticket is there and a place is free, and becomes a player once SignIn has matched the platform
// id. Leaving a game server issues a stamp that Relogin accepts once.
constexpr std::uint16_t kLoginServerId = 1;
constexpr std::size_t kSessionKeySize = 16;
constexpr std::size_t kLongestPlatformId = 320;

constexpr std::int32_t kPlatformLoginAccepted = 1;
constexpr std::int32_t kPlatformLoginBanned = -2;
constexpr std::uint8_t kAccepted = 0;
constexpr std::uint8_t kRefused = 1;
constexpr std::int32_t kMessengerReady = 0;

/// What the session server vouches for towards the game servers.
struct Tickets {
    // Kept on the server and not in Visitor, since the connection to a game server is a new one
    // and starts with an empty Visitor.
    std::set<std::int32_t> loggedIn;
    // One stamp for each usn: a later exit overwrites an earlier one, and an accepted relogin
    // removes it.
    std::map<std::int32_t, std::uint32_t> reloginStamps;
};

/// How far one connection has come.
struct Visitor {
    // Set by PlatformLogin on a session connection, and by ConnectToGameServer, from the client's
    // own claim, on a game server. HoldsTicket looks up whichever is here.
    std::int32_t usn = 0;
    bool isAdmitted = false;
};

// Null for an unknown account as well as a banned one, so callers refuse both alike.
Account* AccountInGoodStanding(Server& server, std::int32_t usn) {
    Account* account = server.accounts().Find(usn);
    return account && !account->banned ? account : nullptr;
}

std::vector<QV_SERVER> ServerList(Server& server) {
    std::vector<QV_SERVER> list;
    for (const GameServer& gameServer : server.gameServers()) {
        // Numbers start at 0 and names at 1: number 0 is shown as "Local 1".
        list.push_back({.server_type = gameServer.type,
                        .server_number = gameServer.number,
                        .user_count = static_cast<std::uint16_t>(server.PlayersOn(gameServer).size()),
                        .max_user = gameServer.capacity,
                        .server_name = fmt::format("Local {}", gameServer.number + 1)});
    }
    return list;
}

const GameServer* FindGameServer(Server& server, std::uint16_t number) {
    // The number is used as a position in the list, while ServerList sends each server's own
    // number. The two must agree, or clients are led to another server.
    return number < server.gameServers().size() ? &server.gameServers()[number] : nullptr;
}

void Greet(Connection& connection) {
    // Only connections to a game server have this set; the others belong to the session server and
    // get its greeting.
    if (connection.gameServer)
        connection.Send(QV_CONNECTIONACCEPT_ACK);
    else
        connection.Send(QV_CONNECT_ACK);
}

void PlatformLogin(Connection& connection, Packet& packet) {
    PlatformType platform{};
    std::string platformId;
    std::int32_t country = 0;
    packet.Read(I32(platform), platformId, country);
    // The answer has no way to refuse but the ban.
    if (platformId.empty() || platformId.size() > kLongestPlatformId) {
        connection.Close();
        return;
    }

    Account* account = connection.server.accounts().Find(platform, platformId);
    if (!account) {
        // The first login creates the account, and only then is the country taken over; later
        // logins leave it as it is.
        account = &connection.server.CreateAccount(platform, platformId);
        account->country = country;
    }
    // Replaces the whole state, so a second platform login on this connection also drops an
    // earlier admission. A banned account is noted here too, but SessionLogin refuses it.
    connection.state<Visitor>() = {.usn = account->usn};
    connection.Send(QV_PLATFORM_LOGIN_ACK, account->banned ? kPlatformLoginBanned : kPlatformLoginAccepted,
                    account->usn);
}

void SessionLogin(Connection& connection, Packet& packet) {
    std::int32_t usn = 0;
    std::string token;
    packet.Read(Unused<std::uint16_t>{}, usn, Unused<std::string>{}, Unused<std::int64_t>{}, Unused<std::string>{},
                token);

    Server& server = connection.server;
    Visitor& visitor = connection.state<Visitor>();
    // The usn must be the one that PlatformLogin gave this connection, so a client can't go on
    // with another account's number.
    visitor.isAdmitted =
        usn == visitor.usn && token == server.config().loginToken && AccountInGoodStanding(server, usn);
    if (!visitor.isAdmitted) {
        connection.Send(QV_LOGIN_ACK, kRefused);
        return;
    }
    server.state<Tickets>().loggedIn.insert(usn);
    connection.Send(QV_LOGIN_ACK, kAccepted, kLoginServerId);
}

bool HoldsTicket(Connection& connection) {
    return connection.server.state<Tickets>().loggedIn.contains(connection.state<Visitor>().usn);
}

void ListServers(Connection& connection, Packet&) {
    if (HoldsTicket(connection)) {
        connection.Send(QV_SERVERLIST_ACK, U32(connection.state<Visitor>().usn),
                        Counted<std::uint16_t>(ServerList(connection.server)));
    }
}

void TellServerAddress(Connection& connection, Packet& packet) {
    // Without a ticket there is no answer at all, whereas an unknown server number is answered
    // with an empty address.
    if (!HoldsTicket(connection))
        return;
    // The server number is the second field, so the first has to be skipped.
    packet.Skip<std::uint16_t>();
    const GameServer* gameServer = FindGameServer(connection.server, packet.Read<std::uint16_t>());
    connection.Send(QV_SERVERIP_ACK, gameServer
                                         ? HideServerAddress(gameServer->address, connection.server.config().passPhrase)
                                         : Bytes());
}

/// The key that a client coming from another game server gets under its public key; it never uses it.
Bytes WrappedSessionKey(ByteView publicKeyBlock) {
    std::random_device random;
    Bytes key(kSessionKeySize);
    std::ranges::generate(key, [&] { return static_cast<std::uint8_t>(random()); });
    // A key block that can't be used gives an empty key, and the client is still let in.
    return WrapKey(key, publicKeyBlock).value_or(Bytes());
}

void ConnectToGameServer(Connection& connection, Packet& packet) {
    // A connection that already has a player keeps its state; the claim below would overwrite its
    // usn.
    if (connection.player())
        return;
    const auto [loginServerId, usn] = packet.Read<std::uint16_t, std::int32_t>();
    // Used without a null check, so this handler belongs on the guest routes and not on those of
    // the session server.
    const GameServer& gameServer = *connection.gameServer;
    Visitor& visitor = connection.state<Visitor>();
    // Must come before the admission check, because HoldsTicket reads the usn from the visitor.
    visitor.usn = usn;
    // A server with 100 places takes the newcomer while up to 99 players are on it, and refuses at
    // 100.
    visitor.isAdmitted = loginServerId == kLoginServerId && HoldsTicket(connection) &&
                         connection.server.PlayersOn(gameServer).size() < gameServer.capacity;

    if (!visitor.isAdmitted) {
        connection.Send(QV_CONNECTION_ACK, kRefused);
    } else if (!packet.IsRemainData()) {
        connection.Send(QV_CONNECTION_ACK, kAccepted, gameServer.number);
    } else {
        // Only a client that has sent a public key gets here, and only its answer carries a
        // wrapped key.
        const Bytes publicKeyBlock = packet.ReadList<std::int32_t, std::uint8_t>();
        connection.Send(QV_CONNECTION_ACK, kAccepted, gameServer.number,
                        Counted<std::uint32_t>(WrappedSessionKey(publicKeyBlock)));
    }
}

void TakeUserData(Connection& connection, Packet&) {
    // Repeats the outcome of ConnectToGameServer; false if that has not been asked for yet.
    connection.Send(QV_SENDUSERDATA_ACK, connection.state<Visitor>().isAdmitted);
}

void SignIn(Connection& connection, Packet& packet) {
    std::string platformId;
    PlatformType platform{};
    // Here the id comes before the platform type, the other way round than in PlatformLogin.
    packet.Read(platformId, I32(platform));

    const Visitor& visitor = connection.state<Visitor>();
    // The account is looked up again, so a ban given since the session login still counts.
    Account* account = visitor.isAdmitted ? AccountInGoodStanding(connection.server, visitor.usn) : nullptr;
    // This ties the claimed usn to its owner: platform and id must both be those of the account,
    // otherwise the connection is closed without an answer.
    if (account && account->platform == platform && account->platformId == platformId)
        SendAccountData(connection.server.SignIn(connection, *account));
    else
        connection.Close();
}

void LogInToMessenger(Player& player, Packet&) {
    player.Send(QV_MESSENGER_EX_LOGIN_ACK, kMessengerReady);
}

void ListServersInLobby(Player& player, Packet&) {
    player.Send(QV_PLATFORM_SERVERLIST_ACK, U32(player.account.usn), Counted<std::uint16_t>(ServerList(player.server)));
}

void TellServerAddressInLobby(Player& player, Packet& packet) {
    // An unknown number gets no answer here, unlike in TellServerAddress.
    if (const GameServer* gameServer = FindGameServer(player.server, packet.Read<std::uint16_t>()))
        player.Send(QV_USERGAMESERVERIP_ACK, Unused<std::int32_t>{}, gameServer->address);
}

void ExitGameServer(Player& player, Packet&) {
    // The exit time in whole seconds, cut to 32 bits.
    const auto stamp = static_cast<std::uint32_t>(player.server.utcNow().time_since_epoch().count());
    // Stored on the server, because the client brings the stamp back over another connection.
    player.server.state<Tickets>().reloginStamps[player.account.usn] = stamp;
    player.Send(QV_EXITGAMESERVER_ACK, stamp);
    player.connection.Close();
}

void Relogin(Connection& connection, Packet& packet) {
    const auto [usn, stamp, loginServerId] = packet.Read<std::int32_t, std::uint32_t, std::uint16_t>();
    auto& stamps = connection.server.state<Tickets>().reloginStamps;
    const auto issued = stamps.find(usn);
    // Kept in a variable because the erase below invalidates the iterator. A wrong stamp leaves
    // the stored one in place, so the right one still works afterwards.
    const bool accepted = issued != stamps.end() && issued->second == stamp && loginServerId == kLoginServerId;
    if (accepted)
        stamps.erase(issued);
    connection.Send(QV_RELOGIN_ACK, accepted);
}

const Feature kLogin("login", [](Routes& routes) {
    routes.connected.Add(Greet);
    routes.session.On(QV_PLATFORM_LOGIN_REQ, PlatformLogin);
    routes.session.On(QV_LOGIN_REQ, SessionLogin);
    routes.session.On(QV_RELOGIN_REQ, Relogin);

    // A client that a game server has refused asks that same server for another.
    for (auto* table : {&routes.session, &routes.guest}) {
        table->On(QV_SERVERLIST_REQ, ListServers);
        table->On(QV_SERVERIP_REQ, TellServerAddress);
    }
    // A guest takes these steps in order: the claim, the question whether it was admitted, then
    // the sign-in that makes it a player and opens the player routes below.
    routes.guest.On(QV_CONNECTION_REQ, ConnectToGameServer);
    routes.guest.On(QV_SENDUSERDATA_REQ, TakeUserData);
    routes.guest.On(QV_GETDBDATA_REQ, SignIn);

    routes.player.On(QV_MESSENGER_EX_LOGIN_REQ, LogInToMessenger);
    routes.player.On(QV_PLATFORM_SERVERLIST_REQ, ListServersInLobby);
    routes.player.On(QV_PLATFORM_SERVERIP_REQ, TellServerAddressInLobby);
    routes.player.On(QV_EXITGAMESERVER_REQ, ExitGameServer);
});

} // namespace
} // namespace corvane::server
