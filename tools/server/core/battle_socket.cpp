/*
 * Frames battle messages into single datagrams and decodes those that arrive, counting both per
 * client port. Outgoing messages pass the battle tap here, while incoming ones meet it in
 * Server::ServeBattle.
 */
#include "server/core/battle_socket.h"

#include "server/core/server.h"

namespace corvane::server {
namespace {

constexpr std::size_t kMaxClientDatagram = 1400;

// A flood must leave time for the other sockets.
constexpr int kMaxDatagramsPerPoll = 1024;

const BrellTCPProtocol kFraming;

} // namespace

BattleSocket::BattleSocket(Server& server, std::unique_ptr<DatagramSocket> socket)
    : server_(server), socket_(std::move(socket)) {}

void BattleSocket::SendBody(const Endpoint& client, CommandId command, Bytes body) {
    // The tap can hold a message back by returning false.
    if (server_.battleTap().Outgoing(client, command, body))
        SendRaw(client, kFraming.Frame(command, body));
}

void BattleSocket::SendRaw(const Endpoint& client, ByteView bytes) {
    if (socket_->Send(client, bytes))
        ++counts(client.port).sent;
}

std::vector<BattleSocket::Message> BattleSocket::Receive() {
    std::vector<Message> messages;
    for (int i = 0; i < kMaxDatagramsPerPoll; ++i) {
        const std::optional<DatagramSocket::Datagram> datagram = socket_->Receive();
        if (!datagram)
            break;
        // Counted before the checks, so an oversized or undecodable datagram counts as received
        // although it is then dropped.
        ++counts(datagram->sender.port).received;
        Packet packet;
        if (datagram->bytes.size() <= kMaxClientDatagram && kFraming.Decode(packet, datagram->bytes) > 0)
            messages.push_back({datagram->sender, std::move(packet)});
    }
    return messages;
}

} // namespace corvane::server
