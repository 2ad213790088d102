#pragma once

#include "battle/battle_modes.h"
#include "network/wire/battle_messages.h"
#include "server/core/routes.h"

namespace corvane::server {

class Match;
class Room;

/// What an account has done in all its battles, beside the wins, losses, kills and deaths of its characters.
struct Career {
    static constexpr auto kKey = "career";

    std::int32_t battles = 0;
    std::int32_t rounds = 0;
    std::int32_t roundsSurvived = 0;
    std::int32_t hits = 0;
    std::int32_t headAndBodyHits = 0;
    std::int32_t headshotKills = 0;
    std::int32_t assists = 0;
    std::int32_t missions = 0;
};

Career& CareerOf(Account& account);

/// How a battle went for one player who stayed to its end.
struct Outcome {
    EGameModeType mode{};
    MAP_INDEX map{};
    bool hasWon = false;
    bool hasLost = false;
    int kills = 0;
    int deaths = 0;
};

/// For features that count battles; add to these in `routes.started`.
struct BattleHooks {
    static BattleHooks& Of(Server& server);

    /// The fighters still count as fighting.
    Hook<Room&, const Match&> matchOver;
    /// The player's report has been checked and credited.
    Hook<Player&, const Outcome&, const BattleResultMessage&> resultSaved;
};

/// Lets each fighter of the finished match claim its rewards, once.
void AwaitResults(Server& server, const Match& match);

} // namespace corvane::server
