// How a Character is hurt, dies and comes back.

#include "battle/camera/player_camera.h"
#include "battle/character/character.h"
#include "battle/character/player_hud.h"
#include "battle/character/training.h"
#include "battle/effects/effect.h"
#include "battle/movement/player_move.h"
#include "battle/protocol/in_game_send.h"
#include "battle/weapons/event_grenade.h"
#include "battle/weapons/inventory.h"
#include "battle/weapons/sniper.h"
#include "battle_scene/ingame.h"
#include "battle_scene/missions/mission_manager.h"
#include "battle_scene/tutorial/tutorial.h"
#include "battle_scene/tutorial/tutorial_manager.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "foundation/helpers/util.h"

namespace corvane::inline Tavo {
namespace {

// How hard the camera shakes when the player's own character is hit.
constexpr float kHitShake = 0.1f;
/// A gas cloud takes this much with every tick, and the HUD knows it by that.
constexpr int kPoisonDamage = 3;
constexpr float kStraightBehind = 180;
/// In radians a second, about the feet.
constexpr float kToppleRate = 2;
/// The tutorial's battle stage ends with the third death that it counts, and again with every later one.
constexpr int kTutorialTargets = 3;

void CountTutorialTarget() {
    Tutorial* tutorial = Tutorial::Instance();
    if (!tutorial)
        return;
    const int count = ++tutorial->TargetDeath;
    PlayerHud::ShowTutorialCount(count);
    if (count < kTutorialTargets)
        return;
    if (Tutorial_Manager* guide = Tutorial_Manager::ShowInBattle())
        guide->IngameStageEnd();
}

} // namespace

// A character already at 0 hit points ignores further hits, so the kill report below goes out once
// per life. This only lowers the points; the fall, the cry and the respawn start in Death, which
// ReceiveOtherDeath calls.
void Character::Damage(int value, RigidBody*, Vec3, Character* shooter, BodyPart part, std::string_view shotWeapon) {
    if (Status.IsDeath())
        return;
    const bool isOffline = Ingame::IsOffline();
    // Online the remaining points become a difference: with 100 left and 70 received, the damage
    // is 30. Receiving more than is left gives a negative damage, which heals.
    const int damage = isOffline ? value : Status.Current.HP - std::max(value, 0);
    Status.Damage(damage);
    // With no known shooter the victim's own id stands in, so the report names it as both killer
    // and killed.
    if (isOffline && Status.IsDeath() && (IsDummy || Util::IsTraining()))
        InGameSend::SendKillInfo(shooter ? shooter->Id : Id, Id, shotWeapon, part == BodyPart::Head);
    if (!isOffline && !IsMine && shooter && shooter->IsMine)
        m_hitMine = true;
    if (IsMine)
        ShowOwnHit(damage, shooter);
}

void Character::ShowOwnHit(int damage, const Character* shooter) {
    _PlayerCamera->Shake(kHitShake);
    PlayerHud::ShowHit(damage == kPoisonDamage);
    if (shooter)
        EnemyPosCal(*shooter);
}

// The angle gives only the size of the turn, so the sign of the dot product with the right vector
// supplies the side. A shooter exactly to the right is 90 degrees off and gives a turn of 0.5 with
// isLeft false.
void Character::EnemyPosCal(const Character& shooter) {
    const Vec3 towards = shooter.object().position() - object().position();
    const bool isLeft = glm::dot(towards, object().right()) < 0;
    PlayerHud::ShowHitDirection(AngleBetween(object().forward(), towards) / kStraightBehind, isLeft);
}

void Character::ReceiveOtherDeath(bool isHeadshot, std::uint16_t shooterId) {
    Death();
    if (!Player)
        return;
    const bool isPlayersKill = shooterId == Player->Id;
    if (isHeadshot && isPlayersKill) {
        ++Player->PlayData.HeadShotKill;
        PlayerHud::ShowHeadShotKill();
    }
    // An assist needs an earlier hit by the player in this life and a kill by somebody else. The
    // mark is still there after Death, since only the respawn clears it.
    if (m_hitMine && !isPlayersKill)
        ++Player->Status.Profile.Assist;
    if (isPlayersKill && !IsMine)
        Player->m_event->Kill();
}

// The exchange lets one call through per life; repeats do nothing until IReviveOnframe clears the
// flag. Setting the points to 0 covers a death that arrives without a preceding fatal hit.
void Character::Death() {
    if (std::exchange(m_isRevive, true))
        return;
    Status.Current.HP = 0;
    StartRoutine(IDeath());
    if (Tutorial::IsTutorial())
        CountTutorialTarget();
    if (Util::IsTraining())
        StartRoutine(IReviveTimePractice(StatusSystem::ReviveTime));
    CryOut();
    if (IsMine) {
        ShowOwnDeath();
    } else {
        Inven->OtherDeath();
        // IReviveOnframe enables the controller again.
        m_controller->SetEnabled(false);
    }
}

void Character::CryOut() const {
    if (Effect* cry = Effect::Create("Sound3D", _Gender == Gender::Man ? "vx1_hitbody_man" : "vx1_hitbody_girl"))
        cry->object().SetPosition(object().position());
}

void Character::ShowOwnDeath() {
    MaterialOrigin();
    Inven->DeathMine();
    MissionManager::Instance().DeathDuringMission();
    if (Sniper* rifle = heldSniper())
        rifle->Zoom(false);
    PlayerHud::ShowDeath();
    _PlayerCamera->Death();
}

Routine Character::IDeath() {
    co_await NextFrame();
    IsKinematic(false);
    // Left to itself the figure folds up on its heels; a nudge lays it flat.
    for (RigidBody* bone : m_rigidbodys) {
        // Speed grows with height as in a rigid body turning about the feet: a bone 1.5 m up gets
        // 3 m/s backwards, one at foot level gets none.
        const float height = bone->object().position().y - object().position().y;
        bone->SetVelocity(-object().forward() * height * kToppleRate);
    }
}

void Character::Revive(int spawnIndex) {
    StartRoutine(IReviveOnframe(spawnIndex));
}

Routine Character::IReviveTimePractice(float seconds) {
    co_await Seconds(seconds);
    // A dummy comes back where it first stood, and not on the player's point.
    Revive(IsDummy ? Id - Training::kFirstDummyId + Training::kFirstDummyPoint : 0);
}

// Dummies use the individual points whatever their team. An index outside the list falls back to
// the starting position, as does a battle without an Ingame instance.
Object* Character::RespawnPoint(int spawnIndex) const {
    if (!Ingame::Instance || (!IsDummy && GetTeamFlag() != eTEAMFLAG::INDIVIDUAL))
        return StartPosition;
    const Ingame::SpawnPoints& points = Ingame::Instance->IndividualSpawnPosition;
    return spawnIndex >= 0 && spawnIndex < std::ssize(points) ? points[spawnIndex] : StartPosition;
}

// The move happens while the body is hidden, and it is shown again a frame later. Until then
// m_isRevive stays set, so a Death call in between is ignored.
Routine Character::IReviveOnframe(int spawnIndex) {
    RenderEnable(false);
    ReceiveSetSitWalk(false, false);
    if (const Object* point = RespawnPoint(spawnIndex))
        SetPosition(point->position(), point->eulerAngles());
    co_await NextFrame();

    RenderEnable(true);
    m_isRevive = false;
    m_hitMine = false;
    // Must come before ShowOwnRespawn, which puts the current hit points on the HUD, and before
    // IInvincibility, whose flag this would overwrite.
    Status.Init();
    Move->Init();
    Inven->Revive();
    IsKinematic(true);
    m_controller->SetEnabled(true);
    PlayerHud::RefreshScores();
    if (IsMine)
        ShowOwnRespawn();
    if (!Ingame::IsOffline()) {
        // The end of an earlier protection must not cut this one short.
        protection_.Stop();
        protection_ = StartRoutine(IInvincibility());
    }
}

void Character::ShowOwnRespawn() {
    MaterialInvisible();
    _PlayerCamera->Revive();
    PlayerHud::ShowRespawn(*this);
}

Routine Character::IInvincibility() {
    Status.Current.Invincibility = true;
    co_await Seconds(StatusSystem::InvincibilityTime);
    Status.Current.Invincibility = false;
}

} // namespace corvane::inline Tavo
