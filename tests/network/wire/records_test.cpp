/*
 * Holds each record to its exact layout on the wire, in both directions. Most examples give their
 * fields different small numbers, so that two swapped fields or a wrong width show up in the
 * bytes. The later tests cover what a round trip can't: forms of the same record that differ,
 * padding in fixed texts, and counts that the record has no room for.
 */
#include "network/wire/records.h"

#include "support/bytes.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

/// Checks that the record and the bytes are each other's form.
template <class Record>
void ExpectWireForm(const Record& record, const std::string& wire) {
    // Both sides go through ToHex, so a failure prints readable bytes and the spaces and quoted
    // letters in the expected text don't matter.
    EXPECT_EQ(ToHex(BodyOf(record)), ToHex(Hex(wire)));
    Packet packet = HexPacket(wire);
    // Writing the record again after reading it compares every field on the wire without asking
    // the record for an equality operator.
    EXPECT_EQ(BodyOf(packet.Read<Record>()), Hex(wire)) << wire;
    EXPECT_FALSE(packet.IsRemainData()) << wire;
}

// Two hexadecimal digits make one byte.
std::string Zeros(std::size_t count) {
    return std::string(2 * count, '0');
}

TEST(WireRecords, FieldsHaveTheirPlacesAndWidths) {
    ExpectWireForm(QV_SERVER{eGameServerType::Clan, 1, 3, 4, "a"}, "02 0100 0300 0400 'a' 00");
    ExpectWireForm(QV_CHANNEL{"a", 1, 2, CHANNEL_TYPE::CT_CLAN_CHANNEL}, "'a' 00 0100 0200 04000000");
    ExpectWireForm(QV_ITEM{1, "A0110", 2, 3, 4, 5, 6, 7, 8, "Y"},
                   "01000000 'A0110' 000000 02000000 0300 04 05 06 07 08000000 'Y'");
    ExpectWireForm(QV_WARE{1, {2, 3}, {}}, "01000000 02000000 03000000" + Zeros(60));
    ExpectWireForm(QV_CHARACTER{1, 2, 3, 4, 5, 6, 7, 8, {9}, "Y", {}},
                   "01000000 02000000 03000000 04000000 05000000 06000000 0700 0800 09" + Zeros(159) + "'Y'");
    ExpectWireForm(QV_WEBITEM_DATA{1, 2, 3}, "01000000 02000000 03");
    ExpectWireForm(QV_EMBLEM{2, true, 3, 4}, "02000000 01 03000000 04000000");
    ExpectWireForm(QV_TITLE{2, true, 3}, "02000000 01 03000000");
    ExpectWireForm(QV_PROFILE_WARE{"a", 1, 2, 3}, "'a' 00 01 02 03");
    ExpectWireForm(QV_PROFILE_ITEM{"a", 1}, "'a' 00 01");
    ExpectWireForm(QV_MAILBOX{1, "a", "b", 2, "c", "d", 3, "e"},
                   "01000000 'a' 00 'b' 00 02000000 'c' 00 'd' 00 03000000 'e' 00");
    ExpectWireForm(QV_SUPPLYBOX_ITEM_INFO{1, 2}, "01000000 02000000");
    // The first number takes two bytes here, though it takes four in the record above.
    ExpectWireForm(QV_SUPPLYBOX_FULL_ITEM_INFO{1, 2, 3, "a"}, "0100 02000000 03000000 'a' 00");
    ExpectWireForm(QV_ATTENDANCE_INFO{1, 2, 3}, "01000000 02000000 03000000");
    ExpectWireForm(QV_EVENTATTENDANCE_INFO{1, "a", 2, 3, "b", 4}, "01000000 'a' 00 02000000 03000000 'b' 00 04000000");
    // The sixth and twelfth numbers take four bytes, the others two.
    ExpectWireForm(QV_EQUIP_WEAPON_INFO{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
                   "0100 0200 0300 0400 0500 06000000 0700 0800 0900 0A00 0B00 0C000000"
                   "0D00 0E00 0F00 1000 1100 1200 1300");
}

TEST(WireRecords, AChannelUserHasThreeForms) {
    const QV_CHANNELUSER user{2, "a", "b", true, 3, 4, 5, 6, 7, 1, {8}, {9}, false};
    // After the count of 1 comes the pair, colour 9 before position 8, although the record holds
    // its positions first.
    const std::string decoration = "04000000 05000000 06000000 07 01000000 09000000 08000000";
    ExpectWireForm(user, "0200 'a' 00 'b' 00 01 0300" + decoration);
    EXPECT_EQ(BodyOf(QV_CHANNELUSER::ListRest(user, false)), Hex(decoration));
    // This form puts the flag first, moves the 2 behind the texts and leaves out the 3.
    EXPECT_EQ(BodyOf(QV_CHANNELUSER::EnterNotice(user)), Hex("01 'a' 00 'b' 00 0200" + decoration));
}

TEST(WireRecords, FixedTextsLoseTheirPaddingExceptACharactersMissionFlag) {
    // A code that fills all eight bytes has no closing zero, and reading must still stop before
    // the 41s that follow.
    EXPECT_EQ(HexPacket("01000000 'ABCDEFGH' 41414141").Read<QV_ITEM>().itemcode, "ABCDEFGH");
    EXPECT_EQ(HexPacket("01000000 'ABC'").Read<QV_ITEM>().itemcode, "");
    // 27 bytes make a whole item and 189 a whole character. Both flags are a single zero byte: the
    // item's reads as an empty text, the character's as a text of length one.
    EXPECT_EQ(HexPacket(Zeros(27)).Read<QV_ITEM>().missionf, "");
    EXPECT_EQ(HexPacket(Zeros(189)).Read<QV_CHARACTER>().missionf, std::string(1, '\0'));
}

TEST(WireRecords, SurplusRainbowPairsAreDroppedAndTheNextEntryStaysAligned) {
    QV_CHANNELUSER user;
    // Five of the seven pairs fit. The other two must still be read past, or their 16 bytes would
    // be taken for the text that follows.
    Packet packet(0, BodyOf(7, 10u, 1, 20u, 2, 30u, 3, 40u, 4, 50u, 5, 60u, 6, 70u, 7, "next"));
    packet.Read(RainbowPairs(user));
    EXPECT_EQ(user.rainbow_count, 5);
    EXPECT_EQ(user.rainbow_color, (RainbowColors{10, 20, 30, 40, 50}));
    EXPECT_EQ(user.rainbow_pos, (RainbowPositions{1, 2, 3, 4, 5}));
    EXPECT_EQ(packet.ReadText(), "next");

    // A count of -1 is taken as 0, and the colours from the read before are cleared.
    HexPacket("FFFFFFFF").Read(RainbowPairs(user));
    EXPECT_EQ(user.rainbow_count, 0);
    EXPECT_EQ(user.rainbow_color, RainbowColors{});
}

} // namespace
} // namespace corvane
