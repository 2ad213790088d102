#pragma once

#include "battle/battle_modes.h"

#include <cstdint>

namespace corvane::inline Tavo {

/// One character's tally of a battle.
struct GamePlayData {
    /// Starts the tally anew; only the mission stays.
    void InitPlayData(bool isCaptain, eTEAMFLAG team) {
        *this = {.IsCaptain = isCaptain, .TeamFlag = team, .eMISSIONMODE = eMISSIONMODE};
    }

    bool IsCaptain = false;
    std::int32_t HeadShotKill = 0;
    eTEAMFLAG TeamFlag = eTEAMFLAG::REDTEAM;
    corvane::eMISSIONMODE eMISSIONMODE = corvane::eMISSIONMODE::BLASTING;
    std::int32_t MissionCount = 0;
    std::int16_t RoundWin = 0;
    std::int16_t RoundLose = 0;
    std::int32_t Suicide = 0;
    /// The place on the score board, from 1.
    std::int32_t Rank = 0;
    /// The player's application is in the background.
    bool IsBackground = false;
    std::int32_t KillCount = 0;
    std::int32_t DeadCount = 0;
    std::int32_t RewardPoint = 0;
    std::int32_t RewardSP = 0;
    std::int32_t RewardCash = 0;
};

} // namespace corvane::inline Tavo
