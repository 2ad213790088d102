/*
 * Finds the network object's TCP or UDP channel and begins or sends a message on it; without that
 * object, BeginMessage returns nullptr and EndMessage does nothing.
 */
#include "network/send.h"

#include "network/game_net.h"

namespace corvane {
namespace {

NetContent* Find(NetChannel channel) {
    GameNet* net = GameNet::Instance();
    if (!net)
        return nullptr;
    return channel == NetChannel::Tcp ? &net->TCP() : &net->UDP();
}

} // namespace

Packet* BeginMessage(NetChannel channel) {
    NetContent* content = Find(channel);
    return content ? &content->GetPacketForSend() : nullptr;
}

void EndMessage(NetChannel channel, CommandId command) {
    if (NetContent* content = Find(channel))
        content->SendPacket(command);
}

} // namespace corvane
