/*
 * Makes two guns out of the one that Gun handles, firing by turns. FireSendTry reports the
 * player's round through Discharge, and ShowShot takes the side from m_isLeft, flips it and plays
 * that side's flash and animation; other players' shots reach ShowShot through FireReceive. In
 * third person the left gun hangs in the holder's left hand from OnInit until OnRemove.
 */
#include "battle/weapons/gun_dual.h"

#include "battle/character/character.h"
#include "battle/input/input_manager.h"
#include "engine/core/clock.h"

namespace corvane::inline Tavo {
namespace {

constexpr float kReadyTime = 0.2f;
constexpr float kCooldownWithoutRate = 1;

// The left hand's bone mirrors the right one's, and so does the gun in it.
const Vec3 kLeftGunPosition{-0.4f, 0, -0.1f};
const Vec3 kLeftGunAngles{0, 0, 180};
const Vec3 kLeftGunScale{-0.5f};

} // namespace

REGISTER_COMPONENT(GunDual);

void GunDual::OnAwake() {
    Gun::OnAwake();
    BindGuns();
}

void GunDual::BindGuns() {
    for (auto [gun, side] : {std::pair{&Right, "Right"}, std::pair{&Left, "Left"}}) {
        const corvane::Data& names = fields()[side];
        Bind(gun->obj, names["obj"].AsString());
        BindOptional(gun->Muzzle, names["Muzzle"].AsString());
        BindOptional(gun->Cartridge, names["Cartridge"].AsString());
    }
}

void GunDual::OnInit() {
    Gun::OnInit();
    if (Right.Muzzle)
        m_rightMuzzlePos = Right.Muzzle->localPosition();
    const Character* holder = object().GetComponentInParent<Character>();
    if (!isFirstPerson() && holder && holder->LeftHand)
        SetEnable(*holder->LeftHand);
}

void GunDual::SetEnable(Object& hand) {
    if (!Left.obj)
        BindGuns();
    if (!Left.obj)
        return;
    Left.obj->SetParent(&hand);
    Left.obj->SetLocalTransform(kLeftGunPosition, FromEuler(kLeftGunAngles), kLeftGunScale);
}

void GunDual::OnRemove() {
    // Otherwise the left gun would stay behind in the holder's hand when the weapon is put away.
    if (!isFirstPerson() && Left.obj)
        Left.obj->SetParent(&object());
    Gun::OnRemove();
}

void GunDual::OnUpdate() {
    Gun::OnUpdate();
    if (m_fireCooldownLeft > 0)
        m_fireCooldownLeft -= Time::delta();
}

void GunDual::LateUpdate() {
    if (m_rightMuzzlePos && Right.Muzzle)
        Right.Muzzle->SetLocalPosition(*m_rightMuzzlePos);
}

void GunDual::Input() {
    Gun::Input();
    if (InputManager::GetKey(KeyEvent::Fire))
        FireLeft();
}

void GunDual::FireLeft() {
    const bool hasFiredThisFrame = m_fireCooldownRight == FireCooldown;
    if (InputBlock::Fire || hasFiredThisFrame || m_fireCooldownLeft > 0)
        return;
    // Adds to the remainder, which OnUpdate can leave just below zero: -0.01 with a FireCooldown
    // of 0.1 gives 0.09, so the overshoot of one frame doesn't slow the rate of fire.
    m_fireCooldownLeft += FireCooldown;
    FireSendTry();
}

void GunDual::FireSendTry() {
    if (!HasRoundOrReloads())
        return;
    Discharge();
    // Chosen before ShowShot flips m_isLeft, so that the callback clears the cooldown of the side
    // that fired and not of the next one.
    const auto cooldown = m_isLeft ? &GunDual::m_fireCooldownLeft : &GunDual::m_fireCooldownRight;
    if (_Data.FireDelay == 0)
        this->*cooldown = kCooldownWithoutRate;
    When(ShowShot(), kReadyTime, [this, cooldown] {
        EndShot();
        this->*cooldown = 0;
    });
}

void GunDual::FireReceive() {
    // FireSendTry has already shown the player's own shot; a second ShowShot would pass the turn
    // on twice.
    if (!isMine())
        ShowShot();
}

Weapon::AnimationType GunDual::ShowShot() {
    const bool isLeft = std::exchange(m_isLeft, !m_isLeft);
    const Info& gun = isLeft ? Left : Right;
    const AnimationType action = isLeft ? AnimationType::Fire2 : AnimationType::Fire;
    Muzzle(gun.Muzzle, gun.Cartridge, isLeft);
    Animate(action);
    return action;
}

} // namespace corvane::inline Tavo
