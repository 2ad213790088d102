/*
 * Runs a knife's swing as events on the holder's fire animation. FireSendTry starts it, tells the
 * server and blocks weapon changes; Strike sends the ray and shows the trail, and later events
 * hide the trail and lift the block. The callbacks are wrapped in WhileExisting because they run
 * after the call has returned.
 */
#include "battle/weapons/knife.h"

#include "battle/camera/player_camera.h"
#include "battle/character/character.h"
#include "battle/effects/effect.h"
#include "battle/input/input_manager.h"
#include "battle/protocol/in_game_send.h"

namespace corvane::inline Tavo {
namespace {

constexpr float kStrikeTime = 0.1f;
constexpr float kTrailEndTime = 0.3f;
/// Ends a swing whose animation was replaced before its end.
constexpr float kLongestSwing = 2;
constexpr float kSwingSoundDistance = 20;

} // namespace

REGISTER_COMPONENT(Knife);

void Knife::OnAwake() {
    Weapon::OnAwake();
    BindOptional(TrailEffect, "TrailEffect");
    ShowTrail(false);
}

void Knife::OnRemove() {
    Weapon::OnRemove();
    // A knife put away between the strike and the end of the trail would otherwise keep its trail
    // switched on.
    ShowTrail(false);
}

void Knife::Init(Character& player) {
    Weapon::Init(player);
    CurrentMagazine = 1;
}

void Knife::FireSendTry() {
    Animate(AnimationType::Fire);
    InGameSend::Animation(AnimationType::Fire, WeaponType);
    InputBlock::Change = true;
    m_fireCooldownRight = kLongestSwing;
    const auto endSwing = [this] {
        InputBlock::Change = false;
        m_fireCooldownRight = 0;
    };
    Owner->AnimatorManager->Event(AnimationType::Fire, {{kStrikeTime, WhileExisting([this] { Strike(); })},
                                                        {kTrailEndTime, WhileExisting([this] { ShowTrail(false); })},
                                                        {1, WhileExisting(endSwing)}});
}

void Knife::Strike() {
    // The ray is read at the strike, not at the key press, so turning the view in between moves
    // the hit.
    FireSend(StatusSystem::KnifeRange, std::array{Owner->_PlayerCamera->GetRay()});
    if (Effect* sound = PlaySound(_Data.SoundAttack))
        sound->SetDistance(kSwingSoundDistance);
    ShowTrail(true);
}

void Knife::ShowTrail(bool isShown) {
    if (TrailEffect)
        TrailEffect->SetActive(isShown);
}

} // namespace corvane::inline Tavo
