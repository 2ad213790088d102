#pragma once

#include "battle/character/game_play_data.h"
#include "battle/character/status.h"

namespace corvane::inline Tavo {

/// What a reward goes by, beside the player's own tally and items.
struct FinishedBattle {
    EGameModeType mode = EGameModeType::MODETYPE_SINGLE;
    int players = 0;
    int round = 1;
    float secondsLeft = 0;
};

struct BattleReward {
    int points = 0;
    int sp = 0;

    bool operator==(const BattleReward&) const = default;
};

BattleReward RewardFor(const GamePlayData& tally, const StatusCharacter& items, const FinishedBattle& battle);

/// One battle in ten pays cash, provided that enough players took part.
bool DrawCashReward(int players);

} // namespace corvane::inline Tavo
