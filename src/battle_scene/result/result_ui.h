#pragma once

#include "battle/teams.h"
#include "foundation/screens/ui_base.h"
#include "network/wire/status_type.h"

namespace corvane::inline Tavo {

class ScoreTable;

enum class eResultType { None, Win, Lose, Draw };

/// One team at the end of a battle.
struct TeamOutcome {
    int points = 0;
    bool isEmpty = false;
};

/// A team that has left loses whatever the score.
eResultType ResultFor(eTEAMFLAG own, TeamOutcome blue, TeamOutcome red);

/// Ends a battle: who won, everybody's score and the player's rewards. Leaving it reports them to the game server.
class ResultUI final : public UIBase {
public:
    void OnCreate() override;
    void OnOpen(const UIArgs& args = {}) override;
    void Init(EGameModeType mode, const TeamRoster& teams, const TeamPoints& points);
    void OnClick_Exit();
    static void StatusChange(StatusType status);

private:
    static constexpr std::size_t kHonouredPlaces = 3;

    void SetWinner();
    void SetRankIcon();
    void Show();
    void RefreshScoreData();
    void ShowRewards(const Character& player);
    /// The player's place among the rows of its side, its name and its score, above everybody's.
    void ShowOwnLine(const Character& player);

    /// By eResultType.
    std::array<Ref<Object>, 4> titleObj;
    Ref<ScoreTable> table_;
    /// Of the one list or of blue, then of red.
    std::array<Ref<Object>, 2 * kHonouredPlaces> rankIcon;
    Ref<Text> uiPoint;
    Ref<Text> uiSP;
    Ref<Text> uiCash;
    Ref<Text> ownPlace;
    Ref<Text> ownName;
    Ref<Text> ownKills;
    Ref<Text> ownDeaths;

    eResultType curResultType = eResultType::None;
    TeamRoster playerInfo;
    TeamPoints teamInfo;
    EGameModeType curGameMode = EGameModeType::INVALID_MODE_TYPE;
};

} // namespace corvane::inline Tavo
