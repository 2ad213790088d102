#pragma once

#include "foundation/records/game_enums.h"

// What a game mode means for a battle. The local servers play by the same rules.

namespace corvane {

enum class eTEAMFLAG { REDTEAM = 0, BLUETEAM = 1, INDIVIDUAL = 2 };

enum class eMISSIONMODE { NONE = -1, BLASTING = 0, ESCAPE = 1, PLUNDER = 2 };

inline constexpr int kPointsPerKill = 5;

/// Played without a battle server.
constexpr bool IsOfflineMode(EGameModeType mode) {
    return mode == EGameModeType::MODETYPE_TRAINING || mode == EGameModeType::MODETYPE_TUTORIAL;
}

constexpr bool IsIndividualMode(EGameModeType mode) {
    return mode == EGameModeType::MODETYPE_SINGLE || IsOfflineMode(mode);
}

constexpr bool IsMissionMode(EGameModeType mode) {
    return mode == EGameModeType::MODETYPE_TEAM || mode == EGameModeType::MODETYPE_CLAN;
}

/// The dead wait for the next round, and a team's points are the rounds that it won.
constexpr bool IsRoundMode(EGameModeType mode) {
    return IsMissionMode(mode) || mode == EGameModeType::MODETYPE_SNIPER;
}

/// A team earns kPointsPerKill for each enemy that it kills.
constexpr bool IsKillPointMode(EGameModeType mode) {
    return mode == EGameModeType::MODETYPE_TEAMSLAYER || mode == EGameModeType::MODETYPE_EVENT;
}

constexpr bool HasWinningTeam(EGameModeType mode) {
    return IsRoundMode(mode) || IsKillPointMode(mode);
}

/// The length of a game or, where there are rounds, of one round.
constexpr float GameSeconds(EGameModeType mode) {
    constexpr float kWholeGame = 600;
    constexpr float kOneRound = 210;
    return IsIndividualMode(mode) || IsKillPointMode(mode) ? kWholeGame : kOneRound;
}

constexpr eTEAMFLAG TeamOfSlot(EGameModeType mode, int slot) {
    if (IsIndividualMode(mode))
        return eTEAMFLAG::INDIVIDUAL;
    return slot % 2 == 0 ? eTEAMFLAG::REDTEAM : eTEAMFLAG::BLUETEAM;
}

constexpr eTEAMFLAG OpponentOf(eTEAMFLAG team) {
    return team == eTEAMFLAG::REDTEAM ? eTEAMFLAG::BLUETEAM : eTEAMFLAG::REDTEAM;
}

constexpr eMISSIONMODE MissionOfMap(MAP_INDEX map) {
    using enum MAP_INDEX;
    switch (map) {
    case MAP_MISSILE:
    case MAP_DESERTCAMP:
    case MAP_SATELLITE:
    case MAP_REPAIRCENTER:
    case MAP_CLASSICDESERTCAMP: return eMISSIONMODE::BLASTING;
    case MAP_HOSPITAL:
    case MAP_NERVEGAS: return eMISSIONMODE::PLUNDER;
    case MAP_SHANGHAI:
    case MAP_CLASSICSHANGHAI: return eMISSIONMODE::ESCAPE;
    default: return eMISSIONMODE::NONE;
    }
}

} // namespace corvane
