#pragma once

#include "network/wire/link_traffic.h"
#include "network/wire/packet.h"

#include <functional>
#include <unordered_map>

namespace corvane::server {

class Connection;
class Player;
class Server;
struct Account;

/// Functions that are called in the order in which they were added.
template <class... Args>
class Hook {
public:
    void Add(std::function<void(Args...)> function) { functions_.push_back(std::move(function)); }

    void Raise(Args... args) const {
        for (const auto& function : functions_)
            function(args...);
    }

private:
    std::vector<std::function<void(Args...)>> functions_;
};

/// Handlers by command number. Several features may handle one command; each reads the body from its start.
template <class... Context>
class HandlerTable {
public:
    void On(CommandId command, std::function<void(Context..., Packet&)> handler) {
        handlers_[command].push_back(std::move(handler));
    }

    /// False when nobody handles the command.
    bool Dispatch(Context... context, const Packet& packet) const {
        const auto found = handlers_.find(packet.CommandID());
        if (found == handlers_.end())
            return false;
        for (const auto& handler : found->second) {
            Packet unread(packet.CommandID(), packet.body());
            handler(context..., unread);
        }
        return true;
    }

    bool contains(CommandId command) const { return handlers_.contains(command); }

private:
    std::unordered_map<CommandId, std::vector<std::function<void(Context..., Packet&)>>> handlers_;
};

/// Everything that a feature can attach itself to.
struct Routes {
    /// Requests of a signed-in player to a game server: nearly all of the game.
    HandlerTable<Player&> player;
    /// Requests to the session server.
    HandlerTable<Connection&> session;
    /// Requests to a game server that need no sign-in.
    HandlerTable<Connection&> guest;
    /// Datagrams to the battle server, with their sender.
    HandlerTable<Server&, const Endpoint&> battle;

    Hook<Server&> started;
    /// On every poll, however little time has passed.
    Hook<Server&> tick;
    Hook<Connection&> connected;

    Hook<Server&, Account&> accountCreated;
    /// Just before the account goes, and after its player was signed out.
    Hook<Server&, Account&> accountDeleted;

    /// Before the account data is sent. A new account has no nickname yet. A change of server signs out and in again.
    Hook<Player&> signedIn;
    Hook<Player&> enteredChannel;
    /// The lobby's first request since the sign-in has arrived; from now on it hears notices.
    Hook<Player&> reachedLobby;
    /// While the player still counts as in the channel; also comes before signingOut.
    Hook<Player&> leavingChannel;
    /// The connection has ended, for whatever reason.
    Hook<Player&> signingOut;
};

/// Registers a feature, beside its handlers: `const Feature kMail("mail", [](Routes& routes) { ... });`
class Feature {
public:
    Feature(std::string_view name, void (*addRoutes)(Routes&));

    /// The routes of all features, which take their turns in the order of their names.
    static Routes AllRoutes();
};

} // namespace corvane::server
