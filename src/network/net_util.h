#pragma once

#include "network/dispatcher.h"
#include "network/send.h"

namespace corvane {

/// Sending and receiving for code that belongs to no scene's network object.
struct NetUtil {
    template <class... Fields>
    static bool OnSendPacket(CommandId command, const Fields&... fields) {
        return SendOn(NetChannel::Tcp, command, fields...);
    }

    /// Hands the packet to its handler in `handlers`, if it has one.
    static void ProcessRecvPacket(Packet& packet) {
        NetUtil owner;
        handlers().Dispatch(owner, packet);
    }

    static void ProcessRecvPacket_Lobby(Packet& packet) { ProcessRecvPacket(packet); }
    static void ProcessRecvPacket_Ingame(Packet& packet) { ProcessRecvPacket(packet); }

    static Dispatcher<NetUtil>& handlers() {
        static Dispatcher<NetUtil> table;
        return table;
    }
};

} // namespace corvane
