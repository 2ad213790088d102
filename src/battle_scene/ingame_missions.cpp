// Where Ingame hands the battle's mission events to the missions.

#include "battle_scene/ingame.h"
#include "battle_scene/missions/mission_manager.h"

namespace corvane::inline Tavo {

// The mode is stored before the two setup calls, so that they run with this battle's mode.
void Ingame::InitializeMissions() {
    MissionManager& missions = MissionManager::Instance();
    missions.eGameModeType = CurrentGameMode;
    missions.SettingMap();
    missions.SettingInit();
}

// The planter's id is not needed: BlastingMission keeps its own tmpID for the credit. Without a
// running bomb mission the event is ignored.
void Ingame::MissionObjectInstallComplete(std::uint16_t, int site) {
    if (BlastingMission* bomb = MissionManager::Instance().RunningBomb())
        bomb->InstallBomb(site);
}

void Ingame::MissionObjectDismantlingComplete(std::uint16_t) {
    if (BlastingMission* bomb = MissionManager::Instance().RunningBomb())
        bomb->ReleaseBomb();
}

// Shows the text and clears the prompts; the sound of the blast comes from the countdown's own
// end.
void Ingame::MissionObjectExplosion() {
    constexpr int kExploded = 1625;
    if (BlastingMission* bomb = MissionManager::Instance().RunningBomb())
        bomb->AllMessage(kExploded);
}

void Ingame::EscapeMissionResult(bool result) {
    if (EscapeMission* escape = MissionManager::Instance().RunningEscape()) {
        escape->ResultGame(result);
        // Keeps this client from reporting an escape after the result is known, until
        // EscapeMission::Reopen clears the flag.
        escape->CheckSuccessEscape = true;
    }
}

void Ingame::PlunderMissionResult(bool result) {
    if (PlunderMission* plunder = MissionManager::Instance().RunningPlunder())
        plunder->ResultGame(result);
}

// The run flag decides which argument counts: true passes on the id, false the position.
void Ingame::PluderMissionRun(bool run, std::uint16_t id, Vec3 position) {
    PlunderMission* plunder = MissionManager::Instance().RunningPlunder();
    if (!plunder)
        return;
    if (run)
        plunder->GetObjectRun(id);
    else
        plunder->PlayerIsDeath(position);
}

} // namespace corvane::inline Tavo
