#pragma once

#include "server/accounts/account.h"
#include "server/core/connection.h"
#include "server/core/game_server.h"

#include <deque>

namespace corvane::server {

/// An account that is signed in on a game server. It ends with its connection: keep its id, never a pointer to it.
class Player : public StateBag {
public:
    Player(Connection& link, Account& owner, std::uint16_t userId);

    template <class... Fields>
    void Send(CommandId command, const Fields&... fields) {
        connection.Send(command, fields...);
    }

    /// Sends a notice that only the lobby understands. The title and battle scenes would drop it, so it waits until
    /// the lobby has made its first request, and while notices are held.
    template <class... Fields>
    void Notify(CommandId command, const Fields&... fields) {
        NotifyBody(command, BodyOf(fields...));
    }

    void HoldNotices() { holdsNotices_ = true; }
    void ReleaseNotices();

    /// Nothing before the first channel is entered and between two channels.
    const Channel* channel() const { return channel_; }
    const std::string& nickname() const { return account.nickname; }

    Server& server;
    Connection& connection;
    GameServer& gameServer;
    Account& account;

    /// Names the player in channels, rooms and battles: unique on all servers, never 0 and below 65000.
    const std::uint16_t id;

    /// The room within the channel, or 0. Only the rooms feature writes it.
    std::uint16_t roomId = 0;

private:
    friend class Server;

    struct Notice {
        CommandId command;
        Bytes body;
    };

    void NotifyBody(CommandId command, Bytes body);
    void SendWaitingNotices();

    const Channel* channel_ = nullptr;
    bool hasReachedLobby_ = false;
    bool holdsNotices_ = false;
    std::deque<Notice> waitingNotices_;
};

} // namespace corvane::server
