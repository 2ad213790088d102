#pragma once

#include "network/wire/commands.h"
#include "network/wire/packet.h"

// Sending a request. Each field is as wide as its C++ type, so a literal number takes four bytes; U8(x), I16(x) and
// the other forms of wire/fields.h state any other width, and types without a clear width do not compile.
//
//     SendToGameServer(QV_USERLISTINCHANNEL_REQ, U8(user.my_channel), true);

namespace corvane {

enum class NetChannel { Tcp, Udp };

/// The channel's emptied send packet; nothing once the network object is gone.
Packet* BeginMessage(NetChannel channel);
void EndMessage(NetChannel channel, CommandId command);

/// False only without the network object. A lost connection is reported to the player, not to the caller.
template <class... Fields>
bool SendOn(NetChannel channel, CommandId command, const Fields&... fields) {
    Packet* packet = BeginMessage(channel);
    if (!packet)
        return false;
    packet->Write(fields...);
    EndMessage(channel, command);
    return true;
}

template <class... Fields>
void SendToGameServer(CommandId command, const Fields&... fields) {
    SendOn(NetChannel::Tcp, command, fields...);
}

/// The same connection, while the login is still with the session server.
template <class... Fields>
void SendToSessionServer(CommandId command, const Fields&... fields) {
    SendOn(NetChannel::Tcp, command, fields...);
}

template <class... Fields>
void SendToBattleServer(CommandId command, const Fields&... fields) {
    SendOn(NetChannel::Udp, command, fields...);
}

} // namespace corvane
