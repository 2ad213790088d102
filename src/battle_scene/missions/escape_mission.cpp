/*
 * Reports red's escape to the server and shows each player the outcome for his team.
 * CheckExitLayer sends the report when the living red player aims at a target within reach.
 * CheckSuccessEscape then blocks further reports until the routine started by InitData clears it.
 */
#include "battle_scene/missions/escape_mission.h"

#include "battle/character/character.h"
#include "battle/protocol/in_game_send.h"
#include "battle_scene/missions/mission_kit.h"
#include "battle_scene/missions/mission_ui.h"

namespace corvane::inline Tavo {
namespace {

constexpr int kRedEscaped = 1631;
constexpr int kRedFailed = 1632;
constexpr int kBlueFailed = 1633;
constexpr int kBlueEscaped = 1634;

/// The last round's escape still counts for so long after the next one starts.
constexpr float kReopenSeconds = 3;

} // namespace

void EscapeMission::InitData() {
    if (MissionUI* display = MissionUI::current())
        reopening_ = display->StartRoutine(Reopen());
}

Routine EscapeMission::Reopen() {
    co_await Seconds(kReopenSeconds);
    CheckSuccessEscape = false;
}

void EscapeMission::CheckExitLayer(eTEAMFLAG team) {
    Character* me = mission::Me();
    // A dead player's camera keeps moving as a spectator's.
    if (!mission::IsRed(team) || !me || me->Status.IsDeath())
        return;
    // The flag is raised along with the report, so holding the aim adds one to MissionCount and
    // not one per check.
    if (mission::Aim(mission::kReach) && !CheckSuccessEscape) {
        InGameSend::AllAround_EscapeResult(true);
        CheckSuccessEscape = true;
        ++me->PlayData.MissionCount;
    }
}

void EscapeMission::ResultGame(bool result) {
    const Character* me = mission::Me();
    if (!me)
        return;
    // The same result gives different texts: true shows 1631 to red and 1634 to blue.
    if (mission::IsRed(me->GetTeamFlag()))
        AllMessage(result ? kRedEscaped : kRedFailed);
    else
        AllMessage(result ? kBlueEscaped : kBlueFailed);
}

void EscapeMission::AllMessage(int textId) {
    MissionUI::ShowResoultMessage(textId);
}

void EscapeMission::Forget() {
    // Stopped first, since the reset would drop the handle.
    reopening_.Stop();
    *this = {};
}

} // namespace corvane::inline Tavo
