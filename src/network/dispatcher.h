#pragma once

#include "network/net_content.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace corvane {

/// The table from command numbers to the handlers of one scene's network object:
///
///     static const Dispatcher<Network_Title> kHandlers{
///         {QV_CONNECT_ACK, &Network_Title::SessionServer_Connect_Ack},
///         {QV_LOGIN_ACK, &Network_Title::SessionServer_Login_Ack},
///     };
///     kHandlers.Drain(*this, net->TCP());
template <class Owner>
class Dispatcher {
public:
    using Handler = std::function<void(Owner&, Packet&)>;

    /// A command and its handler: a method with or without the packet, or a function.
    struct Route {
        Route(CommandId id, Handler function) : command(id), handler(std::move(function)) {}
        Route(CommandId id, void (Owner::*method)())
            : Route(id, [method](Owner& owner, Packet&) { (owner.*method)(); }) {}
        Route(CommandId id, void (*function)(Packet&))
            : Route(id, [function](Owner&, Packet& packet) { function(packet); }) {}

        CommandId command;
        Handler handler;
    };

    Dispatcher() = default;
    Dispatcher(std::initializer_list<Route> routes) { Add(routes); }

    /// For tables that several features fill. A command's later route replaces its earlier one.
    void Add(std::initializer_list<Route> routes) {
        for (const Route& route : routes)
            handlers_[route.command] = route.handler;
    }

    /// A packet without a handler is dropped, and the result is false.
    bool Dispatch(Owner& owner, Packet& packet) const {
        const auto found = handlers_.find(packet.CommandID());
        if (found == handlers_.end())
            return false;
        found->second(owner, packet);
        return true;
    }

    /// Handles every packet that has arrived on the channel, in order. The number that had a handler.
    int Drain(Owner& owner, NetContent& channel) const {
        Packet packet;
        int known = 0;
        for (int taken = 0; taken < kMaxPacketsPerDrain && channel.RecvPacket(packet); ++taken)
            known += Dispatch(owner, packet) ? 1 : 0;
        return known;
    }

    bool contains(CommandId command) const { return handlers_.contains(command); }
    std::vector<CommandId> commands() const {
        std::vector<CommandId> all;
        for (const auto& [command, handler] : handlers_)
            all.push_back(command);
        std::ranges::sort(all);
        return all;
    }
    std::size_t size() const { return handlers_.size(); }

private:
    /// Lets the frame end even while a peer sends faster than we can handle.
    static constexpr int kMaxPacketsPerDrain = 10'000;

    std::unordered_map<CommandId, Handler> handlers_;
};

} // namespace corvane
