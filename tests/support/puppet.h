#pragma once

#include "support/stand_in.h"

namespace corvane {

/// What a puppet has received on one socket and the test has not yet taken.
class Inbox {
public:
    explicit Inbox(StandIn& standIn) : standIn_(standIn) {}

    /// Takes the oldest message of that command. Without one the test ends, naming what did come.
    Packet Expect(CommandId command);

    /// Takes all messages of that command.
    std::vector<Packet> TakeAll(CommandId command);

    bool Has(CommandId command);

    /// In the order of arrival.
    std::vector<CommandId> commands();
    void Clear();

private:
    friend class Puppet;

    Packet ExpectAfter(std::size_t older, CommandId command);

    StandIn& standIn_;
    std::deque<Packet> packets_;
};

/// Another player, who is nothing but a pair of real sockets. When a send returns, the servers have handled it and
/// all their answers have arrived, here and everywhere else. It is the inbox of its TCP connection.
class Puppet : public Inbox {
public:
    /// Not yet connected.
    explicit Puppet(StandIn& standIn);

    /// Logged in and standing in the lobby, with an empty inbox.
    Puppet(StandIn& standIn, const std::string& nickname);

    Puppet(const Puppet&) = delete;
    ~Puppet();

    /// Walks the whole login road as StandIn::AccountOf(nickname) and empties the inbox.
    void LogIn(const std::string& nickname, std::uint16_t gameServer = 0, std::uint8_t channel = 1);

    /// Walks the road as far as the account data, which it leaves in the inbox.
    void SignIn(const std::string& platformId, std::uint16_t gameServer = 0);

    void Connect(const Endpoint& server);
    void Disconnect();
    bool isConnected();

    template <class... Fields>
    void Send(CommandId command, const Fields&... fields) {
        SendRaw(VoskTCPProtocol().Frame(command, BodyOf(fields...)));
    }

    /// Sends a request and takes its answer, passing over older messages of that command.
    template <class... Fields>
    Packet Ask(CommandId request, CommandId answer, const Fields&... fields) {
        const std::size_t older = commands().size();
        Send(request, fields...);
        return ExpectAfter(older, answer);
    }

    void SendRaw(ByteView bytes);

    /// What came from the battle server.
    Inbox battle;

    template <class... Fields>
    void SendToBattle(CommandId command, const Fields&... fields) {
        SendRawToBattle(BrellTCPProtocol().Frame(command, BodyOf(fields...)));
    }

    void SendRawToBattle(ByteView bytes);

    /// The next datagram leaves from a new port, as each of the client's enter requests does.
    void CloseBattleSocket();

    /// Makes the wiretaps treat this puppet as the client under test. Call it before connecting.
    void PoseAsClient() { posesAsClient_ = true; }

    /// The servers' side of this puppet; these end the test unless it is signed in.
    server::Player& player();
    server::Account& account() { return player().account; }
    std::uint16_t id() { return player().id; }

private:
    friend class StandIn;

    void Receive();
    void ReceiveStream();
    std::vector<LinkTraffic> links() const;

    StandIn& standIn_;
    bool posesAsClient_ = false;
    std::unique_ptr<server::StreamSocket> stream_;
    ByteQueue streamBytes_{0};
    std::unique_ptr<server::DatagramSocket> datagrams_;
    LinkTraffic datagramTraffic_;
};

} // namespace corvane
