/*
 * Keeps the mode and the roster, and rebuilds the board from them on request: the characters are
 * sorted, numbered and passed to the table. In an individual mode the same order also feeds the
 * compact score, which expects the leader first. A death or revival between two rebuilds only
 * switches the mark in the row that holds the character.
 */
#include "battle_scene/hud/score_ui.h"

#include "battle/character/character.h"
#include "battle_scene/hud/in_game_ui.h"
#include "battle_scene/hud/mini_score_ui.h"
#include "battle_scene/hud/score_table.h"

namespace corvane::inline Tavo {
namespace {

// Places count from 1 and are not shared: kills of 5, 3 and 3 give 1, 2 and 3. With teams, each
// side is numbered on its own.
Standings AssignPlaces(const TeamRoster& roster, eTEAMFLAG side) {
    Standings standings = StandingsOf(roster, side);
    int place = 0;
    for (Character* character : standings)
        character->PlayData.Rank = ++place;
    return standings;
}

} // namespace

REGISTER_COMPONENT(ScoreUI);

void ScoreUI::Created() {
    Bind(table_, "scoreTable");
    Bind(blocker_, "blocker");
    BindClick("closeButton", &ScoreUI::OnClick_Close);
    RaycastTargetOnOff(false);
}

void ScoreUI::Init(EGameModeType gameMode, const TeamRoster& roster) {
    curGameMode = gameMode;
    playerInfo = roster;
    RefreshScoreData();
}

void ScoreUI::RefreshScoreData() {
    using enum eTEAMFLAG;
    if (IsIndividualMode(curGameMode)) {
        const Standings all = AssignPlaces(playerInfo, INDIVIDUAL);
        table_->ShowIndividuals(all, false);
        InGameUI::instance()->miniScoreUI->SingleUI->SetKillCount(all);
    } else if (HasWinningTeam(curGameMode)) {
        table_->ShowTeams(AssignPlaces(playerInfo, BLUETEAM), AssignPlaces(playerInfo, REDTEAM), false);
    } else {
        table_->Clear();
    }
}

void ScoreUI::UpdateDeadUser(const Character& deadUser, bool isDead) {
    for (const ScoreItem* row : table_->scoreItems) {
        if (row->user == &deadUser)
            row->deadObj->SetActive(isDead);
    }
}

void ScoreUI::RaycastTargetOnOff(bool isOn) {
    blocker_->SetActive(isOn);
}

} // namespace corvane::inline Tavo
