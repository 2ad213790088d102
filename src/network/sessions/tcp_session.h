#pragma once

#include "engine/platform/application.h"
#include "network/sessions/session.h"
#include "network/wire/framing.h"

#include <atomic>
#include <mutex>

namespace corvane {

class Link;

/// A session over a stream: a worker appends the bytes that arrive, and the main thread cuts them into packets.
class StreamSession : public ISession {
public:
    struct Buffers {
        std::size_t receive;
        std::size_t send;
    };

    ~StreamSession() override;

    /// Returns at once and connects on the link's thread; what is sent meanwhile waits for the connect. A failure is
    /// reported from RecvPacket, on the main thread.
    bool Connect(const std::string& ip, std::uint16_t port) override;

    /// Frames that have arrived can still be taken, until the next Connect.
    void Disconnect() override;

    bool IsConnected() const override;
    bool hasFailedToConnect() const override;

    /// A send on a link that failed before the failure was seen is reported here.
    int SendPacket(const Packet& packet) override;
    int SendPacket(ByteView bytes);

    bool RecvPacket(Packet& packet) override;
    std::optional<LinkTraffic> traffic() const override;

    /// Whether bytes are waiting to be cut.
    bool IsRecv() const;

    const std::string& IP() const { return ip_; }
    std::uint16_t Port() const { return port_; }

protected:
    StreamSession(std::unique_ptr<INetProtocol> protocol, Buffers buffers, FailureReport reportFailure);

private:
    bool Append(ByteView bytes);
    int CutFrame(Packet& packet);
    void ClearReceived();

    std::unique_ptr<INetProtocol> protocol_;
    FailureReport reportFailure_;
    std::size_t receiveBufferSize_;
    Bytes sendBuffer_;
    std::string ip_;
    std::uint16_t port_ = 0;

    mutable std::mutex receivedLock_;
    ByteQueue received_;
    std::atomic<bool> receiveFailed_ = false;
    std::atomic<bool> connectFailed_ = false;
    bool isFailureKnown_ = false;

    std::unique_ptr<Link> link_; ///< Last, so that its thread stops before what it writes to goes away.
};

/// A stream session over the framing T.
template <class T>
class TCPSession : public StreamSession {
public:
    /// Ends the game; no session asks for that today.
    static void ExitGame(bool quit) {
        if (quit)
            Application::Quit();
    }

protected:
    TCPSession(Buffers buffers, FailureReport reportFailure)
        : StreamSession(std::make_unique<T>(), buffers, std::move(reportFailure)) {}
};

/// The connection to the session server, and then to the game server.
class BrellTCPNetwork final : public TCPSession<VoskTCPProtocol> {
public:
    explicit BrellTCPNetwork(FailureReport reportFailure) : TCPSession(kBuffers, std::move(reportFailure)) {}

private:
    static constexpr Buffers kBuffers{.receive = 9472, .send = 9472};
};

/// A stream to a battle server. Battles use datagrams instead.
class BrellTCPNetwork2 final : public TCPSession<VoskTCPProtocol2> {
public:
    explicit BrellTCPNetwork2(FailureReport reportFailure) : TCPSession(kBuffers, std::move(reportFailure)) {}

    using StreamSession::SendPacket;
    int SendPacket(CommandId command, Packet& packet);

private:
    static constexpr Buffers kBuffers{.receive = 9472, .send = 9472};
};

} // namespace corvane
