#pragma once

#include "network/wire/link_traffic.h"
#include "network/wire/packet.h"

#include <functional>

namespace corvane {

/// Tells the player that the connection failed. Sessions call it on the main thread only.
using FailureReport = std::function<void()>;

/// One transport connection with its framing. Every operation belongs to the main thread.
class ISession {
public:
    static constexpr int kSendFailed = -1;

    virtual ~ISession() = default;

    virtual bool Initialize() { return true; }
    virtual void Destroy() { Disconnect(); }
    virtual bool Connect(const std::string& ip, std::uint16_t port) = 0;
    virtual void Disconnect() = 0;
    virtual bool IsConnected() const = 0;
    /// The last connect failed, and the player has been told.
    virtual bool hasFailedToConnect() const { return false; }

    /// The number of bytes sent; 0 or kSendFailed when nothing was.
    virtual int SendPacket(const Packet& packet) = 0;

    /// Takes the next whole packet, if one has arrived. Never waits.
    virtual bool RecvPacket(Packet& packet) = 0;

    /// Nothing unless a socket is open.
    virtual std::optional<LinkTraffic> traffic() const = 0;
};

} // namespace corvane
