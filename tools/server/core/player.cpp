/*
 * Queues every notice first and sends the queue, in order, once the lobby has been reached and
 * nothing holds it.
 */
#include "server/core/player.h"

namespace corvane::server {
namespace {
constexpr std::size_t kMaxWaitingNotices = 4096;
} // namespace

Player::Player(Connection& link, Account& owner, std::uint16_t userId)
    : server(link.server), connection(link), gameServer(*link.gameServer), account(owner), id(userId) {}

void Player::ReleaseNotices() {
    holdsNotices_ = false;
    SendWaitingNotices();
}

void Player::NotifyBody(CommandId command, Bytes body) {
    // A full queue loses its oldest notice, so a player who never reaches the lobby cannot make it
    // grow without end.
    if (waitingNotices_.size() == kMaxWaitingNotices)
        waitingNotices_.pop_front();
    waitingNotices_.push_back({command, std::move(body)});
    SendWaitingNotices();
}

void Player::SendWaitingNotices() {
    if (!hasReachedLobby_ || holdsNotices_)
        return;
    for (const Notice& notice : std::exchange(waitingNotices_, {}))
        Send(notice.command, notice.body);
}

} // namespace corvane::server
