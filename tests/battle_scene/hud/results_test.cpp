/*
 * Checks what a finished battle pays and who has won it. RewardFor is compared with fixed pairs of
 * points and SP, the cash draw is counted over many battles, and ResultFor is asked from both
 * teams' sides.
 */
#include "battle_scene/result/battle_reward.h"
#include "battle_scene/result/result_ui.h"
#include "engine/core/random.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using enum EGameModeType;
using enum eTEAMFLAG;

TEST(BattleRewards, FollowModePlaceSizeLengthAndItems) {
    struct Case {
        FinishedBattle battle;
        GamePlayData tally;
        StatusCharacter items;
        std::pair<int, int> pointsAndSp;
    };
    const GamePlayData veteran{.MissionCount = 1, .RoundWin = 3, .Rank = 2, .KillCount = 12, .DeadCount = 8};
    const GamePlayData winner{.Rank = 1, .KillCount = 10, .DeadCount = 5};
    // The bonuses add up and do not multiply: 310 points become 403 with IsDoubleUp (times 1.3)
    // and 713 with IsPointUp too (times 2.3). The rows with 419 and 420 straddle a limit at which
    // SP falls by 200 while points stay the same.
    const Case cases[] = {
        {{MODETYPE_TEAM, 10, 5}, veteran, {}, {310, 660}},
        {{MODETYPE_TEAM, 10, 5}, veteran, {.IsDoubleUp = true}, {403, 1320}},
        {{MODETYPE_TEAM, 10, 5}, veteran, {.IsPointUp = true, .IsDoubleUp = true}, {713, 1320}},
        {{MODETYPE_SINGLE, 6, 1, 419}, winner, {}, {145, 422}},
        {{MODETYPE_SINGLE, 6, 1, 420}, winner, {}, {145, 222}},
        {{MODETYPE_SINGLE, 12, 1, 0}, {.Rank = 3, .KillCount = 20, .DeadCount = 10}, {}, {380, 765}},
        {{MODETYPE_SINGLE, 15, 1, 600}, {.Rank = 15}, {}, {70, 100}},
        {{MODETYPE_TEAMSLAYER, 8, 1, 100}, {.Rank = 1, .KillCount = 6, .DeadCount = 4}, {}, {174, 456}},
        {{MODETYPE_TEAMSLAYER, 8, 1, 500}, {.Rank = 4, .DeadCount = 9}, {}, {70, 100}},
        {{MODETYPE_CLAN, 16, 3},
         {.Rank = 1, .KillCount = 5, .DeadCount = 2},
         {.IsDeathPenaltyPrevention = true},
         {223, 384}},
    };
    for (const Case& given : cases) {
        const BattleReward reward = RewardFor(given.tally, given.items, given.battle);
        EXPECT_EQ(std::pair(reward.points, reward.sp), given.pointsAndSp) << "case " << &given - cases;
    }
}

TEST(BattleRewards, OneBattleInTenPaysCashFromFourPlayersOn) {
    // A fixed seed makes the count repeatable. The allowed 30 is about three standard deviations
    // for 1000 draws at one in ten.
    Random::Seed(1);
    int paid = 0;
    for (int battle = 0; battle < 1000; ++battle) {
        ASSERT_FALSE(DrawCashReward(3));
        paid += DrawCashReward(4);
    }
    EXPECT_NEAR(paid, 100, 30);
}

TEST(BattleResults, PointsDecideUnlessATeamHasLeft) {
    EXPECT_EQ(ResultFor(REDTEAM, {3}, {3}), eResultType::Draw);
    // The first braces are the blue side and the second the red: red wins here with 4 against 2.
    EXPECT_EQ(ResultFor(REDTEAM, {2}, {4}), eResultType::Win);
    EXPECT_EQ(ResultFor(BLUETEAM, {2}, {4}), eResultType::Lose);
    EXPECT_EQ(ResultFor(REDTEAM, {3, true}, {3}), eResultType::Win);
    // A departure outweighs the points. Blue wins at 0 to 4 because red has left.
    EXPECT_EQ(ResultFor(BLUETEAM, {0}, {4, true}), eResultType::Win);
}

} // namespace
} // namespace corvane
