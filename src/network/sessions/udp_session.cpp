/*
 * Sends and receives one frame per datagram. The link's worker decodes each datagram in Append and
 * queues the finished packet, and RecvPacket pops it under the same lock. Disconnect keeps packets
 * that are already queued, while Destroy drops them too.
 */
#include "network/sessions/udp_session.h"

#include "network/sessions/link.h"

namespace corvane {
namespace {

// Some seconds of a full room's movement. Beyond it the oldest message goes, as the network might have lost it.
constexpr std::size_t kMaxBacklog = 8192;

} // namespace

DatagramSession::DatagramSession(std::unique_ptr<INetProtocol> protocol, std::size_t bufferSize)
    : protocol_(std::move(protocol)), sendBuffer_(bufferSize) {}

DatagramSession::~DatagramSession() = default;

void DatagramSession::Destroy() {
    // Must precede the clear, which takes no lock: with the link gone, no worker can add a packet.
    Disconnect();
    received_.clear();
}

bool DatagramSession::Connect(const std::string& ip, std::uint16_t port) {
    Disconnect();
    link_ = Link::OpenDatagrams(
        ip, port,
        {.bufferSize = sendBuffer_.size(), .take = [this](ByteView bytes) { return Append(bytes); }, .fail = {}});
    return link_ != nullptr;
}

void DatagramSession::Disconnect() {
    link_.reset();
}

int DatagramSession::SendPacket(const Packet& packet) {
    const std::size_t length = protocol_->Encode(packet, sendBuffer_);
    return length == 0 ? kSendFailed : SendPacket(ByteView(sendBuffer_).first(length));
}

int DatagramSession::SendPacket(ByteView bytes) {
    // A missing link, a refused send and an oversized datagram all give kSendFailed; 1400 bytes
    // still pass, 1401 do not.
    const bool sent = link_ && bytes.size() <= kMaxDatagramSize && link_->Send(bytes);
    return sent ? static_cast<int>(bytes.size()) : kSendFailed;
}

bool DatagramSession::RecvPacket(Packet& packet) {
    const std::lock_guard guard(receivedLock_);
    if (received_.empty())
        return false;
    packet = std::move(received_.front());
    received_.pop_front();
    return true;
}

std::optional<LinkTraffic> DatagramSession::traffic() const {
    return link_ ? link_->traffic() : std::nullopt;
}

bool DatagramSession::Append(ByteView datagram) {
    Packet packet;
    // Decoding happens outside the lock, so RecvPacket waits only for the queue change. A datagram
    // that does not decode is dropped, and the result is still true.
    if (protocol_->Decode(packet, datagram) > 0) {
        const std::lock_guard guard(receivedLock_);
        // Equality is enough, as packets are added one at a time: at 8192 the front one goes and
        // the size is 8192 again.
        if (received_.size() == kMaxBacklog)
            received_.pop_front();
        received_.push_back(std::move(packet));
    }
    return true;
}

} // namespace corvane
