/*
 * Compares battle messages with the exact bytes the servers expect, and checks that malformed ones
 * are refused. Messages are written through BodyOf and read from literal bytes through
 * PacketReader, so a change in a field's order or width shows up here.
 */
#include "network/wire/battle_messages.h"

#include "support/bytes.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

const glm::vec3 kPlace{1, 2, -2};
// Floats are 4 bytes, low byte first: 1 is 0x3F800000 and becomes 0000803f.
const std::string kPlaceBytes = "0000803f 00000040 000000c0";

TEST(BattleMessages, LieOnTheWireAsTheServersExpect) {
    // The widths differ: 7 takes two bytes, 20003 (0x4E23) four and 9 eight.
    EXPECT_EQ(BodyOf(EnterMessage{7, 20003, 0, 9, 1, "A"}), Hex("0700 234e0000 00000000 0900000000000000 01 4100"));
    EXPECT_EQ(BodyOf(ShotMessage{7, "A", {{8, 25, true, kPlace, {0, 0, 0}, kPlace, "B", 3}}}),
              Hex("0700 4100 01000000 0800 19000000 01" + kPlaceBytes + "000000000000000000000000" + kPlaceBytes +
                  "4200 03000000"));
    EXPECT_EQ(BodyOf(MoveMessage{7, kPlace, 2, 0, 1, -2}),
              Hex("0700" + kPlaceBytes + "00000040 00000000 0000803f 000000c0"));
    EXPECT_EQ(BodyOf(KeyMessage{7, 9, true, false}), Hex("0700 09000000 01 00"));
    // The targets are split into two lists: both numbers, 8 and 9, come before both values, 1 and
    // 2. The grenade kind takes four bytes here, but one in ThrowMessage.
    EXPECT_EQ(BodyOf(BlastMessage{7, GrenadeKind::Flash, {{8, 1}, {9, 2}}, "A", "B", kPlace}),
              Hex("0700 02000000 02000000 0800 0900 01000000 02000000 4100 4200" + kPlaceBytes));
    EXPECT_EQ(BodyOf(ThrowMessage{7, GrenadeKind::Smoke, kPlace, {0, 0, 0}, "A", 5}),
              Hex("0700 03" + kPlaceBytes + "000000000000000000000000 4100 05000000"));
    EXPECT_EQ(BodyOf(BattleViewMessage{7, 2, {{8, 100, kPlace, 3, 4, 1}}}),
              Hex("0700 00000040 01000000 0800 64000000" + kPlaceBytes + "03000000 04000000 01000000"));
}

TEST(BattleMessages, AResultHidesItsPointsUnderTheCheckValue) {
    BattleResultMessage result{.characterSerial = 9,
                               .roundsWon = 1,
                               .roundsLost = 2,
                               .kills = 3,
                               .deaths = 4,
                               .sp = 5,
                               .assists = 6,
                               .hits = 7,
                               .rounds = 8,
                               .headAndBodyHits = 10,
                               .headshotKills = 11,
                               .roundsSurvived = -1,
                               .missions = 12};
    result.SetPoints(14);
    // The points are a difference: 0x5EED0C0D - 0x5EED0BFF = 14. The -1 of roundsSurvived is the
    // single byte ff.
    EXPECT_EQ(BodyOf(result), Hex("01 09000000 64000000 ff0bed5e 0100 0200 0300 0400 00000000 00000000 05000000 0000 06"
                                  "0d0ced5e 0700 08 00 0a00 0b 00 ff 0c 00 00"));
}

TEST(BattleMessages, ImpossibleCountsAndPlacesAreRefused) {
    // As signed numbers these counts are -1, 2147483647 and 5. Only 4 bytes follow, too few even
    // for five entries.
    for (const std::string count : {"ffffffff", "ffffff7f", "05000000"}) {
        PacketReader shot(Hex("0700 00" + count + "00000000"));
        PacketReader blast(Hex("0700 01000000" + count + "00000000"));
        PacketReader view(Hex("0700 00000000" + count + "00000000"));
        EXPECT_FALSE(ShotMessage::Read(shot)) << count;
        EXPECT_FALSE(BlastMessage::Read(blast)) << count;
        EXPECT_FALSE(BattleViewMessage::Read(view)) << count;
    }
    // One coordinate that is not a number is enough to refuse the message.
    PacketReader nowhere(BodyOf(BlastMessage{.position = {0, std::numeric_limits<float>::quiet_NaN(), 0}}));
    EXPECT_FALSE(BlastMessage::Read(nowhere));
}

} // namespace
} // namespace corvane
