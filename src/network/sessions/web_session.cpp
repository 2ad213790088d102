/*
 * Gives each request a connection of its own: Connect stores the address, SendPacket opens the
 * stream and sends, and RecvPacket polls until it can hang up and set End, which admits the next
 * request.
 */
#include "network/sessions/web_session.h"

namespace corvane {

bool BrellWebNetwork::Connect(const std::string& ip, std::uint16_t port) {
    server_ = {ip, port};
    return true;
}

int BrellWebNetwork::SendPacket(const Packet& packet) {
    if (state_ != eNetState::End)
        return kSendFailed;

    state_ = eNetState::Ready;
    if (!StreamSession::Connect(server_.address, server_.port)) {
        state_ = eNetState::Connect_Error;
        return kSendFailed;
    }
    state_ = eNetState::Connected;
    const int sent = StreamSession::SendPacket(packet);
    state_ = sent > 0 ? eNetState::TransferComplete : eNetState::Transfer_Error;
    return sent > 0 ? sent : kSendFailed;
}

bool BrellWebNetwork::RecvPacket(Packet& packet) {
    if (state_ == eNetState::TransferComplete)
        state_ = eNetState::ReceiveWait;
    if (state_ != eNetState::ReceiveWait)
        return state_ == eNetState::End && StreamSession::RecvPacket(packet);

    // Sampled before the read. Checked afterwards, an answer that arrived just before the server
    // left could be missed and the exchange ended without it.
    const bool serverLeft = !IsConnected();
    const bool answered = StreamSession::RecvPacket(packet);
    if (answered || serverLeft) {
        Disconnect();
        state_ = eNetState::End;
    }
    return answered;
}

} // namespace corvane
