/*
 * Ties one session id of the manager to one reusable send packet. A message is begun with
 * GetPacketForSend, filled, and passed on by SendPacket, either to the manager or back to the
 * local handler.
 */
#include "network/net_content.h"

#include "engine/core/strings.h"
#include "network/wire/commands.h"

namespace corvane {
namespace {

using enum NetManager::eSessionType;

constexpr std::size_t kTcpPacketSize = 2048;
constexpr std::size_t kUdpPacketSize = 1024;

std::size_t PacketSize(NetManager::eSessionType type) {
    return type == TCP ? kTcpPacketSize : type == UDP ? kUdpPacketSize : 0;
}

} // namespace

int NetContent::CreateSession() {
    DestroySession();
    sessionId_ = manager_.CreateSession(type_);
    return sessionId_;
}

void NetContent::DestroySession() {
    manager_.DestroySession(sessionId_);
    sessionId_ = NetManager::kNoSession;
}

bool NetContent::Connect(std::string_view ip, std::uint16_t port, eServerType serverType) {
    // Reset first, so a failed connect leaves Unknown instead of the earlier server.
    ConnectedServerType = eServerType::Unknown;
    if (sessionId_ == NetManager::kNoSession)
        return false;
    ip_ = Trim(ip);
    port_ = port;
    if (!manager_.Connect(sessionId_, ip_, port_))
        return false;
    ConnectedServerType = serverType;
    return true;
}

Packet& NetContent::GetPacketForSend() {
    sendPacket_.Clear();
    sendPacket_.SetBufferForSending(PacketSize(type_));
    return sendPacket_;
}

int NetContent::SendPacket(CommandId command) {
    // Tested before the connection, so the loopback works without any session.
    if (loopback_.isActive && loopback_.isActive()) {
        LoopBack(command);
        return 0;
    }
    // The manager's flag covers the last connect of any session, so a failure on another channel
    // stops this one too.
    if (!manager_.isConnected() || sessionId_ == NetManager::kNoSession)
        return 0;
    sendPacket_.SetCommandID(command);
    return manager_.SendPacket(sessionId_, sendPacket_);
}

void NetContent::LoopBack(CommandId command) {
    // A packet of its own, because the handler may send in turn while it is still reading.
    Packet answer(static_cast<CommandId>(command + kBattleAnswerOffset), sendPacket_.StreamBuffer());
    // Released before delivery, because the handler may begin a message in this same packet, which
    // a later release would discard.
    sendPacket_.Release();
    loopback_.deliver(answer);
}

NetIndexer::NetIndexer(NetManager& manager) : contents_{{{manager, TCP}, {manager, UDP}, {manager, WEB}}} {}

} // namespace corvane
