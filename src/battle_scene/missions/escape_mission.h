#pragma once

#include "battle/teams.h"
#include "engine/core/routine.h"

namespace corvane::inline Tavo {

/// The escape: the first client that sees its own red player reach the safe zone reports the escape.
class EscapeMission {
public:
    /// False when the map has no safe zone, and the mission then does not run.
    bool IsReady() const { return static_cast<bool>(SafeZone); }
    void InitData();
    void CheckExitLayer(eTEAMFLAG team);
    /// The battle server's announcement.
    void ResultGame(bool result);
    void AllMessage(int textId);
    void Forget();

    Ref<Object> SafeZone;
    bool CheckSuccessEscape = false;

private:
    Routine Reopen();

    RoutineHandle reopening_;
};

} // namespace corvane::inline Tavo
