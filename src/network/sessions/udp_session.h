#pragma once

#include "network/sessions/session.h"
#include "network/wire/framing.h"

#include <deque>
#include <mutex>

namespace corvane {

class Link;

/// A session of one frame per datagram, decoded by a worker. Its failures are silent.
class DatagramSession : public ISession {
public:
    static constexpr std::size_t kMaxDatagramSize = 1400;

    ~DatagramSession() override;

    void Destroy() override;

    /// Succeeds for any numeric address: nothing is exchanged with the server.
    bool Connect(const std::string& ip, std::uint16_t port) override;
    void Disconnect() override;

    /// The socket is bound, never connected.
    bool IsConnected() const override { return false; }

    int SendPacket(const Packet& packet) override;
    int SendPacket(ByteView bytes);
    bool RecvPacket(Packet& packet) override;
    std::optional<LinkTraffic> traffic() const override;

protected:
    DatagramSession(std::unique_ptr<INetProtocol> protocol, std::size_t bufferSize);

private:
    bool Append(ByteView datagram);

    std::unique_ptr<INetProtocol> protocol_;
    Bytes sendBuffer_;

    std::mutex receivedLock_;
    std::deque<Packet> received_;

    std::unique_ptr<Link> link_; ///< Last, so that its thread stops before what it writes to goes away.
};

/// A datagram session over the framing T.
template <class T>
class UDPSession : public DatagramSession {
protected:
    explicit UDPSession(std::size_t bufferSize) : DatagramSession(std::make_unique<T>(), bufferSize) {}
};

/// The connection to the battle server.
class BrellUDPNetwork final : public UDPSession<BrellTCPProtocol> {
public:
    BrellUDPNetwork() : UDPSession(kBufferSize) {}

private:
    static constexpr std::size_t kBufferSize = 8192;
};

} // namespace corvane
