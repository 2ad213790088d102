#pragma once

#include "network/net_manager.h"

namespace corvane {

/// One channel: the session of one kind and the packet that is reused for everything sent on it.
class NetContent {
public:
    enum class eServerType { Unknown, LobbyServer, GameServer, SessionServer, LoginServer };

    /// Stands in for the server while `isActive` says so: each request comes straight back as its own answer.
    struct Loopback {
        std::function<bool()> isActive;
        std::function<void(Packet&)> deliver;
    };

    NetContent(NetManager& manager, NetManager::eSessionType type) : manager_(manager), type_(type) {}

    /// Replaces the channel's session, closing the earlier one, and returns the new id.
    int CreateSession();
    void DestroySession();

    bool Connect(std::string_view ip, std::uint16_t port, eServerType serverType);

    /// The channel keeps its session and can connect again.
    bool Disconnect() { return manager_.Disconnect(sessionId_); }
    bool IsConnected() const { return manager_.IsConnected(sessionId_); }

    /// Begins a message; whatever was written and not sent is discarded.
    Packet& GetPacketForSend();

    /// Sends the message begun with GetPacketForSend. The number of bytes sent; 0 or -1 when nothing was.
    int SendPacket(CommandId command);

    /// Writes the fields and sends them.
    template <class... Fields>
    int Send(CommandId command, const Fields&... fields) {
        GetPacketForSend().Write(fields...);
        return SendPacket(command);
    }

    bool RecvPacket(Packet& packet) { return manager_.RecvPacket(sessionId_, packet); }

    void SetLoopback(Loopback loopback) { loopback_ = std::move(loopback); }

    int SessionID() const { return sessionId_; }
    std::optional<LinkTraffic> traffic() const { return manager_.traffic(sessionId_); }

    /// Where the last connect went.
    const std::string& ip() const { return ip_; }
    std::uint16_t port() const { return port_; }

    eServerType ConnectedServerType = eServerType::Unknown;

private:
    void LoopBack(CommandId command);

    NetManager& manager_;
    NetManager::eSessionType type_;
    int sessionId_ = NetManager::kNoSession;
    Packet sendPacket_;
    Loopback loopback_;
    std::string ip_;
    std::uint16_t port_ = 0;
};

/// The three channels of one session table, by kind.
class NetIndexer {
public:
    explicit NetIndexer(NetManager& manager);

    NetContent& Item(NetManager::eSessionType type) { return contents_.at(static_cast<std::size_t>(type)); }

private:
    std::array<NetContent, static_cast<std::size_t>(NetManager::eSessionType::Count)> contents_;
};

} // namespace corvane
