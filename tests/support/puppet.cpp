#include "support/puppet.h"

#include "network/wire/ciphers.h"

#include <fmt/format.h>

namespace corvane {
namespace {

void Require(bool condition, std::string_view complaint) {
    if (!condition)
        throw std::runtime_error(fmt::format("puppet: {}", complaint));
}

} // namespace

Packet Inbox::Expect(CommandId command) {
    return ExpectAfter(0, command);
}

// Skips the first `older` packets. Ask counts the queue before it sends, so with three packets
// waiting the search starts at index 3, and an earlier answer of the same command is not mistaken
// for the new one. Nothing may be taken from the inbox between the count and this call.
Packet Inbox::ExpectAfter(std::size_t older, CommandId command) {
    standIn_.Settle();
    const auto found = std::ranges::find(packets_.begin() + older, packets_.end(), command, &Packet::CommandID);
    if (found == packets_.end())
        throw std::runtime_error(fmt::format("puppet: expected {} but has [{}]", command, fmt::join(commands(), " ")));
    Packet packet = std::move(*found);
    packets_.erase(found);
    return packet;
}

std::vector<Packet> Inbox::TakeAll(CommandId command) {
    standIn_.Settle();
    std::vector<Packet> taken;
    // The queue is emptied first and walked as a temporary, so the packets of other commands can
    // go back into it in their old order.
    for (Packet& packet : std::exchange(packets_, {})) {
        if (packet.CommandID() == command)
            taken.push_back(std::move(packet));
        else
            packets_.push_back(std::move(packet));
    }
    return taken;
}

bool Inbox::Has(CommandId command) {
    return std::ranges::count(commands(), command) > 0;
}

std::vector<CommandId> Inbox::commands() {
    standIn_.Settle();
    std::vector<CommandId> all;
    for (const Packet& packet : packets_)
        all.push_back(packet.CommandID());
    return all;
}

void Inbox::Clear() {
    standIn_.Settle();
    packets_.clear();
}

Puppet::Puppet(StandIn& standIn) : Inbox(standIn), battle(standIn), standIn_(standIn) {
    standIn_.puppets_.push_back(this);
}

Puppet::Puppet(StandIn& standIn, const std::string& nickname) : Puppet(standIn) {
    LogIn(nickname);
}

Puppet::~Puppet() {
    std::erase(standIn_.puppets_, this);
}

void Puppet::LogIn(const std::string& nickname, std::uint16_t gameServer, std::uint8_t channel) {
    SignIn(standIn_.AccountOf(nickname).platformId, gameServer);
    Ask(QV_MESSENGER_EX_LOGIN_REQ, QV_MESSENGER_EX_LOGIN_ACK);
    Packet entry = Ask(QV_ENTERCHANNEL_REQ, QV_ENTERCHANNEL_ACK, channel);
    // Two integers precede the flag that tells whether the channel let the puppet in.
    entry.Skip<std::int32_t, std::int32_t>();
    Require(entry.Read<bool>(), "the channel refused it");
    Send(QV_PLATFORM_DEVICENUMBER_REQ, "puppet");
    // Drops the account data that SignIn left, along with all other greetings.
    Clear();
}

// Uses two connections in turn. The session server yields the usn, the login server's id and the
// address of a game server; the game server is then told the first two, which tie the new
// connection to that login.
void Puppet::SignIn(const std::string& platformId, std::uint16_t gameServer) {
    const server::Config& config = standIn_.server().config();
    Disconnect();
    Clear();
    Connect({config.address, kSessionServerPort});
    Expect(QV_CONNECT_ACK);
    const auto [result, usn] =
        Ask(QV_PLATFORM_LOGIN_REQ, QV_PLATFORM_LOGIN_ACK, I32(PlatformType::Google), platformId, 0)
            .Read<std::int32_t, std::int32_t>();
    const auto [refusal, loginServerId] =
        Ask(QV_LOGIN_REQ, QV_LOGIN_ACK, U16(1244), usn, "rljb_237809", I64(1149685200), "0010", config.loginToken)
            .Read<std::uint8_t, std::uint16_t>();
    Require(refusal == 0, "the session server refused it");
    const Packet address = Ask(QV_SERVERIP_REQ, QV_SERVERIP_ACK, loginServerId, gameServer);

    // Connecting here closes the session connection, so everything needed from it must have been
    // asked by now.
    Connect({RevealServerAddress(address.body(), config.passPhrase), kGameServerPort});
    Expect(QV_CONNECTIONACCEPT_ACK);
    Require(Ask(QV_CONNECTION_REQ, QV_CONNECTION_ACK, loginServerId, usn).Read<std::uint8_t>() == 0,
            "the game server refused it");
    Ask(QV_SENDUSERDATA_REQ, QV_SENDUSERDATA_ACK, 0, 0, kPlaceholderNickname, "0010", "127.0.0.1");
    Send(QV_GETDBDATA_REQ, platformId, I32(PlatformType::Google));
}

void Puppet::Connect(const Endpoint& server) {
    Disconnect();
    std::string error;
    stream_ = server::StreamSocket::Connect(server, error);
    Require(stream_ != nullptr, error);
    standIn_.Settle();
}

void Puppet::Disconnect() {
    stream_.reset();
    // Half a packet from the old connection would otherwise be read as the start of the next one's
    // first packet.
    streamBytes_.Clear();
    standIn_.Settle();
}

bool Puppet::isConnected() {
    standIn_.Settle();
    return stream_ != nullptr;
}

void Puppet::SendRaw(ByteView bytes) {
    Require(stream_ != nullptr, "not connected");
    // A send may take only part of the bytes: of 10 it may take 6, and the other 4 follow once
    // settling has let the servers read. A failed send counts as all bytes, which ends the loop.
    // Settling may also find the connection closed, hence the test of the stream in each round.
    while (stream_ && !bytes.empty()) {
        bytes = bytes.subspan(stream_->Send(bytes).value_or(bytes.size()));
        standIn_.Settle();
    }
}

void Puppet::SendRawToBattle(ByteView bytes) {
    const Endpoint battleServer = standIn_.server().battle().address();
    if (!datagrams_) {
        std::string error;
        datagrams_ = server::DatagramSocket::Open({"127.0.0.1", 0}, error);
        Require(datagrams_ != nullptr, error);
        // The fresh serial tells this socket from an earlier one that had the same port.
        datagramTraffic_ = {LinkTraffic::Kind::Datagram, LinkTraffic::NextSerial(), datagrams_->local(), battleServer};
    }
    Require(datagrams_->Send(battleServer, bytes), "the datagram did not leave");
    // Counted before settling, which waits until the battle server has received as many.
    ++datagramTraffic_.sent;
    standIn_.Settle();
}

void Puppet::CloseBattleSocket() {
    datagrams_.reset();
}

// Matches both ends of the connection, so a puppet that has only reached the session server finds
// no player and throws.
server::Player& Puppet::player() {
    Require(isConnected(), "not connected");
    for (server::Player* player : standIn_.server().players()) {
        if (player->connection.client() == stream_->traffic().local &&
            player->gameServer.address == stream_->traffic().remote.address)
            return *player;
    }
    throw std::runtime_error("puppet: not signed in");
}

void Puppet::Receive() {
    if (stream_)
        ReceiveStream();
    while (const auto datagram = datagrams_ ? datagrams_->Receive() : std::nullopt) {
        ++datagramTraffic_.received;
        if (Packet packet; BrellTCPProtocol().Decode(packet, datagram->bytes) > 0)
            battle.packets_.push_back(std::move(packet));
    }
}

void Puppet::ReceiveStream() {
    const std::optional<ByteView> bytes = stream_->Receive();
    // No value means that the connection has ended; from then on isConnected() is false.
    if (!bytes) {
        stream_.reset();
        return;
    }
    streamBytes_.Enqueue(*bytes);
    // One read may bring several packets or only part of one. Whole packets are cut off, and the
    // rest waits for the next read.
    for (Packet packet; VoskTCPProtocol().Cut(packet, streamBytes_) > 0;)
        packets_.push_back(std::move(packet));
}

std::vector<LinkTraffic> Puppet::links() const {
    std::vector<LinkTraffic> open;
    if (stream_)
        open.push_back(stream_->traffic());
    if (datagrams_)
        open.push_back(datagramTraffic_);
    return open;
}

} // namespace corvane
