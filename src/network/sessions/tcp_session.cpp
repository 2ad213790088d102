/*
 * Runs one stream whose worker thread queues bytes through Append while the main thread cuts
 * packets from that queue in RecvPacket. The worker only marks a failure in two atomics;
 * RecvPacket or SendPacket later drops the link, sets isFailureKnown_ and calls reportFailure_ on
 * the caller's thread. Connect starts with an empty queue, whereas Disconnect leaves the queued
 * bytes to be read.
 */
#include "network/sessions/tcp_session.h"

#include "network/sessions/link.h"

namespace corvane {
namespace {

// A peer that gets this far ahead of the frame loop is flooding us, and the link is closed.
constexpr std::size_t kMaxBacklog = 16 * VoskTCPProtocol::kMaxBodySize;

} // namespace

StreamSession::StreamSession(std::unique_ptr<INetProtocol> protocol, Buffers buffers, FailureReport reportFailure)
    : protocol_(std::move(protocol)), reportFailure_(std::move(reportFailure)), receiveBufferSize_(buffers.receive),
      sendBuffer_(buffers.send), received_(buffers.receive) {}

StreamSession::~StreamSession() = default;

bool StreamSession::Connect(const std::string& ip, std::uint16_t port) {
    // The old link goes before the queue is cleared, since its worker could otherwise append stale
    // bytes to the new stream. The call is qualified so that no override runs here.
    StreamSession::Disconnect();
    ClearReceived();
    ip_ = ip;
    port_ = port;
    link_ = Link::OpenStream(ip, port,
                             {.bufferSize = receiveBufferSize_,
                              .take = [this](ByteView bytes) { return Append(bytes); },
                              .fail =
                                  [this](Link::Failure failure) {
                                      // Written before receiveFailed_, so whoever sees that flag
                                      // also sees which kind of failure it was.
                                      connectFailed_ = failure == Link::Failure::Connect;
                                      receiveFailed_ = true;
                                  }});
    if (link_)
        return true;
    reportFailure_();
    return false;
}

void StreamSession::Disconnect() {
    // The link goes first, because a running worker could set the flags again after they are
    // cleared.
    link_.reset();
    receiveFailed_ = false;
    connectFailed_ = false;
    isFailureKnown_ = false;
}

bool StreamSession::hasFailedToConnect() const {
    // The worker may have set connectFailed_ already, but the answer stays false until the main
    // thread has handled the failure.
    return isFailureKnown_ && connectFailed_;
}

bool StreamSession::IsConnected() const {
    return link_ && link_->isOpen();
}

int StreamSession::SendPacket(const Packet& packet) {
    const std::size_t length = protocol_->Encode(packet, sendBuffer_);
    return length == 0 ? kSendFailed : SendPacket(ByteView(sendBuffer_).first(length));
}

int StreamSession::SendPacket(ByteView bytes) {
    if (!link_)
        return 0;
    // Sampled before the send, as it decides the result: kSendFailed if an open link refuses the
    // bytes, 0 if the link had closed earlier.
    const bool wasOpen = link_->isOpen();
    if (wasOpen && link_->Send(bytes))
        return static_cast<int>(bytes.size());
    link_.reset();
    // Cleared so that the next RecvPacket does not report the same failure again. connectFailed_
    // stays for hasFailedToConnect.
    receiveFailed_ = false;
    isFailureKnown_ = true;
    reportFailure_();
    return wasOpen ? kSendFailed : 0;
}

bool StreamSession::RecvPacket(Packet& packet) {
    // Looked at before the queue, so that every frame that came before the failure is delivered before it.
    const bool failed = receiveFailed_;
    const int length = CutFrame(packet);
    if (length > 0)
        return true;
    // A stream that does not frame cannot go on, and the player hears of it at once.
    const bool isBroken = length == INetProtocol::kBadFrame && link_ && link_->isOpen();
    if (length == INetProtocol::kBadFrame) {
        if (link_)
            link_->Close();
        // The frame boundaries are lost, so the remaining bytes are useless and would only be cut
        // wrongly on the next call.
        ClearReceived();
    }
    if (failed || isBroken) {
        // Told once: a later send finds no socket and is quiet.
        link_.reset();
        receiveFailed_ = false;
        isFailureKnown_ = true;
        reportFailure_();
    }
    return false;
}

std::optional<LinkTraffic> StreamSession::traffic() const {
    return link_ ? link_->traffic() : std::nullopt;
}

bool StreamSession::IsRecv() const {
    const std::lock_guard guard(receivedLock_);
    return received_.dataSize() > 0;
}

bool StreamSession::Append(ByteView bytes) {
    const std::lock_guard guard(receivedLock_);
    // A chunk is taken whole or refused whole; one that fills the queue to exactly kMaxBacklog
    // still fits.
    if (received_.dataSize() + bytes.size() > kMaxBacklog)
        return false;
    received_.Enqueue(bytes);
    return true;
}

int StreamSession::CutFrame(Packet& packet) {
    // Cutting holds the lock throughout, since Append changes the same queue from the worker.
    const std::lock_guard guard(receivedLock_);
    return protocol_->Cut(packet, received_);
}

void StreamSession::ClearReceived() {
    const std::lock_guard guard(receivedLock_);
    received_.Clear();
}

int BrellTCPNetwork2::SendPacket(CommandId command, Packet& packet) {
    // The id and size are written into the caller's own packet before it is encoded.
    packet.SetCommandID(command);
    packet.CalculateWriteSize();
    return SendPacket(packet);
}

} // namespace corvane
