#pragma once

#include "network/sessions/tcp_session.h"

namespace corvane {

/// A session that connects anew for each request and hangs up once the answer is there.
class BrellWebNetwork final : public TCPSession<BrellWebProtocol> {
public:
    enum class eNetState {
        Ready,
        Connected,
        TransferComplete,
        ReceiveWait,
        ReceiveComplete,
        End,
        Connect_Error,
        Transfer_Error,
    };

    explicit BrellWebNetwork(FailureReport reportFailure) : TCPSession(kBuffers, std::move(reportFailure)) {}

    /// Only notes where the requests go.
    bool Connect(const std::string& ip, std::uint16_t port) override;

    /// Refused unless the last exchange has ended.
    int SendPacket(const Packet& packet) override;

    bool RecvPacket(Packet& packet) override;

    eNetState state() const { return state_; }

private:
    static constexpr Buffers kBuffers{.receive = 2048, .send = 8192};

    Endpoint server_;
    eNetState state_ = eNetState::End;
};

} // namespace corvane
