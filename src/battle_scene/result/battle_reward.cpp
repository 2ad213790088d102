/*
 * Works out what a finished battle pays. RewardFor turns kills, deaths, suicides and place into a
 * score, adds bonuses for the battle's size and length, and applies the player's items last.
 * DrawCashReward is a separate draw that depends only on the number of players. Nothing is stored
 * between calls.
 */
#include "battle_scene/result/battle_reward.h"

#include "engine/core/random.h"

#include <algorithm>

namespace corvane::inline Tavo {
namespace {

/// What a kill earns and a death costs.
struct Rates {
    int kill;
    int death;
};

// Up to 8 players a kill earns 10 and a death costs 3; from 9 players on it is 15 and 5.
constexpr int kLargestSmallBattle = 8;
constexpr Rates kSmallRates{10, 3};
constexpr Rates kLargeRates{15, 5};
constexpr int kSuicidePenalty = 20;
/// Tallies come from the server, and must not overflow the sums.
constexpr int kMostCounted = 1'000'000;

constexpr int kLargestDuel = 3;
constexpr int kDuelWinnerBonus = 10;
constexpr int kPaidLonePlaces = 5;
constexpr int kUnpaidLastPlaces = 4;
constexpr int kPaidTeamPlaces = 3;
constexpr int kRoundWeight = 2;

constexpr float kSpPerPoint = 1.5f;
constexpr int kLargestThinBattle = 7;
constexpr int kFullBattle = 16;
constexpr BattleReward kThinBonus{30, 50};
constexpr BattleReward kUsualBonus{70, 100};
constexpr BattleReward kFullBonus{100, 200};

constexpr int kLongBattleSp = 200;
constexpr int kLongBattleRound = 4;
constexpr float kLongBattleSeconds = 180;
constexpr float kWholeGameSeconds = GameSeconds(EGameModeType::MODETYPE_SINGLE);
constexpr double kDoubleUpPointShare = 0.3;

constexpr int kFewestPlayersForCash = 4;
constexpr int kCashOdds = 10;

// At the bound, 1,000,000 kills at 15 make 15,000,000, well within an int.
int Bounded(int count) {
    return std::clamp(count, -kMostCounted, kMostCounted);
}

/// 1 for the last of the paid places, and one more for each place above it.
int PlaceWeight(int place, int paidPlaces) {
    // With 5 paid places, place 1 weighs 5, place 5 weighs 1 and place 6 nothing. Places below 1
    // weigh nothing either.
    return place >= 1 ? std::max(paidPlaces + 1 - place, 0) : 0;
}

// Three scales by size. Of 10 players the first gets 10 * (10 - 1 - 4) = 50 and the sixth 0; of 6
// players the second gets 6 * 4 = 24; with 3 or fewer only the winner is paid, a flat 10.
int LoneBonus(int place, int players) {
    if (players > kLargestSmallBattle)
        return players * std::max(players - place - kUnpaidLastPlaces, 0);
    if (players > kLargestDuel)
        return players * PlaceWeight(place, kPaidLonePlaces);
    return place == 1 ? kDuelWinnerBonus : 0;
}

int TeamBonus(const GamePlayData& tally, const FinishedBattle& battle) {
    int weight = PlaceWeight(tally.Rank, kPaidTeamPlaces);
    // First place among 8 players with 2 rounds won and 1 mission done weighs 3 + 2 * 3 = 9, which
    // pays 72.
    if (IsRoundMode(battle.mode))
        weight += kRoundWeight * (tally.RoundWin + tally.MissionCount);
    if (IsKillPointMode(battle.mode) && tally.Rank >= 1 && tally.Rank <= battle.players)
        weight += std::max(PlaceWeight(tally.Rank, battle.players / 2), 1);
    return battle.players * weight;
}

int ScoreOf(const GamePlayData& tally, const StatusCharacter& items, const FinishedBattle& battle) {
    const Rates rates = battle.players <= kLargestSmallBattle ? kSmallRates : kLargeRates;
    const int bonus = IsIndividualMode(battle.mode) ? LoneBonus(tally.Rank, battle.players) : TeamBonus(tally, battle);
    const int deathPenalty = items.IsDeathPenaltyPrevention ? 0 : rates.death * Bounded(tally.DeadCount);
    // Second of 6 in an individual mode with 5 kills, 4 deaths and no suicide: 50 + 24 - 12 = 62.
    // Penalties cannot push the score below 0.
    return std::max(rates.kill * Bounded(tally.KillCount) + bonus - deathPenalty - kSuicidePenalty * tally.Suicide, 0);
}

BattleReward SizeBonus(int players) {
    // The full bonus needs exactly 16 players. A battle of 8 gets the usual bonus although its
    // kills still count at the small rates.
    return players <= kLargestThinBattle ? kThinBonus : players == kFullBattle ? kFullBonus : kUsualBonus;
}

bool WasLong(const FinishedBattle& battle) {
    // Round modes go by the round reached, the others by time played, measured against the length
    // of a single battle.
    return IsRoundMode(battle.mode) ? battle.round >= kLongBattleRound
                                    : kWholeGameSeconds - battle.secondsLeft > kLongBattleSeconds;
}

} // namespace

BattleReward RewardFor(const GamePlayData& tally, const StatusCharacter& items, const FinishedBattle& battle) {
    const int score = ScoreOf(tally, items, battle);
    const BattleReward bonus = SizeBonus(battle.players);
    const int points = score + bonus.points;
    // A score of 62 among 6 players gives 62 + 30 = 92 points and 93 + 50 = 143 SP, or 343 SP
    // after a long battle.
    const int sp =
        static_cast<int>(static_cast<float>(score) * kSpPerPoint) + bonus.sp + (WasLong(battle) ? kLongBattleSp : 0);

    BattleReward reward{points, sp};
    if (items.IsPointUp)
        reward.points += points;
    // Both items build on the base points, not on each other. With both, 92 points become 92 + 92
    // + 27 = 211, the fraction of 27.6 being cut off.
    if (items.IsDoubleUp) {
        reward.points += static_cast<int>(points * kDoubleUpPointShare);
        reward.sp += sp;
    }
    return reward;
}

bool DrawCashReward(int players) {
    // With fewer than 4 players no random number is drawn.
    return players >= kFewestPlayersForCash && Random::Range(0, kCashOdds) == 0;
}

} // namespace corvane::inline Tavo
