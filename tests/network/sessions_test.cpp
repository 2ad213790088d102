#include "network/dispatcher.h"
#include "network/sessions/web_session.h"
#include "network/wire/link_traffic.h"
#include "server/core/sockets.h"
#include "support/bytes.h"
#include "support/loopback.h"
#include "support/stand_in.h"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <optional>
#include <thread>

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum NetManager::eSessionType;
using enum NetContent::eServerType;

/// Waits for what the receive thread does about a peer that the stand-in does not play.
bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The condition is run again and again, so it may do work of its own, such as draining a
    // channel. The 20 seconds only bound a failing test.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::yield();
    }
    return true;
}

/// Whether the process holds a socket of its own at `local`: one that is only shut still has its name, and the other
/// threads' files, which come and go, are told apart from it.
bool HoldsSocketAt(const Endpoint& local) {
    for (const std::filesystem::directory_entry& file : std::filesystem::directory_iterator("/proc/self/fd")) {
        sockaddr_in name{};
        socklen_t length = sizeof name;
        // The directory lists every open descriptor, including the one used to list it. Files that
        // are not sockets fail here, and sockets other than IPv4 are passed over because their
        // names do not fit this structure.
        if (getsockname(std::stoi(file.path().filename().string()), reinterpret_cast<sockaddr*>(&name), &length) != 0 ||
            name.sin_family != AF_INET)
            continue;
        std::array<char, INET_ADDRSTRLEN> address{};
        inet_ntop(AF_INET, &name.sin_addr, address.data(), address.size());
        // The port is kept in network byte order and has to be converted before it is compared.
        if (ntohs(name.sin_port) == local.port && local.address == address.data())
            return true;
    }
    return false;
}

std::vector<CommandId> Drain(NetContent& channel) {
    std::vector<CommandId> commands;
    // RecvPacket returns false when nothing is waiting; the same call also delivers a pending
    // failure report on this thread.
    for (Packet packet; channel.RecvPacket(packet);)
        commands.push_back(packet.CommandID());
    return commands;
}

class Channels : public testing::Test {
protected:
    // The sessions get the numbers 1 and 2, in this order.
    Channels() {
        standIn.Watch([this] { return tcp.traffic(); });
        standIn.Watch([this] { return udp.traffic(); });
        tcp.CreateSession();
        udp.CreateSession();
    }

    void ConnectTcp() {
        // The blank and the newline around the address must be trimmed by Connect.
        ASSERT_TRUE(tcp.Connect(" " + address + "\n", kSessionServerPort, SessionServer));
        standIn.Settle();
        // Takes the server's greeting off the queue, so a test starts with an empty channel. It
        // also shows that nothing of an earlier connection is left in front of it.
        ASSERT_THAT(Drain(tcp), ElementsAre(QV_CONNECT_ACK));
    }

    void ConnectUdp() { ASSERT_TRUE(udp.Connect(address, server::BattleSocket::kPort, GameServer)); }

    StandIn standIn;
    const std::string address = PrivateLoopbackAddress();
    std::string error;
    int failures = 0;
    // Declared after the counter it increments and before the channels that refer to it, so it
    // outlives them.
    NetManager manager{[this] { ++failures; }};
    NetContent tcp{manager, TCP};
    NetContent udp{manager, UDP};
};

TEST_F(Channels, FramesCutAtAnyBytesArriveWholeAndInOrder) {
    ConnectTcp();
    Bytes large(20000);
    // A period of 251 does not line up with buffer sizes that are powers of two, so a misplaced
    // piece would show.
    std::ranges::generate(large, [next = 0]() mutable { return static_cast<std::uint8_t>(next++ % 251); });
    // A frame is a 4-byte body length, a 2-byte command and the body. 204E0000 is 20000, low byte
    // first. The frames end at bytes 8, 20014 and 20020.
    const Bytes wire = BodyOf(Hex("02000000 0100 AABB"), Hex("204E0000 0200"), large, Hex("00000000 0300"));

    std::vector<std::pair<CommandId, Bytes>> received;
    std::size_t start = 0;
    // The cuts fall inside the first length (3), the first body (7), the second length (11), the
    // large body (9000, 9473 and 20013, one byte short of its end) and the third length (20017).
    for (const std::size_t cut : {3, 7, 11, 9000, 9473, 20013, 20017, 20020}) {
        standIn.tcp.PushRaw(ByteView(wire).subspan(start, cut - start));
        start = cut;
        for (Packet packet; tcp.RecvPacket(packet);)
            received.emplace_back(packet.CommandID(), packet.body());
    }
    EXPECT_THAT(received, ElementsAre(std::pair(1, Hex("AABB")), std::pair(2, large), std::pair(3, Bytes())));
}

TEST_F(Channels, OnlyWhatFitsAndWasBegunLastIsSent) {
    EXPECT_EQ(tcp.Send(60001), 0) << "before any connect";
    ConnectTcp();
    // Begun but never sent; the next Send starts afresh, so none of this text may turn up in its
    // body.
    tcp.GetPacketForSend().Write("abandoned");
    // 13 is the 6-byte header, 4 bytes for the number and 3 for "ab" with its closing zero.
    EXPECT_EQ(tcp.Send(60002, 5, "ab"), 13);
    // 6 + 9466 = 9472 is the largest frame; one byte more is refused with -1 and the connection
    // stays usable.
    EXPECT_EQ(tcp.Send(60003, Bytes(9466)), 9472);
    EXPECT_EQ(tcp.Send(60004, Bytes(9467)), -1);
    EXPECT_THAT(standIn.tcp.commands(), ElementsAre(60002, 60003));
    EXPECT_EQ(standIn.tcp.Last(60002).body(), Hex("05000000 'ab' 00"));

    tcp.Disconnect();
    EXPECT_EQ(tcp.Send(60005), 0);
    EXPECT_FALSE(standIn.isClientConnected());
    // Hanging up on purpose is not a failure.
    EXPECT_EQ(failures, 0);
}

TEST_F(Channels, AServersLastFrameIsDeliveredBeforeItsLeavingIsReportedOnce) {
    ConnectTcp();
    standIn.tcp.Push(QV_FORCEDDISCONNECTUSER_ACK);
    standIn.DropClient();
    std::vector<CommandId> received;
    ASSERT_TRUE(Eventually([&] {
        std::ranges::copy(Drain(tcp), std::back_inserter(received));
        return failures > 0;
    }));
    EXPECT_THAT(received, ElementsAre(77));
    EXPECT_FALSE(tcp.IsConnected());
    EXPECT_EQ(tcp.Send(60000), 0);
    // Reading on after the report must not repeat it.
    Drain(tcp);
    EXPECT_EQ(failures, 1);
}

TEST_F(Channels, HalfAFrameOfTheOldServerDoesNotSpoilTheNewOnesStream) {
    ConnectTcp();
    // The header announces 10 bytes and only 2 come. If these 8 bytes were kept, the next server's
    // greeting would be read as the rest of this body.
    standIn.tcp.PushRaw(Hex("0A000000 3700 0102"));
    standIn.DropClient();
    EXPECT_THAT(Drain(tcp), IsEmpty());
    ConnectTcp();
    // Connects again without a disconnect in between.
    ConnectTcp();
    EXPECT_EQ(standIn.server().connections().size(), 1u) << "a connect closes the earlier socket";
}

TEST_F(Channels, ABadFrameEndsTheConnectionAndIsReportedAtOnce) {
    // As signed numbers these lengths are -1 and 2147483647; adding a header to the second would
    // overflow 32 bits.
    for (const char* header : {"FFFFFFFF 0200", "FFFFFF7F 0200"}) {
        ConnectTcp();
        standIn.tcp.PushRaw(BodyOf(Hex("00000000 0100"), Hex(header), Hex("00000000 0300")));
        // The whole frame before the bad one is delivered; the one behind it is lost, since the
        // stream has no known frame border any more.
        EXPECT_THAT(Drain(tcp), ElementsAre(1));
        EXPECT_EQ(failures, 1);
        EXPECT_THAT(Drain(tcp), IsEmpty());
        EXPECT_FALSE(standIn.isClientConnected());
        EXPECT_EQ(tcp.Send(60000), 0);
        // Still one after another read and a Send; the exchange also resets the count for the
        // second header.
        EXPECT_EQ(std::exchange(failures, 0), 1);
    }
}

TEST_F(Channels, AResetIsReportedOnceOnTheMainThread) {
    const auto listener = server::Listener::Open({address, 27000}, error);
    ASSERT_TRUE(tcp.Connect(address, 27000, GameServer));
    std::unique_ptr<server::StreamSocket> peer;
    // Accept gives null until the connection has arrived.
    ASSERT_TRUE(Eventually([&] { return (peer = listener->Accept()) != nullptr; }));
    tcp.Send(60000);
    peer.reset(); // With bytes unread, closing resets.

    // The loss shows without any read, but the callback waits for one, so the count is still 0.
    ASSERT_TRUE(Eventually([&] { return !tcp.IsConnected(); }));
    EXPECT_EQ(failures, 0);
    Drain(tcp);
    Drain(tcp);
    EXPECT_EQ(failures, 1);
}

TEST_F(Channels, AFloodThatNobodyReadsClosesTheSocket) {
    const auto listener = server::Listener::Open({address, 27000}, error);
    ASSERT_TRUE(tcp.Connect(address, 27000, GameServer));
    std::unique_ptr<server::StreamSocket> peer;
    ASSERT_TRUE(Eventually([&] { return (peer = listener->Accept()) != nullptr; }));
    std::optional<LinkTraffic> traffic;
    ASSERT_TRUE(Eventually([&] { return (traffic = tcp.traffic()).has_value(); }));
    // Noted while the connection is up, because a closed socket can no longer be asked for its
    // name.
    const Endpoint local = traffic->local;
    ASSERT_TRUE(HoldsSocketAt(local));
    // All zeros make 10000 frames of 6 bytes with no body. They pile up unread until the channel
    // gives up.
    const Bytes emptyFrames(60000);
    ASSERT_TRUE(Eventually([&] {
        peer->Send(emptyFrames);
        return !tcp.IsConnected();
    }));
    // Closed, not only shut, although nothing has read from the channel since.
    EXPECT_FALSE(HoldsSocketAt(local));
}

TEST_F(Channels, AFailedConnectIsReportedAndStopsEveryChannelUntilOneSucceeds) {
    ConnectUdp();
    EXPECT_TRUE(tcp.Connect(address, 27001, GameServer)) << "the connect goes on on the link's thread";
    EXPECT_TRUE(Eventually([&] {
        Drain(tcp);
        return failures > 0;
    }));
    EXPECT_EQ(failures, 1);
    // Nothing is wrong with the UDP channel itself; the failure of the TCP connect stops it too,
    // and the next success frees it.
    EXPECT_EQ(udp.Send(60000), 0);

    ConnectTcp();
    EXPECT_EQ(tcp.ConnectedServerType, SessionServer);
    EXPECT_EQ(udp.Send(60000), 8);
}

TEST_F(Channels, DatagramsAreBoundedAndOnlyTheServersWholeFramesAreTaken) {
    // The UDP channel takes a numeric address only, unlike TCP, which looks names up.
    EXPECT_FALSE(udp.Connect("localhost", server::BattleSocket::kPort, GameServer));
    ConnectUdp();
    // The UDP header has 8 bytes, so 8 + 1392 = 1400 is the largest datagram.
    EXPECT_EQ(udp.Send(60001, Bytes(1392)), 1400);
    EXPECT_EQ(udp.Send(60002, Bytes(1393)), -1);
    EXPECT_THAT(standIn.udp.commands(), ElementsAre(60001));

    // A well-formed frame, but from a socket that is not the server's, so it is dropped.
    server::DatagramSocket::Open({address, 0}, error)
        ->Send({"127.0.0.1", udp.traffic()->local.port}, Hex("0800 0100 00000000"));
    // The length counts the header here: 12 bytes are announced and 9 come. The empty datagram
    // after it must not be taken for the end of the connection, and of two frames in one datagram
    // only the first counts.
    standIn.udp.PushRaw(Hex("0C00 0200 00000000 AA"));
    standIn.udp.PushRaw({});
    standIn.udp.PushRaw(Hex("0800 0300 00000000  0800 0400 00000000"));
    EXPECT_THAT(Drain(udp), ElementsAre(3));

    udp.Disconnect();
    // A disconnected UDP channel answers -1, where TCP answers 0.
    EXPECT_EQ(udp.Send(60003), -1);
    EXPECT_EQ(failures, 0);
}

TEST_F(Channels, ANewSessionReplacesTheOldOne) {
    ConnectUdp();
    const int earlier = udp.SessionID();
    // Numbers are not reused: 1 and 2 went to the fixture's channels.
    EXPECT_EQ(udp.CreateSession(), 3);
    EXPECT_EQ(manager.traffic(earlier), std::nullopt);
}

TEST_F(Channels, TheLoopbackAnswersAtOnceEvenWhenAHandlerSendsWhileItReads) {
    ConnectUdp();
    std::vector<std::pair<CommandId, std::string>> answers;
    udp.SetLoopback({[] { return true; },
                     [&](Packet& answer) {
                         if (answer.CommandID() == IngameProtocol::Fire_ACK)
                             udp.Send(IngameProtocol::KILL_INFO, "kill");
                         answers.emplace_back(answer.CommandID(), answer.ReadText());
                     }});
    EXPECT_EQ(udp.Send(IngameProtocol::Fire, "shot"), 0);
    EXPECT_THAT(answers, ElementsAre(std::pair(808, "kill"), std::pair(801, "shot")));
    EXPECT_THAT(standIn.udp.commands(), IsEmpty());
}

TEST_F(Channels, ADispatcherHandlesAllThatHasArrivedAndDropsTheUnknown) {
    struct Scene {
        void Text(Packet& packet) { seen += packet.ReadText(); }
        void Mark() { seen += '!'; }
        std::string seen;
    } scene;
    const Dispatcher<Scene> handlers{{QV_LOGIN_ACK, &Scene::Text}, {QV_RELOGIN_ACK, &Scene::Mark}};
    ConnectTcp();
    standIn.tcp.Push(51, "a");
    // Command 52 has no handler and is dropped with its body, without holding up what follows.
    standIn.tcp.Push(52, "b");
    standIn.tcp.Push(57);
    standIn.tcp.Push(51, "c");
    handlers.Drain(scene, tcp);
    EXPECT_EQ(scene.seen, "a!c");
}

TEST_F(Channels, ConnectingAndClosingWhileBytesPourInIsSafe) {
    for (int i = 0; i < 100; ++i) {
        ConnectTcp();
        udp.CreateSession();
        ConnectUdp();
        udp.Send(60000);
        // 5000 empty frames that are never read here. The next round's connect has to discard
        // them, or its check for a lone greeting would fail.
        standIn.clientConnection().SendRaw(Bytes(30000));
        standIn.server().battle().Send({"127.0.0.1", udp.traffic()->local.port}, 60000);
        standIn.server().Poll();
        tcp.Send(60000);
        Drain(udp);
        // Every other round replaces the whole session; the rest reconnect within the old one.
        if (i % 2 == 0)
            tcp.CreateSession();
    }
    EXPECT_EQ(failures, 0);
}

/// A listener whose queue is full, so that a further connect is neither taken nor refused.
class BlackHole {
public:
    explicit BlackHole(const std::string& address) {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_port = htons(kPort);
        inet_pton(AF_INET, address.c_str(), &local.sin_addr);
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        bind(listener_, reinterpret_cast<sockaddr*>(&local), sizeof local);
        // With a backlog of 0 the fillers are enough to occupy the queue. They do not block, as
        // some of their connects never finish.
        listen(listener_, 0);
        for (int& filler : fillers_) {
            filler = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            connect(filler, reinterpret_cast<sockaddr*>(&local), sizeof local);
        }
        // Gives the fillers' handshakes time to take their places.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ~BlackHole() {
        for (const int socket : fillers_)
            close(socket);
        close(listener_);
    }
    // A copy would close the same descriptors twice.
    BlackHole(const BlackHole&) = delete;
    BlackHole& operator=(const BlackHole&) = delete;

    static constexpr std::uint16_t kPort = 27002;

private:
    int listener_ = -1;
    std::array<int, 3> fillers_{};
};

TEST_F(Channels, AConnectThatNeverCompletesNeitherHoldsTheCallerNorLastsForEver) {
    const BlackHole hole(address);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(tcp.Connect(address, BlackHole::kPort, GameServer));
    // 6 is a header without a body.
    EXPECT_EQ(tcp.Send(60000), 6) << "kept for the connect";
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
    // A connect under way already counts as connected, but there is no traffic to report until it
    // is made.
    EXPECT_TRUE(tcp.IsConnected());
    EXPECT_EQ(tcp.traffic(), std::nullopt);

    EXPECT_TRUE(Eventually([&] {
        Drain(tcp);
        return failures > 0;
    }));
    EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4)) << "the connect was not held";
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(7));
    EXPECT_FALSE(tcp.IsConnected());
}

TEST_F(Channels, ANameIsLookedUpAndWhatIsNoNameIsRefusedUnasked) {
    // The hosts file knows this name, so no lookup leaves the machine; nothing listens on the port.
    EXPECT_TRUE(tcp.Connect("localhost", 27001, SessionServer));
    EXPECT_TRUE(Eventually([&] {
        Drain(tcp);
        return failures > 0;
    }));
    // They include a name of 300 characters, beyond the 253 that DNS allows, and short,
    // hexadecimal or out-of-range forms of numeric addresses. Connect returns true for these as
    // well; the refusal comes through the callback.
    const std::vector<std::string> notNames{"a b",   "-lead",  "bad!",     std::string(300, 'a'), "dot..dot", "\x01",
                                            "1.2.3", "0x7f.1", "999.1.2.3"};
    for (const std::string& name : notNames) {
        SCOPED_TRACE(name);
        failures = 0;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(tcp.Connect(name, 27001, SessionServer));
        EXPECT_TRUE(Eventually([&] {
            Drain(tcp);
            return failures > 0;
        }));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100)) << "without a lookup";
    }
}

TEST_F(Channels, WhatIsSentDuringTheConnectArrivesOnceItIsMade) {
    ASSERT_TRUE(tcp.Connect(address, kSessionServerPort, SessionServer));
    // 12 is the header's 6 bytes and "early" with its closing zero.
    EXPECT_EQ(tcp.Send(60001, "early"), 12);
    EXPECT_TRUE(Eventually([&] {
        standIn.Settle();
        return !standIn.tcp.commands().empty();
    }));
    EXPECT_THAT(standIn.tcp.commands(), ElementsAre(60001));
    EXPECT_THAT(Drain(tcp), ElementsAre(QV_CONNECT_ACK));
}

TEST_F(Channels, TheWebSessionMakesOneExchangePerConnection) {
    BrellWebNetwork web([this] { ++failures; });
    standIn.Watch([&] { return web.traffic(); });
    web.Connect(address, kSessionServerPort);
    Packet request;
    request.SetCommandID(60000);
    for (int exchange = 0; exchange < 2; ++exchange) {
        // Connect was called once, yet the second exchange goes through after the first was hung
        // up. Within an exchange a second request is refused, and taking the answer ends the
        // connection.
        EXPECT_EQ(web.SendPacket(request), 6);
        EXPECT_EQ(web.SendPacket(request), -1);
        standIn.Settle();
        Packet answer;
        EXPECT_TRUE(web.RecvPacket(answer));
        EXPECT_FALSE(standIn.isClientConnected());
    }
}

} // namespace
} // namespace corvane
