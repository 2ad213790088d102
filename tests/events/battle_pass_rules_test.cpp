/*
 * Checks the rules of the battle pass without any widgets: how a reward looks, which passes count
 * as bought, and how two reward tables become one list of rows with previews. The rules take their
 * data as arguments, so most tests build small states or CSV texts by hand. The last one runs the
 * same reading over the shipped tables. In both, the cash rows come first and the SP rows follow.
 */
#include "events/battle_pass/battle_pass_rules.h"
#include "foundation/tables/csv_manager.h"
#include "foundation/tables/csv_table.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using battle_pass::Look;

// Seventeen columns: five for the row and three for each of four rewards. Rows with fewer rewards
// leave the remaining fields empty.
constexpr const char* kHeader =
    "RANKNUM,EXPPOINT,PASSNAME,PASSNUM,ITEM_AMOUNT,REWARD0_ITEMNAME,REWARD0_IMAGENAME,REWARD0_ITEMID,"
    "REWARD1_ITEMNAME,REWARD1_IMAGENAME,REWARD1_ITEMID,REWARD2_ITEMNAME,REWARD2_IMAGENAME,REWARD2_ITEMID,"
    "REWARD3_ITEMNAME,REWARD3_IMAGENAME,REWARD3_ITEMID\n";

// Entries of `taken` that are not given are zero, which stands for not taken.
BattlePassInfo Row(int type, bool isPaid, std::array<std::int32_t, 5> taken = {}) {
    return {.type = type, .rank = 0, .reward = taken, .m_nIsPay = isPaid ? 1 : 0};
}

TEST(BattlePassRules, ARewardIsClaimableOnlyWithItsPassAndRank) {
    // Row 0 is unpaid with its first reward taken, row 1 is paid with its second taken, and row 2
    // is paid with nothing taken.
    const std::vector<BattlePassInfo> states{Row(1, false, {1, 0}), Row(1, true, {0, 1}), Row(1, true)};
    struct Case {
        std::size_t row;
        int reward;
        bool usePass;
        int rankNum;
        Look look;
    };
    // The player's rank is 10 throughout, so rank 5 is reached and 11 is not. Row 3 is past the
    // end of the states and stays locked; reward 7 is past the five flags and counts as not taken.
    const Case cases[] = {
        {0, 0, false, 5, Look::Received}, {0, 1, true, 5, Look::Locked},     {1, 1, true, 5, Look::Received},
        {1, 2, true, 5, Look::Claimable}, {2, 0, false, 5, Look::Claimable}, {2, 1, true, 11, Look::Locked},
        {2, 0, false, 11, Look::Locked},  {3, 0, false, 1, Look::Locked},    {2, 7, true, 5, Look::Claimable},
    };
    for (const Case& c : cases)
        EXPECT_EQ(battle_pass::LookOf(states, c.row, c.reward, c.usePass, c.rankNum, 10), c.look)
            << c.row << "/" << c.reward;
    // With no states at all the look is left as it is, unlike a row missing from a list that has
    // others.
    EXPECT_EQ(battle_pass::LookOf({}, 0, 0, false, 1, 10), Look::Unchanged);
}

TEST(BattlePassRules, BoughtPassesAreToldApartByTrack) {
    const auto none = battle_pass::BoughtSlots({});
    // Without any states the first five slots are not bought and the others are.
    for (int slot = 0; slot < battle_pass::kSlots; ++slot)
        EXPECT_EQ(none[slot], slot >= 5) << slot;

    // Type 3 occurs unpaid in the first 19 rows and paid at index 19. Slot 2 must stay false all
    // the same, since the later row belongs to the other track.
    std::vector<BattlePassInfo> states(19, Row(3, false));
    states[4] = Row(2, true);
    states.push_back(Row(3, true));
    states.push_back(Row(9, true));
    states.push_back(Row(4, false));
    const auto bought = battle_pass::BoughtSlots(states);
    // Slot 1 comes from the paid type 2 row at index 4. Slot 8 is false through the unpaid type 4
    // row at index 21, as 5 + 4 - 1 = 8. The type 9 row changes no slot.
    const std::array<bool, battle_pass::kSlots> expected{false, true, false, false, false,
                                                         true,  true, true,  false, true};
    EXPECT_EQ(bought, expected);
}

TEST(BattlePassRules, RowsKeepTheirNumbersAndEachBigRewardHasAPreview) {
    const CsvTable cash = CsvTable::Parse(std::string{kHeader} + "2,0,A,1,2,a0,ia0,1,a1,ia1,2,,,,,,\n"
                                                                 "4,0,A,1,4,b0,ib0,1,b1,ib1,2,b2,ib2,3,b3,ib3,4\n"
                                                                 "6,0,A,42,1,c0,ic0,1,,,,,,,,,\n");
    const CsvTable sp = CsvTable::Parse(std::string{kHeader} + "2,0,B,6,4,d0,id0,1,d1,id1,2,d2,id2,3,d3,id3,4\n"
                                                               "4,0,B,7,4,e0,ie0,1,e1,ie1,2,e2,ie2,3,e3,ie3,4\n"
                                                               "6,0,B,8,4,f0,if0,1,f1,if1,2,f2,if2,3,f3,if3,4\n");
    // Three previews are asked for, fewer than the rows could fill, to show what happens at the
    // end of the list.
    const BattlePassRewards rewards = battle_pass::ReadRewards(cash.rows, sp.rows, 3);
    ASSERT_EQ(rewards.rows.size(), 6u);
    EXPECT_EQ(rewards.rows[1].size(), 4u);
    // The first reward of a row is free and the fourth needs the pass.
    EXPECT_FALSE(rewards.rows[1][0].usePass);
    EXPECT_TRUE(rewards.rows[1][3].usePass);
    // A pass number without a slot is kept as it is read; SlotOf answers -1 for it, which must not
    // be used as an index.
    EXPECT_EQ(rewards.rows[2][0].passNum, 42);
    EXPECT_EQ(battle_pass::SlotOf(42), -1);
    ASSERT_EQ(rewards.previews.size(), 3u);
    // Only the second cash row has a fourth reward, so b3 is the first preview. The cash text gets
    // the added line, while d3 from the SP table stays bare.
    EXPECT_EQ(rewards.previews[0].text, "b3\n(PERMANENT)");
    EXPECT_EQ(rewards.previews[0].imageName, "ib3");
    EXPECT_EQ(rewards.previews[1].text, "d3");
    // The last SP row shows its third reward in the last preview; what would follow has no preview to go to.
    EXPECT_EQ(rewards.previews[2].text, "f2");
    EXPECT_EQ(rewards.previews[2].imageName, "if2");
}

TEST(BattlePassRules, TheShippedTracksFillTenPassesAndTenPreviews) {
    const BattlePassRewards rewards = battle_pass::ReadRewards(CSVManager::Rows(CSVList::BattlePassReward),
                                                               CSVManager::Rows(CSVList::BattlePassReward2), 10);
    ASSERT_EQ(rewards.rows.size(), battle_pass::kCashRows + 15);
    for (std::size_t i = 0; i < rewards.rows.size(); ++i) {
        // Stops the test on an empty row, as front() below needs at least one reward.
        ASSERT_FALSE(rewards.rows[i].empty()) << i;
        EXPECT_LE(rewards.rows[i].size(), 4u) << i;
        const int passNum = rewards.rows[i].front().passNum;
        // Compares two truths: a row lies in the cash part exactly when its pass number is below
        // the first SP pass.
        EXPECT_EQ(i < battle_pass::kCashRows, passNum < battle_pass::kFirstSpPass) << i;
        EXPECT_GE(battle_pass::SlotOf(passNum), 0) << i;
    }
    for (const BestRewardPreview& preview : rewards.previews)
        EXPECT_FALSE(preview.text.empty());
}

} // namespace
} // namespace corvane
