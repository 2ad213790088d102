/*
 * Owns the sessions and passes each call on to the one with the given id. An id without a session
 * gives a failure value instead of an error. Connect also records its outcome and the id, from
 * which isConnected answers for the whole table.
 */
#include "network/net_manager.h"

#include "network/sessions/udp_session.h"
#include "network/sessions/web_session.h"

namespace corvane {

int NetManager::CreateSession(eSessionType type) {
    std::unique_ptr<ISession> session = MakeSession(type);
    // A session that fails to initialize is dropped here, before an id is used up.
    if (!session || !session->Initialize())
        return kNoSession;
    // Raised before use, so the first id is 1, and a destroyed session's id is not handed out
    // again.
    sessions_.emplace(++lastId_, std::move(session));
    return lastId_;
}

// An unknown id, kNoSession included, changes nothing.
void NetManager::DestroySession(int id) {
    if (ISession* session = Find(id))
        session->Destroy();
    sessions_.erase(id);
}

bool NetManager::Connect(int id, const std::string& ip, std::uint16_t port) {
    ISession* session = Find(id);
    if (!session)
        return false;
    isConnected_ = session->Connect(ip, port);
    lastConnected_ = id;
    return isConnected_;
}

bool NetManager::isConnected() const {
    const ISession* session = Find(lastConnected_);
    // A connect that first reported success may fail later, so the session itself is asked as
    // well.
    return isConnected_ && !(session && session->hasFailedToConnect());
}

bool NetManager::Disconnect(int id) {
    ISession* session = Find(id);
    if (session)
        session->Disconnect();
    // True means that the session exists, not that it was connected.
    return session != nullptr;
}

bool NetManager::IsConnected(int id) const {
    const ISession* session = Find(id);
    return session && session->IsConnected();
}

int NetManager::SendPacket(int id, Packet& packet) {
    ISession* session = Find(id);
    if (!session)
        return ISession::kSendFailed;
    packet.CalculateWriteSize();
    const int sent = session->SendPacket(packet);
    // Released whether or not the session could send.
    packet.Release();
    return sent;
}

bool NetManager::RecvPacket(int id, Packet& packet) {
    ISession* session = Find(id);
    return session && session->RecvPacket(packet);
}

std::optional<LinkTraffic> NetManager::traffic(int id) const {
    const ISession* session = Find(id);
    return session ? session->traffic() : std::nullopt;
}

std::unique_ptr<ISession> NetManager::MakeSession(eSessionType type) const {
    switch (type) {
    case eSessionType::TCP: return std::make_unique<BrellTCPNetwork>(reportFailure_);
    case eSessionType::UDP: return std::make_unique<BrellUDPNetwork>();
    case eSessionType::WEB: return std::make_unique<BrellWebNetwork>(reportFailure_);
    case eSessionType::Count: break;
    }
    return nullptr;
}

ISession* NetManager::Find(int id) const {
    const auto found = sessions_.find(id);
    return found == sessions_.end() ? nullptr : found->second.get();
}

} // namespace corvane
