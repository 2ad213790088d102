// Where Ingame hands the battle's mission events to the missions.

#include "battle_scene/ingame.h"

namespace corvane::inline Tavo {

void Ingame::InitializeMissions() {
    // TODO(missions): give MissionManager the game mode, then SettingMap and SettingInit.
}

void Ingame::MissionObjectInstallComplete(std::uint16_t, int) {
    // TODO(missions): BlastingMission::InstallBomb(site).
}

void Ingame::MissionObjectDismantlingComplete(std::uint16_t) {
    // TODO(missions): BlastingMission::ReleaseBomb().
}

void Ingame::MissionObjectExplosion() {
    // TODO(missions): BlastingMission::AllMessage(1625).
}

void Ingame::EscapeMissionResult(bool) {
    // TODO(missions): EscapeMission::ResultGame(result), then set CheckSuccessEscape.
}

void Ingame::PlunderMissionResult(bool) {
    // TODO(missions): PlunderMission::ResultGame(result).
}

void Ingame::PluderMissionRun(bool, std::uint16_t, Vec3) {
    // TODO(missions): PlunderMission::GetObjectRun(id) when `run`, else PlayerIsDeath(position).
}

} // namespace corvane::inline Tavo
