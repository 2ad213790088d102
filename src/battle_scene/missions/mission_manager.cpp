/*
 * Runs at most one mission per battle and passes the battle's events to it. SettingMap picks the
 * mission from the map, SettingInit checks its objects and starts it, and Update, the round calls
 * and the death call then reach it through the Running functions. These return null unless
 * running_ names their mission, so a battle without a mission passes through all of them
 * untouched. EndScene clears everything for the next battle.
 */
#include "battle_scene/missions/mission_manager.h"

#include "battle/character/character.h"
#include "battle_scene/missions/mission_kit.h"
#include "battle_scene/missions/mission_ui.h"
#include "engine/physics/character_controller.h"
#include "foundation/records/user_info.h"

namespace corvane::inline Tavo {

void MissionManager::SettingMap() {
    Character* me = mission::Me();
    if (!IsMissionBattle() || !me)
        return;
    // Any other map keeps the mission that the character has.
    if (const eMISSIONMODE mode = MissionOfMap(MyRoom().mapIndex()); mode != eMISSIONMODE::NONE)
        me->PlayData.eMISSIONMODE = mode;
}

void MissionManager::SettingInit() {
    const Character* me = mission::Me();
    // Cleared first, so that each early return below leaves no mission running, not even the one
    // of the battle before.
    running_ = eMISSIONMODE::NONE;
    if (!IsMissionBattle() || !me)
        return;
    // A map that lacks the mission's objects plays without it.
    switch (me->GetMISSIONMODE()) {
    case eMISSIONMODE::BLASTING:
        if (!_BlastingMission.BMinit())
            return;
        _BlastingMission.InitData();
        break;
    case eMISSIONMODE::ESCAPE:
        if (!_EscapeMission.IsReady() || !MissionUI::current())
            return;
        // MissionItem hid the zone when the map was created, so it has to be shown here.
        _EscapeMission.SafeZone->SetActive(true);
        _EscapeMission.InitData();
        break;
    case eMISSIONMODE::PLUNDER:
        if (!_PlunderMission.PMinit())
            return;
        _PlunderMission.InitData();
        break;
    case eMISSIONMODE::NONE: return;
    }
    // Set last, once the checks have passed and InitData has run; until then the Running functions
    // return null.
    running_ = me->GetMISSIONMODE();
}

void MissionManager::Update() {
    const Character* me = mission::Me();
    if (!IsMissionBattle() || !me)
        return;
    const eTEAMFLAG team = me->GetTeamFlag();
    // running_ holds one value, so at most one of these branches is taken.
    if (BlastingMission* bomb = RunningBomb())
        bomb->CheckBombLayer(team);
    else if (EscapeMission* escape = RunningEscape())
        escape->CheckExitLayer(team);
    else if (PlunderMission* plunder = RunningPlunder())
        plunder->CheckPlunderLayer(team);
}

void MissionManager::MissionRoundStart() {
    // The reset moves mission objects, which must not push the player's controller meanwhile.
    CharacterController* controller = mission::Me() ? mission::Me()->m_controller.get() : nullptr;
    // Remembered so that a controller that was already off stays off after the reset.
    const bool wasEnabled = controller && controller->enabled();
    if (controller)
        controller->SetEnabled(false);
    if (BlastingMission* bomb = RunningBomb())
        bomb->InitData();
    else if (EscapeMission* escape = RunningEscape())
        escape->InitData();
    else if (PlunderMission* plunder = RunningPlunder())
        plunder->InitData();
    if (controller)
        controller->SetEnabled(wasEnabled);
}

// Only the bomb mission is told of a round's end. The plunder keeps its state until
// MissionRoundStart calls its InitData.
void MissionManager::MissionRoundEnd() {
    if (BlastingMission* bomb = RunningBomb())
        bomb->CoroutinStop();
}

void MissionManager::DeathDuringMission() {
    if (BlastingMission* bomb = RunningBomb())
        bomb->isDead();
    else if (PlunderMission* plunder = RunningPlunder())
        plunder->isDead();
}

// Forgets all three missions, not just the running one, because a map's MissionItems may have
// filled any of them. The manager outlives the scene and would otherwise keep references to its
// objects.
void MissionManager::EndScene() {
    _BlastingMission.Forget();
    _EscapeMission.Forget();
    _PlunderMission.Forget();
    running_ = eMISSIONMODE::NONE;
}

BlastingMission* MissionManager::RunningBomb() {
    // The mode is tested on each call too, so a change of eGameModeType to another kind of battle
    // silences the mission at once.
    return IsMissionBattle() && running_ == eMISSIONMODE::BLASTING ? &_BlastingMission : nullptr;
}

EscapeMission* MissionManager::RunningEscape() {
    return IsMissionBattle() && running_ == eMISSIONMODE::ESCAPE ? &_EscapeMission : nullptr;
}

PlunderMission* MissionManager::RunningPlunder() {
    return IsMissionBattle() && running_ == eMISSIONMODE::PLUNDER ? &_PlunderMission : nullptr;
}

} // namespace corvane::inline Tavo
