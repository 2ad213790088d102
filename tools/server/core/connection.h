#pragma once

#include "network/wire/framing.h"
#include "server/core/sockets.h"
#include "server/core/state_bag.h"

namespace corvane::server {

class Player;
class Server;
struct GameServer;

/// A client's TCP connection to the session server or to a game server.
class Connection : public StateBag {
public:
    Connection(Server& owner, GameServer* host, std::unique_ptr<StreamSocket> socket);
    ~Connection();

    template <class... Fields>
    void Send(CommandId command, const Fields&... fields) {
        SendBody(command, BodyOf(fields...));
    }

    /// Sends bytes that need not be a frame, past the tap.
    void SendRaw(ByteView bytes);

    /// Hangs up once everything sent so far is out. Its player is signed out when the running handler has returned.
    void Close();

    bool isOpen() const { return phase_ == Phase::Open; }
    const Endpoint& client() const { return socket_->traffic().remote; }

    /// Counts bytes that still wait to go out as sent.
    LinkTraffic traffic() const;

    /// Nothing until the client has asked for its account data.
    Player* player() const { return player_.get(); }

    Server& server;
    GameServer* const gameServer; ///< Nothing on the session server.

private:
    friend class Server;

    enum class Phase {
        Open,
        Flushing,
        /// Closing a socket with unread bytes resets it, which can cost the client our last frames.
        AwaitingHangUp,
        Ended,
    };

    void SendBody(CommandId command, Bytes body);
    void Receive();
    bool NextPacket(Packet& packet);
    void Flush();
    bool hasEnded() const { return phase_ == Phase::Ended; }

    std::unique_ptr<StreamSocket> socket_;
    std::unique_ptr<Player> player_;
    ByteQueue inbox_;
    ByteQueue outbox_;
    Phase phase_ = Phase::Open;
    double closedAt_ = 0;
};

} // namespace corvane::server
