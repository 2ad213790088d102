#pragma once

#include "network/wire/packet.h"
#include "server/core/sockets.h"

#include <map>

namespace corvane::server {

class Server;

/// The battle server's UDP socket: one frame per datagram.
class BattleSocket {
public:
    static constexpr std::uint16_t kPort = 27932;

    struct Message {
        Endpoint sender;
        Packet packet;
    };

    /// The datagrams exchanged with one client port.
    struct Counts {
        std::uint64_t sent = 0;
        std::uint64_t received = 0;
    };

    BattleSocket(Server& server, std::unique_ptr<DatagramSocket> socket);

    /// What a room announces to its members. Clients accept datagrams from exactly here.
    Endpoint address() const { return socket_->local(); }

    template <class... Fields>
    void Send(const Endpoint& client, CommandId command, const Fields&... fields) {
        SendBody(client, command, BodyOf(fields...));
    }

    /// Sends a datagram that need not be a frame, past the tap.
    void SendRaw(const Endpoint& client, ByteView bytes);

    /// The messages that have arrived.
    std::vector<Message> Receive();

    Counts& counts(std::uint16_t clientPort) { return counts_[clientPort]; }

private:
    void SendBody(const Endpoint& client, CommandId command, Bytes body);

    Server& server_;
    std::unique_ptr<DatagramSocket> socket_;
    std::map<std::uint16_t, Counts> counts_;
};

} // namespace corvane::server
