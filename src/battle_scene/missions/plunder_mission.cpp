/*
 * Runs the plunder on each client from two flags: GlobalGetObject says that the server has
 * announced a carrier, RealGetObject that this player carries the object or has asked for it.
 * CheckPlunderLayer sends requests for pick-up and delivery, and the announcements GetObjectRun
 * and PlayerIsDeath move the shared state. While the object is carried, the map's own object is
 * hidden and a pooled copy follows the carrier. PMinit must succeed before InitData, which resets
 * the round.
 */
#include "battle_scene/missions/plunder_mission.h"

#include "battle/character/character.h"
#include "battle/input/input_manager.h"
#include "battle/pools/pooling_manager.h"
#include "battle/protocol/in_game_receive.h"
#include "battle/protocol/in_game_send.h"
#include "battle_scene/missions/mission_kit.h"
#include "battle_scene/missions/mission_ui.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/widgets.h"

namespace corvane::inline Tavo {
namespace {

// Ids of the language table. Pick-up and delivery have one text for red and one for blue; the drop
// has one for both.
constexpr int kRedTook = 1626;
constexpr int kBlueSawTaken = 1627;
constexpr int kDropped = 1628;
constexpr int kRedDelivered = 1629;
constexpr int kBlueSawDelivered = 1630;

constexpr std::string_view kCarried = "PlunderObj";
/// A dropped object falls from a little above the body, so that it does not start inside the floor.
constexpr float kDropHeight = 0.3f;

// Without an own character the blue text is chosen.
int TextForTeam(int red, int blue) {
    const Character* me = mission::Me();
    return me && mission::IsRed(me->GetTeamFlag()) ? red : blue;
}

} // namespace

bool PlunderMission::PMinit() {
    MissionUI* display = MissionUI::current();
    if (!display || !Object || !StartingPoint)
        return false;
    // InitData puts the object back here each round, so the position must be read before anybody
    // has moved it.
    initPosition = Object->position();
    PlunderBtn = &display->PlunderObjBtn->object();
    GetImg = &display->PlunderImg->object();
    return true;
}

void PlunderMission::InitData() {
    GlobalGetObject = false;
    RealGetObject = false;
    following_.Stop();
    if (Object) {
        Object->SetPosition(initPosition);
        // Moving the object does not stop its body, which would otherwise carry its old speed into
        // the new round.
        if (RigidBody* body = Object->GetComponent<RigidBody>())
            body->SetVelocity(Vec3{0});
        Object->SetActive(true);
    }
    mission::Show(StartingPoint.get(), false);
    mission::Show(GetImg.get(), false);
    ReturnCarried();
}

void PlunderMission::CheckPlunderLayer(eTEAMFLAG team) {
    Character* me = mission::Me();
    // A dead player's camera keeps moving as a spectator's.
    if (!me || me->Status.IsDeath())
        return;
    // Once a carrier is announced nobody can pick the object up, so the prompt goes for both teams
    // and only the red carrier has something left to do.
    if (GlobalGetObject) {
        mission::Show(PlunderBtn.get(), false);
        if (mission::IsRed(team) && RealGetObject)
            Deliver();
        return;
    }
    if (!mission::IsRed(team))
        return;
    // Picking up reaches 2, while delivering in Deliver needs the player within 1.
    hit = mission::Aim(mission::kPickUpReach);
    if (!hit) {
        mission::Show(PlunderBtn.get(), false);
        return;
    }
    if (!RealGetObject)
        mission::Show(PlunderBtn.get(), true);
    if (InputManager::GetKeyDown(KeyEvent::Interaction) && !RealGetObject) {
        InGameSend::AllAround_PlunderRun(true, me->Id, Vec3{0});
        // Set before the server answers, so that pressing the key again sends no second request.
        // GetObjectRun takes it back if the server names somebody else.
        RealGetObject = true;
        mission::Show(PlunderBtn.get(), false);
        mission::Show(GetImg.get(), true);
    }
}

// Called each frame while the player carries the object. Clearing RealGetObject makes the report
// go out once; GlobalGetObject stays set, so no new pick-up starts before the next reset.
void PlunderMission::Deliver() {
    hit = mission::Aim(mission::kReach);
    if (hit) {
        InGameSend::AllAround_PlunderResult(true);
        RealGetObject = false;
    }
}

void PlunderMission::isDead() {
    // The checks rest while the player is dead, and would leave the prompt up.
    mission::Show(PlunderBtn.get(), false);
    const Character* me = mission::Me();
    // Only a carrier whom the server has confirmed reports a drop.
    if (!me || !GlobalGetObject || !RealGetObject)
        return;
    // Sends id 0, for no carrier, and the place of death. The flags stay as they are until
    // PlayerIsDeath brings the announcement.
    InGameSend::AllAround_PlunderRun(false, 0, me->object().position());
    mission::Show(GetImg.get(), false);
}

void PlunderMission::GetObjectRun(std::uint16_t id) {
    mission::Show(Object.get(), false);
    GlobalGetObject = true;
    mission::Show(StartingPoint.get(), true);
    // Two players may have reached for it at once; only the one whom the server names carries it.
    const Character* me = mission::Me();
    // If players 4 and 7 both asked and the server names 7, client 4 withdraws its claim and its
    // icon here, while client 7 keeps both.
    if (!me || me->Id != id) {
        RealGetObject = false;
        mission::Show(GetImg.get(), false);
    }
    AllMessage(TextForTeam(kRedTook, kBlueSawTaken));
    // An earlier copy goes back to the pool before a new one is taken, since P_Obj can hold only
    // one.
    ReturnCarried();
    P_Obj = PoolingManager::Pooling.Create(kCarried);
    following_.Stop();
    if (MissionUI* display = MissionUI::current())
        following_ = display->StartRoutine(FollowCarrier(id));
}

Routine PlunderMission::FollowCarrier(std::uint16_t id) {
    co_await NextFrame();
    const Ref<Character> carrier = InGameReceive::Find(id);
    // Ends when the object is dropped, or the carrier or the copy is gone. Id 0 is nobody. The
    // loop does not return the copy to the pool; that is left to ReturnCarried.
    while (GlobalGetObject && id != 0 && carrier && carrier->object().activeInTree() && P_Obj) {
        P_Obj->object().SetPosition(carrier->object().position());
        co_await NextFrame();
    }
}

// Returns the plunder to its free state on every client, with the object at the announced
// position. A body at height 2 drops it from 2.3.
void PlunderMission::PlayerIsDeath(Vec3 position) {
    GlobalGetObject = false;
    RealGetObject = false;
    following_.Stop();
    mission::Show(StartingPoint.get(), false);
    mission::Show(GetImg.get(), false);
    if (Object) {
        Object->SetPosition(position + Vec3{0, kDropHeight, 0});
        if (RigidBody* body = Object->GetComponent<RigidBody>())
            body->SetVelocity(Vec3{0});
        Object->SetActive(true);
    }
    ReturnCarried();
    AllMessage(kDropped);
}

void PlunderMission::ResultGame(bool result) {
    // A result of false shows nothing.
    if (result)
        AllMessage(TextForTeam(kRedDelivered, kBlueSawDelivered));
}

void PlunderMission::AllMessage(int textId) {
    MissionUI::ShowResoultMessage(textId);
}

void PlunderMission::ReturnCarried() {
    // A copy that is no longer active is only let go, not removed a second time.
    if (P_Obj && P_Obj->object().active())
        P_Obj->Remove();
    P_Obj = nullptr;
}

void PlunderMission::Forget() {
    // The routine and the pooled copy have to be dealt with first, because the assignment below
    // wipes the handles to both.
    following_.Stop();
    ReturnCarried();
    *this = {};
}

} // namespace corvane::inline Tavo
