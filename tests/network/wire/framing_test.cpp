/*
 * Checks the path from a byte stream to packets: a ByteQueue collects whatever pieces arrive, and
 * a protocol cuts whole frames off its front. The queue may wrap round, grow or be straightened
 * without changing the order of its bytes. Both protocols are held to their exact headers and to
 * the same three outcomes of decoding.
 */
#include "network/wire/framing.h"

#include "support/bytes.h"

#include <gtest/gtest.h>

#include <random>

namespace corvane {
namespace {

TEST(ByteQueue, WrapsGrowsAndKeepsTheOrder) {
    ByteQueue queue(8);
    queue.Enqueue(Hex("00 00 00 00 01 02"));
    queue.DequeueComplete(4);
    // Two bytes are left at places 4 and 5, so these four fill 6 and 7 and go on at 0 and 1.
    // DequeueInfo shows only the unbroken run up to the buffer's end.
    queue.Enqueue(Hex("03 04 05 06"));
    EXPECT_EQ(ToHex(queue.DequeueInfo()), "01 02 03 04");

    // Six bytes and five more exceed eight, and growing also lays them out in one run.
    queue.Enqueue(Hex("07 08 09 0A 0B"));
    EXPECT_EQ(queue.capacity(), 16u);
    EXPECT_EQ(ToHex(queue.DequeueInfo()), "01 02 03 04 05 06 07 08 09 0A 0B");
}

TEST(ByteQueue, CarriesOnAfterBeingLinearisedWhileExactlyFull) {
    ByteQueue queue(8);
    queue.Enqueue(Hex("00 00 00"));
    queue.DequeueComplete(3);
    // Starting at place 3, eight bytes fill the ring and end where they began. Full and empty then
    // look alike by position alone, so the queue must tell them apart.
    queue.Enqueue(Hex("01 02 03 04 05 06 07 08"));
    EXPECT_EQ(queue.DequeueInfo().size(), 5u);
    queue.SwitchBuffer();
    EXPECT_EQ(ToHex(queue.DequeueInfo()), "01 02 03 04 05 06 07 08");

    queue.DequeueComplete(8);
    queue.Enqueue(Hex("09"));
    EXPECT_EQ(ToHex(queue.DequeueInfo()), "09");
}

TEST(Framing, HeadersAreExactToTheByte) {
    EXPECT_EQ(VoskTCPProtocol().Frame(49, {}), Hex("00000000 3100"));
    EXPECT_EQ(VoskTCPProtocol().Frame(49, Hex("01 02")), Hex("02000000 3100 01 02"));
    // This length counts the eight bytes of header too: 8 + 4 is 0C. A body of 32760 would make it
    // 32768, one more than a signed 16-bit length holds, so no frame is made.
    EXPECT_EQ(BrellTCPProtocol().Frame(704, Hex("01020304")), Hex("0C00 C002 00000000 01020304"));
    EXPECT_TRUE(BrellTCPProtocol().Frame(704, Bytes(32760)).empty());
}

TEST(Framing, DecodeTellsWholeIncompleteAndBadFramesApart) {
    const VoskTCPProtocol stream;
    const BrellTCPProtocol battle;
    // A positive result is the number of bytes the frame took, 0 asks for more bytes, and -1 means
    // that no further bytes can mend it. The limit for a stream's body is 0x100000, and one byte
    // more is refused from the header alone.
    const struct {
        const INetProtocol& framing;
        const char* wire;
        int length;
    } cases[] = {
        {stream, "02000000 31", 0},
        {stream, "02000000 3100 AA", 0},
        {stream, "02000000 3100 AABB CC", 8},
        {stream, "FFFFFFFF 3100", -1},
        {stream, "00001000 3100", 0},
        {stream, "01001000 3100", -1},
        {battle, "0A00 3100 000000", 0},
        {battle, "0A00 3100 00000000 AA", 0},
        {battle, "0A00 3100 01020304 AABB CC", 10},
        {battle, "0500 3100 00000000", -1},
        {battle, "0080 3100 00000000", -1},
    };
    for (const auto& [framing, wire, length] : cases) {
        Packet packet;
        EXPECT_EQ(framing.Decode(packet, Hex(wire)), length) << wire;
        EXPECT_EQ(packet.CommandID(), length > 0 ? 49 : Packet::kUnsetCommand) << wire;
        EXPECT_EQ(ToHex(packet.body()), length > 0 ? "AA BB" : "") << wire;
    }
}

TEST(Framing, AStreamCutAtAnyBytesGivesItsFramesInOrder) {
    const VoskTCPProtocol framing;
    // The fixed seed gives the same bodies and cuts in every run. A frame can reach 6 + 23 bytes,
    // more than the queue's first 16, so the queue also has to grow on the way.
    std::mt19937 random(1);
    std::vector<Bytes> bodies;
    Bytes wire;
    for (CommandId command = 0; command < 2000; ++command) {
        Bytes& body = bodies.emplace_back(random() % 24);
        std::ranges::generate(body, [&] { return static_cast<std::uint8_t>(random()); });
        std::ranges::copy(framing.Frame(command, body), std::back_inserter(wire));
    }

    ByteQueue queue(16);
    CommandId next = 0;
    for (ByteView rest = wire; !rest.empty();) {
        const std::size_t piece = std::min<std::size_t>(rest.size(), random() % 17);
        queue.Enqueue(rest.first(piece));
        rest = rest.subspan(piece);
        // One piece may complete several frames or none, so cutting goes on until no whole frame
        // is left.
        for (Packet packet; framing.Cut(packet, queue) > 0; ++next) {
            ASSERT_EQ(packet.CommandID(), next);
            ASSERT_EQ(packet.body(), bodies[next]);
        }
    }
    EXPECT_EQ(next, 2000);
}

} // namespace
} // namespace corvane
