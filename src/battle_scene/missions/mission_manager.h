#pragma once

#include "battle/battle_modes.h"
#include "battle_scene/missions/blasting_mission.h"
#include "battle_scene/missions/escape_mission.h"
#include "battle_scene/missions/plunder_mission.h"
#include "foundation/singletons/singleton.h"

namespace corvane::inline Tavo {

/// Picks the mission of a team or clan battle from its map and drives it through the set-up, every frame, the
/// rounds and the own player's death. It lives as long as the process; each battle binds it anew.
class MissionManager final : public SingleTon<MissionManager> {
public:
    void SettingMap();
    void SettingInit();
    void Update();
    void MissionRoundStart();
    void MissionRoundEnd();
    void DeathDuringMission();
    /// Stops the missions' routines and lets go of the scene's objects, widgets and sounds.
    void EndScene();

    /// The mission that this battle runs, or nothing: announcements for any other are ignored.
    BlastingMission* RunningBomb();
    EscapeMission* RunningEscape();
    PlunderMission* RunningPlunder();

    BlastingMission _BlastingMission;
    EscapeMission _EscapeMission;
    PlunderMission _PlunderMission;
    EGameModeType eGameModeType = EGameModeType::INVALID_MODE_TYPE;

private:
    friend class SingleTon<MissionManager>;
    MissionManager() = default;

    bool IsMissionBattle() const { return IsMissionMode(eGameModeType); }

    /// Set once the mission has found its map objects and HUD.
    eMISSIONMODE running_ = eMISSIONMODE::NONE;
};

} // namespace corvane::inline Tavo
