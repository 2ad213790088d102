/*
 * Moves bytes between a client's socket and two queues, and takes the connection through its
 * phases. Handlers only fill the outbox; Flush does the sending. Close leads from Open to
 * Flushing, then AwaitingHangUp, then Ended, while a socket error or an overfull outbox ends it
 * directly.
 */
#include "server/core/connection.h"

#include "server/core/server.h"

namespace corvane::server {
namespace {

constexpr std::size_t kFirstQueueSize = 16 * 1024;
constexpr std::size_t kMaxUnsent = 8 * 1024 * 1024;
constexpr std::size_t kMaxClientBody = 9466;
constexpr double kHangUpSeconds = 5;

const VoskTCPProtocol kFraming;

} // namespace

Connection::Connection(Server& owner, GameServer* host, std::unique_ptr<StreamSocket> socket)
    : server(owner), gameServer(host), socket_(std::move(socket)), inbox_(kFirstQueueSize), outbox_(kFirstQueueSize) {}

Connection::~Connection() = default;

void Connection::SendBody(CommandId command, Bytes body) {
    if (isOpen() && server.streamTap().Outgoing(client(), command, body))
        SendRaw(kFraming.Frame(command, body));
}

void Connection::SendRaw(ByteView bytes) {
    if (!isOpen())
        return;
    // Checked before adding, so the queue can exceed the limit by one message.
    if (outbox_.dataSize() > kMaxUnsent)
        phase_ = Phase::Ended;
    else
        outbox_.Enqueue(bytes);
}

void Connection::Close() {
    if (!isOpen())
        return;
    phase_ = Phase::Flushing;
    closedAt_ = server.now();
}

LinkTraffic Connection::traffic() const {
    LinkTraffic traffic = socket_->traffic();
    traffic.sent += outbox_.dataSize();
    return traffic;
}

// Reading goes on after Close, with the bytes thrown away, so that none are left unread when the
// socket closes.
void Connection::Receive() {
    const std::optional<ByteView> bytes = socket_->Receive();
    if (!bytes)
        phase_ = Phase::Ended;
    else if (isOpen())
        inbox_.Enqueue(*bytes);
}

bool Connection::NextPacket(Packet& packet) {
    if (!isOpen())
        return false;
    const int length = kFraming.Cut(packet, inbox_);
    // Without a whole frame, everything queued counts as its size, so a client cannot pile up an
    // endless unfinished one.
    const std::size_t frameSize = length > 0 ? static_cast<std::size_t>(length) : inbox_.dataSize();
    if (length == INetProtocol::kBadFrame || frameSize > VoskTCPProtocol::PACKET_HEADERSIZE + kMaxClientBody)
        Close();
    // Close may just have been called for a complete but oversized frame, which must not be
    // handled.
    return length > 0 && isOpen();
}

void Connection::Flush() {
    while (!hasEnded() && outbox_.dataSize() > 0) {
        const std::optional<std::size_t> sent = socket_->Send(outbox_.DequeueInfo());
        if (!sent)
            phase_ = Phase::Ended;
        else if (*sent == 0)
            break;
        else
            outbox_.DequeueComplete(*sent);
    }
    if (phase_ == Phase::Flushing && outbox_.dataSize() == 0) {
        socket_->FinishSending();
        phase_ = Phase::AwaitingHangUp;
    }
    // The limit runs from Close and covers flushing too: closed at 100, the connection ends at the
    // first Flush after 105.
    if (!isOpen() && server.now() > closedAt_ + kHangUpSeconds)
        phase_ = Phase::Ended;
}

} // namespace corvane::server
