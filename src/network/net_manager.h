#pragma once

#include "network/sessions/session.h"

#include <map>

namespace corvane {

/// The table of sessions, by ids that count from 1.
class NetManager {
public:
    enum class eSessionType { TCP, UDP, WEB, Count };

    static constexpr int kNoSession = -1;

    explicit NetManager(FailureReport reportFailure) : reportFailure_(std::move(reportFailure)) {}

    /// The new session's id, or kNoSession.
    int CreateSession(eSessionType type);
    void DestroySession(int id);

    bool Connect(int id, const std::string& ip, std::uint16_t port);
    bool Disconnect(int id);
    bool IsConnected(int id) const;

    /// Sends the packet and releases its writer.
    int SendPacket(int id, Packet& packet);
    bool RecvPacket(int id, Packet& packet);

    /// The result of the last connect, whichever session made it, as far as it is known yet. While it is false, no
    /// channel sends.
    bool isConnected() const;

    std::optional<LinkTraffic> traffic(int id) const;

private:
    std::unique_ptr<ISession> MakeSession(eSessionType type) const;
    ISession* Find(int id) const;

    FailureReport reportFailure_;
    std::map<int, std::unique_ptr<ISession>> sessions_;
    int lastId_ = 0;
    int lastConnected_ = kNoSession;
    bool isConnected_ = false;
};

} // namespace corvane
