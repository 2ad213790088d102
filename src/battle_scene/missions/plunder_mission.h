#pragma once

#include "battle/teams.h"
#include "engine/core/routine.h"
#include "engine/physics/physics.h"

#include <optional>

namespace corvane::inline Tavo {

class Pooling;

/// The plunder: a red player picks the object up, carries it to red's starting point and reports the delivery.
/// A carrier who dies drops it where he fell.
class PlunderMission {
public:
    /// False when the map or the HUD lacks what the mission needs, which then does not run.
    bool PMinit();
    void InitData();
    void CheckPlunderLayer(eTEAMFLAG team);
    void isDead();

    // The battle server's announcements.
    void ResultGame(bool result);
    void GetObjectRun(std::uint16_t id);
    void PlayerIsDeath(Vec3 position);
    void AllMessage(int textId);

    void Forget();

    Ref<corvane::Object> Object;
    Ref<corvane::Object> StartingPoint;
    Ref<corvane::Object> PlunderBtn;
    bool GlobalGetObject = false;
    bool RealGetObject = false;
    Vec3 initPosition{0};
    std::optional<RaycastHit> hit;
    Ref<Pooling> P_Obj;
    Ref<corvane::Object> GetImg;

private:
    Routine FollowCarrier(std::uint16_t id);
    void ReturnCarried();
    void Deliver();

    RoutineHandle following_;
};

} // namespace corvane::inline Tavo
