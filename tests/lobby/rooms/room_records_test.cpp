/*
 * Feeds handwritten packets to the readers of room and member records, then checks how rooms are
 * ranked, which scene a map number means and which menu item a condition selects. In the packets,
 * quoted parts are text and the rest is hex bytes, with numbers low byte first: `0900` is 9. The
 * packet tests centre on counts that do not fit the data or the record.
 */
#include "lobby/room/battle_map.h"
#include "lobby/room/game_room_mode.h"
#include "lobby/room_list/room_filter.h"
#include "support/bytes.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

using testing::ElementsAre;

TEST(RoomRecords, SurplusColourPairsAreDroppedAndLaterFieldsStayAligned) {
    std::string pairs;
    // Seven pairs of two 32-bit numbers, 1 to 7 each followed by 9; the first of each pair is what
    // the record is checked for.
    for (const char digit : std::string_view("1234567"))
        pairs += std::string("0") + digit + "000000 09000000";
    const auto room = HexPacket("0700 01 00 00 'A' 00 'B' 00 00 02 10 00 02 01 00 01 00000000 00000000 00 07000000" +
                                pairs + "03 04 01")
                          .Read<Room_Info>();
    EXPECT_THAT(room.captain_rainbow_color, ElementsAre(1, 2, 3, 4, 5));
    // The sixth and seventh pair are dropped but still have to be read past. Otherwise this field
    // would come from the sixth pair and not from the 04 near the end.
    EXPECT_EQ(room.obs_max, 4);
    EXPECT_TRUE(room.obs_has_pass && room.autoFire && room.room_intrude);
}

TEST(RoomRecords, CountsFromTheWireOverrunNothing) {
    std::string buffs;
    for (int i = 0; i < 12; ++i)
        buffs += "05000000";
    QV_GAMEROOM_USERINFO member;
    // The count claims far more buffs than the twelve that follow, and the record takes 10.
    Packet tooMany = HexPacket("0000 FFFFFFFF" + buffs);
    ReadMemberBuffs(tooMany, member);
    EXPECT_EQ(member.buff_count, 10u);

    // The count is again far too high. Three entries of a 16-bit slot and a byte follow, then a
    // lone 07 that is too short for another. Slot 1 comes twice, and its later value 5 replaces 2.
    Packet repeated = HexPacket("FFFFFFFF 0100 02 0300 04 0100 05 07");
    const auto slots = ReadMemberSlots(repeated);
    EXPECT_THAT(std::vector(slots.begin(), slots.end()), ElementsAre(testing::Pair(1, 5), testing::Pair(3, 4)));
}

TEST(RoomRecords, PerksAndAccountDataCompleteOneRecord) {
    RoomMemberTable members;
    Packet perks = HexPacket("0900 0000 '3' 00 01 00 00 00000000 00000000 00000000 00000001 0000 0000 00 00000000");
    ReadMemberPerks(perks, members);
    // The perks arrive before the account data and do not fill in the id, which is still 0.
    EXPECT_EQ(members[9].id, 0);

    const std::string head = "00 0000 0900 EB03 01 02 00 00 00 04 00 00 00000000 00000000 00000000 00000000";
    // The packet ends right after the nickname, so the read reports failure. The complete packet
    // is then read into the same table.
    Packet cut = HexPacket(head + "'abc'");
    EXPECT_FALSE(ReadMemberAccount(cut, members));
    Packet whole = HexPacket(head + "'abc' 00000000000000000000000000 0000 D1070000");
    ASSERT_TRUE(ReadMemberAccount(whole, members));

    const QV_GAMEROOM_USERINFO& member = members[9];
    // The colour "3" was in the perks packet and the nickname in the account packet, so the second
    // reader must keep what the first one stored.
    EXPECT_EQ(std::tie(member.id, member.nickname, member.pos, member.color_nickname), std::tuple(9, "abc", 2, "3"));
    EXPECT_TRUE(member.double_up && member.add_type);
    EXPECT_EQ(member.character_equip_itemcode[0], 2001);
}

TEST(RoomFilter, TheModeOutweighsTheRestAndWithAllThreeSetNothingElseCounts) {
    const Room_Info team{.game_type = 1, .room_status = 2};
    const Room_Info openTeam{.game_type = 1, .room_status = 2, .room_intrude = true};
    const Room_Info waitingTeam{.game_type = 1};
    const Room_Info openSolo{.room_intrude = true};

    // Two criteria are set: a room matching both ranks above one matching the mode alone, which
    // ranks above one matching the intrusion alone, and that still ranks above 0.
    RoomFilter filter{.mode = FILTER_GAMEMODE::TEAMMATCH, .intrusion = FILTER_INTRUSION::POSSIBLE};
    EXPECT_GT(filter.RankOf(openTeam), filter.RankOf(team));
    EXPECT_GT(filter.RankOf(team), filter.RankOf(openSolo));
    EXPECT_GT(filter.RankOf(openSolo), 0);

    filter.state = FILTER_STATE::WAITING;
    // `waitingTeam` matches mode and state, `openTeam` mode and intrusion, so the state weighs
    // more than the intrusion.
    EXPECT_GT(filter.RankOf(waitingTeam), filter.RankOf(openTeam));
    // With three criteria set, a room of the wrong mode gets 0 even though it matches the other
    // two.
    EXPECT_EQ(filter.RankOf(openSolo), 0);
    EXPECT_EQ(RoomFilter().RankOf({.game_type = 10}), 0);
}

TEST(BattleMap, NumbersLeadToTheirScenes) {
    // Names have to match letter for letter. Numbers 3 and 4 share one scene.
    const std::pair<int, std::string_view> cases[] = {
        {2, "Missle"},      {4, "ffa_Desert"},     {5, "ffa_shanghai"},        {18, "Nervegas"},
        {27, "toytower"},   {49, "ffa_warehouse"}, {57, "ffa_RepairCenter"},   {58, "ffa_cargoship"},
        {59, "Desertcamp"}, {60, "Shanghai"},      {61, "Snipe_ValleySniper"}, {3, "ffa_Desert"},
    };
    for (const auto& [map, scene] : cases)
        EXPECT_EQ(NameOf(BattleMap::Of(static_cast<MAP_INDEX>(map)).scene), scene) << map;
}

// An answer of 0 has two meanings: the first item, or a value the mode does not know, such as -1.
// The same value can differ by mode: 30 is item 5 for solo but unknown to practice.
TEST(GameRoomMode, EachModeFindsItsConditionsItemAndAnUnknownOneIsTheFirst) {
    struct Case {
        std::uint8_t (*rule)(int);
        int value;
        int item;
    };
    const Case cases[] = {
        {GameRoom_Mode::Switch_SoloCondition, 5, 0},        {GameRoom_Mode::Switch_SoloCondition, 30, 5},
        {GameRoom_Mode::Switch_SoloCondition, 7, 0},        {GameRoom_Mode::Switch_TeamCondition, 6, 1},
        {GameRoom_Mode::Switch_TeamCondition, 10, 5},       {GameRoom_Mode::Switch_TeamCondition, 11, 0},
        {GameRoom_Mode::Switch_PracticeCondition, 201, 5},  {GameRoom_Mode::Switch_PracticeCondition, 30, 0},
        {GameRoom_Mode::Switch_TeamDeathCondition, 150, 1}, {GameRoom_Mode::Switch_TeamDeathCondition, 200, 2},
        {GameRoom_Mode::Switch_TeamDeathCondition, 261, 0}, {GameRoom_Mode::Switch_ClanCondition, 5, 0},
        {GameRoom_Mode::Switch_ClanCondition, 10, 0},       {GameRoom_Mode::Switch_SoloCondition, -1, 0},
    };
    for (const auto& [rule, value, item] : cases)
        EXPECT_EQ(rule(value), item) << value;
}

} // namespace
} // namespace corvane
