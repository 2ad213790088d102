/*
 * Checks how a packet's body is written and read field by field. Reads move a position through the
 * body, and one that doesn't fit yields a default and leaves the position alone. Forms such as
 * Fields describe a layout once and serve both directions, and storage that one packet releases is
 * taken up by the next.
 */
#include "network/wire/packet.h"

#include "support/bytes.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

enum class Side { Red, Blue };

TEST(Packet, EveryKindOfFieldHasItsWidthAndByteOrder) {
    // Numbers have their low byte first, a text ends with a zero, and raw bytes carry neither
    // count nor end. The quaternion is built with w first but travels as x, y, z, w.
    const Bytes wire = Hex("01 FE C8 FEFF 3412 FBFFFFFF 78563412 0000C03F FEFFFFFFFFFFFFFF 'abc' 00 00 AA BB"
                           "0000803F 00000040 00004040  0000803F 00000040 00004040 00008040");
    EXPECT_EQ(BodyOf(true, std::int8_t{-2}, std::uint8_t{200}, std::int16_t{-2}, std::uint16_t{0x1234}, -5, 0x12345678u,
                     1.5f, std::int64_t{-2}, "abc", std::string(), Bytes{0xAA, 0xBB}, glm::vec3(1, 2, 3),
                     glm::quat(4, 1, 2, 3)),
              wire);

    Packet packet(0, wire);
    EXPECT_EQ((packet.Read<bool, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t>()),
              std::tuple(true, -2, 200, -2, 0x1234));
    EXPECT_EQ((packet.Read<std::int32_t, std::uint32_t, float, std::int64_t, std::string, std::string>()),
              std::tuple(-5, 0x12345678u, 1.5f, -2, "abc", ""));
    EXPECT_EQ(packet.ReadBytes(2), Hex("AA BB"));
    EXPECT_EQ(packet.Read<glm::vec3>(), glm::vec3(1, 2, 3));
    EXPECT_EQ(packet.Read<glm::quat>(), glm::quat(4, 1, 2, 3));
    EXPECT_FALSE(packet.IsRemainData());
    EXPECT_FALSE(packet.truncated());
}

TEST(Packet, AFieldThatDoesNotFitGivesItsDefaultAndDoesNotAdvance) {
    Packet packet = HexPacket("02 42 43");
    std::int32_t stale = 7;
    packet.Read(stale);
    // Four bytes don't fit into three, so the old 7 must give way to 0 and not survive as if it
    // had been read.
    EXPECT_EQ(stale, 0);
    EXPECT_EQ(packet.ReadText(), "");
    EXPECT_EQ(packet.ReadFixedText(4), "");
    EXPECT_EQ(packet.ReadBytes(4), std::nullopt);
    EXPECT_EQ(packet.ReadBytes(SIZE_MAX), std::nullopt);
    EXPECT_TRUE(packet.Read<bool>());
    EXPECT_EQ(packet.Read<std::uint16_t>(), 0x4342);

    // These are one byte short of three and of four floats. The value is read whole or not at all,
    // and a rotation falls back to the identity, not to zeros.
    EXPECT_EQ(Packet(0, Bytes(11, 0x40)).Read<glm::vec3>(), glm::vec3(0));
    EXPECT_EQ(Packet(0, Bytes(15, 0x40)).Read<glm::quat>(), glm::quat(1, 0, 0, 0));
}

TEST(Packet, MalformedTextBecomesReplacementCharacters) {
    // One mark stands for the longest start of a valid sequence, so EAB0 gives one and the 41
    // after it is kept. C0 can't start a sequence and A0 can't follow ED, so there each byte gets
    // its own mark.
    const std::pair<const char*, const char*> cases[] = {
        {"EAB080 F09F9880 00", "가😀"}, {"41 FF 42 00", "A\uFFFDB"},         {"EAB0 41 00", "\uFFFDA"},
        {"C080 00", "\uFFFD\uFFFD"},   {"EDA080 00", "\uFFFD\uFFFD\uFFFD"}, {"F09F98 00", "\uFFFD"},
    };
    for (const auto& [wire, text] : cases)
        EXPECT_EQ(HexPacket(wire).ReadText(), text) << wire;
}

TEST(Packet, FormsStateAWidthForBothDirections) {
    Side side = Side::Blue;
    // Only the low 16 bits are sent: 0x10203 goes out as 03 02. Reading extends the sign, so FFFF
    // comes back as -1.
    int count = 0x10203;
    std::string name = "Robin";
    std::vector<std::uint16_t> ids{1, 2};
    std::int32_t absent = 9;
    auto form = Fields(U8(side), I16(count), FixedText<8>(name), Counted<std::uint8_t>(ids), OnlyIf(false, absent),
                       Unused<std::uint16_t, 2>{});
    EXPECT_EQ(BodyOf(form), Hex("01 0302 'Robin' 000000 02 0100 0200 00000000"));

    Packet packet = HexPacket("00 FFFF 00 'Tiger' 0000 01 0700 11223344");
    // The form refers to the variables above, so reading through it changes them. The field under
    // OnlyIf(false) takes no bytes and keeps its 9.
    packet.Read(form);
    EXPECT_EQ(std::tie(side, count, name, ids, absent),
              std::tuple(Side::Red, -1, "Tiger", std::vector<std::uint16_t>{7}, 9));
    EXPECT_FALSE(packet.IsRemainData());
}

TEST(Packet, WhatOverflowsAFormIsCutWhereTheReaderCanFollow) {
    // The last character needs three bytes where two are left, so it is dropped whole and zeros
    // fill its place.
    EXPECT_EQ(BodyOf(FixedText<4>("ab가")), Hex("'ab' 0000"));
    // A one-byte count can't say 300, so 255 entries of two bytes follow it: 1 + 510.
    EXPECT_EQ(BodyOf(Counted<std::uint8_t>(std::vector<std::int16_t>(300))).size(), 511u);
}

TEST(Packet, AListEndsWithTheBodyWhateverItsCountSays) {
    const std::pair<const char*, std::vector<std::int16_t>> cases[] = {
        {"01000000 0100 0200", {1}},
        {"FFFFFF7F 0100 0200", {1, 2}},
        {"FFFFFF7F 0100 02", {1}},
        {"FFFFFFFF 0100", {}},
    };
    for (const auto& [wire, entries] : cases)
        EXPECT_EQ((HexPacket(wire).ReadList<std::int32_t, std::int16_t>()), entries) << wire;

    int visits = 0;
    Packet unterminated = HexPacket("'abc'");
    // The skip finds no closing zero and can't advance, so the repeat has to end here and not run
    // on to INT32_MAX.
    unterminated.Repeat(INT32_MAX, [&] {
        ++visits;
        unterminated.Skip<std::string>();
    });
    EXPECT_EQ(visits, 1);
}

TEST(Packet, SendingReusesStorageAndStartsEachBodyEmpty) {
    Packet packet;
    packet.SetBufferForSending(2048);
    packet.Write(1);
    const std::uint8_t* storage = packet.StreamBuffer().data();
    packet.SetBufferForSending(2048);
    packet.Write(true);
    EXPECT_EQ(ToHex(packet.StreamBuffer()), "01");

    packet.Release();
    Packet next;
    // A smaller request is served from the storage just released, which is emptied first.
    next.SetBufferForSending(1024);
    EXPECT_EQ(next.StreamBuffer().data(), storage);
    EXPECT_TRUE(next.StreamBuffer().empty());

    EXPECT_EQ(Packet::AlignCapacity(0), 256u);
    EXPECT_EQ(Packet::AlignCapacity(2048), 4096u);
}

} // namespace
} // namespace corvane
