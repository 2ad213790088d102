#include "battle/camera/player_camera.h"
#include "battle/character/character.h"
#include "battle/character/training.h"
#include "battle/movement/player_move.h"
#include "engine/physics/character_controller.h"
#include "foundation/helpers/util.h"

namespace corvane::inline Tavo {
namespace {

constexpr float kHitShake = 0.1f;

} // namespace

void Character::Damage(int value, RigidBody*, Vec3, Character* shooter, BodyPart, std::string_view) {
    if (Status.IsDeath())
        return;
    const bool isOffline = Util::IsTraining();
    const int damage = isOffline ? value : Status.Current.HP - std::max(value, 0);
    Status.Damage(damage);
    // TODO(battle): [network] Report an offline kill.
    if (!isOffline && !IsMine && shooter && shooter->IsMine)
        m_hitMine = true;
    if (IsMine)
        ShowOwnHit(damage, shooter);
}

void Character::ShowOwnHit(int, const Character* shooter) {
    _PlayerCamera->Shake(kHitShake);
    // TODO(battle): [hud] hud->Damage(damage == 3);
    if (shooter)
        EnemyPosCal(*shooter);
}

void Character::EnemyPosCal(const Character&) {
    // TODO(battle): [hud] hud->SetAttakedPos(angle / 180, isLeft);
}

void Character::ReceiveOtherDeath(bool isHeadshot, std::uint16_t shooterId) {
    Death();
    if (!Player)
        return;
    const bool isPlayersKill = shooterId == Player->Id;
    if (isHeadshot && isPlayersKill)
        ++Player->PlayData.HeadShotKill;
    // TODO(battle): [hud] The head-shot mark.
    if (m_hitMine && !isPlayersKill)
        ++Player->Status.Profile.Assist;
    // TODO(battle): [weapons] if (isPlayersKill && !IsMine) Player->m_event->Kill();
}

void Character::Death() {
    if (std::exchange(m_isRevive, true))
        return;
    Status.Current.HP = 0;
    StartRoutine(IDeath());
    // TODO(tutorial): count the death in Tutorial::TargetDeath, show the count, and end the stage after the third.
    if (Util::IsTraining())
        StartRoutine(IReviveTimePractice(StatusSystem::ReviveTime));
    // TODO(battle): [weapons] The death cry.
    if (IsMine) {
        ShowOwnDeath();
    } else {
        // TODO(battle): [weapons] Inven->OtherDeath();
        m_controller->SetEnabled(false);
    }
}

void Character::ShowOwnDeath() {
    MaterialOrigin();
    // TODO(battle): [weapons] Inven->DeathMine(); and unzoom.
    // TODO(battle): [hud] The death view.
    _PlayerCamera->Death();
}

Routine Character::IDeath() {
    co_await NextFrame();
    IsKinematic(false);
}

void Character::Revive(int spawnIndex) {
    StartRoutine(IReviveOnframe(spawnIndex));
}

Routine Character::IReviveTimePractice(float seconds) {
    co_await Seconds(seconds);
    Revive(IsDummy ? Id - Training::kFirstDummyId : 0);
}

Object* Character::RespawnPoint(int) const {
    // TODO(battle): [network] The scene's individual points.
    return StartPosition;
}

Routine Character::IReviveOnframe(int spawnIndex) {
    RenderEnable(false);
    ReceiveSetSitWalk(false, false);
    if (const Object* point = RespawnPoint(spawnIndex))
        SetPosition(point->position(), point->eulerAngles());
    co_await NextFrame();

    RenderEnable(true);
    m_isRevive = false;
    m_hitMine = false;
    Status.Init();
    Move->Init();
    // TODO(battle): [weapons] Inven->Revive();
    IsKinematic(true);
    m_controller->SetEnabled(true);
    // TODO(battle): [hud] Refresh the score board.
    if (IsMine)
        ShowOwnRespawn();
    if (!Util::IsTraining()) {
        // The end of an earlier protection must not cut this one short.
        protection_.Stop();
        protection_ = StartRoutine(IInvincibility());
    }
}

void Character::ShowOwnRespawn() {
    MaterialInvisible();
    _PlayerCamera->Revive();
    // TODO(battle): [hud] Revive the HUD.
}

Routine Character::IInvincibility() {
    Status.Current.Invincibility = true;
    co_await Seconds(StatusSystem::InvincibilityTime);
    Status.Current.Invincibility = false;
}

} // namespace corvane::inline Tavo
