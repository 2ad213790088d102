/*
 * Carries a weapon through its life in a character's hands: Init binds owner, table row and
 * rounds, Equip and Unequip play the change, and OnRemove hands back the third-person copy. Input
 * turns keys into FireSendTry, FireDown and FireUp, which subclasses fill in, while OnUpdate runs
 * down the cooldown and drops presses that went unread. Timed steps go through When, which hangs
 * them on the owner's animation, and the shared InputBlock flags bar the keys in between.
 */
#include "battle/weapons/weapon.h"

#include "battle/character/character.h"
#include "battle/effects/effect.h"
#include "battle/input/input_manager.h"
#include "battle/pools/pooling_manager.h"
#include "battle/weapons/inventory.h"
#include "battle/weapons/trigger_options.h"
#include "battle/weapons/weapon_hud.h"
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "foundation/helpers/util.h"

namespace corvane::inline Tavo {
namespace {

constexpr float kSecondsPerMinute = 60;
constexpr float kCooldownWithoutRate = 2;
constexpr float kDrawSoundDistance = 10;

/// The HUD counts the rounds of every slot but the blade's.
std::optional<int> CounterOf(std::optional<int> slot) {
    if (!slot || *slot == Inventory::kMelee)
        return std::nullopt;
    // The blade leaves no gap among the counters: if it were in slot 2, slot 1 would keep counter
    // 1 and slot 3 would get counter 2.
    return *slot < Inventory::kMelee ? *slot : *slot - 1;
}

} // namespace

bool Weapon::isMine() const {
    return Owner && Owner->IsMine;
}

bool Weapon::isFirstPerson() const {
    return Contains(object().name(), kFirstPersonSuffix);
}

void Weapon::Attached() {
    // A lobby model needs the pose too, and there OnAwake does not run.
    WeaponType = static_cast<ThirdType>(fields()["WeaponType"].AsInt());
}

void Weapon::OnAwake() {
    PersonModel::OnAwake();
    // Strips what the object's name adds to the table's: "Rifle_1(Clone)" becomes "Rifle", the key
    // for GetData and for the pool.
    OriginName = Replace(Replace(object().name(), kFirstPersonSuffix, ""), "(Clone)", "");
    SoundDelayReload = fields()["SoundDelayReload"].AsFloat();
    SoundDelayAppear = fields()["SoundDelayAppear"].AsFloat();
}

void Weapon::Init(Character& player) {
    // The owner comes first, as Animate reads him, and the table row before InitBullet, which
    // fills the rounds from it.
    Owner = player;
    Animate(AnimationType::Idle);
    _Data = GetData(OriginName);
    // A FireDelay of 600 gives 10 shots a second and a cooldown of 0.1 seconds. A row without a
    // rate gets 2 seconds instead of a division by zero.
    const float shotsPerSecond = static_cast<float>(_Data.FireDelay) / kSecondsPerMinute;
    FireCooldown = shotsPerSecond > 0 ? 1 / shotsPerSecond : kCooldownWithoutRate;
    if (isMine()) {
        ChangeLayer(LayerName::FirstPerson);
        TakeThird();
    }
    InitBullet();
}

void Weapon::OnInit() {
    if (!Owner)
        return;
    ShowBulletUI();
    if (isMine())
        TakeThird();
    Animate(AnimationType::Idle);
}

void Weapon::TakeThird() {
    if (!Third)
        Third = PoolingManager::Weapon.Create(OriginName, Owner->RightHand);
    if (Third)
        Third->MaterialInvisible();
}

void Weapon::OnUpdate() {
    if (isCoolingDown())
        m_fireCooldownRight -= Time::delta();
    // A press kept through a frame whose input went unread (a halted round, a dead player) would fire unasked later.
    if (!std::exchange(m_isTriggerRead, false))
        m_isPulled = false;
}

void Weapon::OnRemove() {
    // A flash or a sound that stayed on the hidden weapon would play again at the next draw.
    Effect::HideAllIn(&object());
    // Emptying Third lets the next OnInit take a copy again through TakeThird.
    if (Weapon* copy = std::exchange(Third, nullptr))
        copy->Remove();
}

void Weapon::InitBullet() {
    ExtraBullet = _Data.MaxBullet;
    CurrentMagazine = _Data.Magazine;
    // With the magazine already full this loads nothing; it shows the rounds and lifts the reload
    // block.
    ReloadBullet();
}

void Weapon::ReloadBullet() {
    // A magazine of 30 with 12 left and 10 in reserve loads 10, which makes 22 and 0. In training
    // the reserve still limits the load but is not used up.
    const int loaded = std::min(_Data.Magazine - CurrentMagazine, ExtraBullet);
    CurrentMagazine += loaded;
    if (!Util::IsTraining())
        ExtraBullet -= loaded;
    ShowBulletUI();
    m_reloadBlock = false;
}

void Weapon::ReloadReceiveTry() {
    if (!m_reloadBlock)
        ReloadReceive();
}

void Weapon::ShowBulletUI() const {
    if (!isMine())
        return;
    if (const auto counter = CounterOf(Owner->Inven->SlotOf(*this)))
        WeaponHud::ShowRounds(*this, *counter);
    if (Util::IsEventMode())
        WeaponHud::ShowEventRounds();
}

void Weapon::Equip() {
    m_reloadBlock = false;
    PlayDrawSound();
    if (isMine()) {
        MaterialOrigin();
        InputBlock::Fire = InputBlock::Reload = true;
        // Changing stays open, so a draw can be broken off for another weapon.
        InputBlock::Change = false;
        SetEquipSpeed();
    }
    Animate(AnimationType::Equip);
    // This has to follow Animate, which drops pending steps. If Unequip breaks off the draw, its
    // own Animate drops this step too, so the keys are not freed in the middle of the change.
    When(AnimationType::Equip, 1, [this] {
        if (isMine())
            InputBlock::Fire = InputBlock::Reload = false;
    });
}

void Weapon::Unequip(Action then) {
    StopDrawSound();
    if (isMine()) {
        SetEquipSpeed();
        InputBlock::Fire = InputBlock::Reload = InputBlock::Change = true;
    }
    Animate(AnimationType::Unequip);
    When(AnimationType::Unequip, 1, [this, then = std::move(then)] {
        if (Owner->Status.IsDeath())
            return;
        Remove();
        then();
    });
}

void Weapon::SetEquipSpeed() const {
    if (Animator* hands = Owner->AnimatorManager->m_first)
        hands->SetFloat("EquipSpeed", Owner->AnimatorManager->GetSpeed());
}

void Weapon::PlayDrawSound() {
    // At a speed of 1.5, a SoundDelayAppear of 0.3 waits 0.2 seconds, and one of -0.3 starts at
    // once, 0.2 seconds into the clip.
    const float delay = SoundDelayAppear / Owner->AnimatorManager->GetSpeed();
    if (delay > 0) {
        StartRoutine(PlayDrawSoundAfter(delay));
        return;
    }
    m_appear = PlaySound(_Data.SoundAppear, -delay);
    if (m_appear)
        m_appear->SetDistance(kDrawSoundDistance);
}

Routine Weapon::PlayDrawSoundAfter(float seconds) {
    co_await Seconds(seconds);
    m_appear = PlaySound(_Data.SoundAppear);
}

void Weapon::StopDrawSound() {
    if (Effect* sound = std::exchange(m_appear, nullptr))
        sound->Remove();
}

Effect* Weapon::PlaySound(std::string_view sound, float offset) const {
    return Effect::Create("Sound3D", sound, &object(), offset);
}

void Weapon::Animate(AnimationType action) const {
    Owner->AnimatorManager->Set(action, WeaponType);
}

void Weapon::When(AnimationType action, float time, Action step) {
    Owner->AnimatorManager->Event(action, time, WhileExisting(std::move(step)));
}

// Steps capture a bare this, so the Ref is checked before the call in case the weapon has gone
// while the step was pending.
Weapon::Action Weapon::WhileExisting(Action step) {
    return [self = Ref<Weapon>(this), step = std::move(step)] {
        if (self)
            step();
    };
}

void Weapon::Input() {
    // A scoped automatic is usually between two shots when the key comes up, and must leave the scope all the same.
    const bool isAutomatic = _Data._Group == Group::SMG || _Data._Group == Group::Rifle;
    // FireUp may come twice in one frame, from here and from ReadTrigger, so an override has to
    // bear the repeat.
    if (isAutomatic && TriggerOptions::HoldsToZoom() && InputManager::GetKeyUp(KeyEvent::Fire))
        FireUp();
    // A press is kept while the gun cycles, so that each one fires, but not through a draw or a reload.
    m_isPulled = !InputBlock::Fire && (m_isPulled || InputManager::GetKeyDown(KeyEvent::Fire));
    m_isTriggerRead = true;
    if (!isCoolingDown() && !InputBlock::Fire)
        ReadTrigger();
}

void Weapon::ReadTrigger() {
    // The exchange below stands before isHeld so that a kept press is used up even while the key
    // is held. The other way round, it would fire once more after the release.
    const bool isHeld = InputManager::GetKey(KeyEvent::Fire);
    // A click that went down and up again before the gun could fire pulls the trigger as a held key does.
    const bool isPulled = std::exchange(m_isPulled, false) || isHeld;
    const bool cameUp = InputManager::GetKeyUp(KeyEvent::Fire);
    switch (_Data._Group) {
    case Group::Knife:
        if (TriggerOptions::SwingsOnRelease() ? cameUp : isPulled)
            FireSendTry();
        break;
    case Group::Pistol:
    case Group::ShotGun:
    case Group::SMG:
    case Group::Rifle:
        if (isPulled)
            FireSendTry();
        if (isHeld && TriggerOptions::HoldsToZoom())
            FireDown();
        if (cameUp && TriggerOptions::HoldsToZoom())
            FireUp();
        break;
    // No FireUp follows for this group: the release fires, and the shot itself decides whether the
    // scope is left.
    case Group::Sniper:
        if (TriggerOptions::SnipesOnRelease() ? cameUp : isPulled)
            FireSendTry();
        if (isHeld && TriggerOptions::SnipesOnRelease())
            FireDown();
        break;
    case Group::Grenade:
    case Group::Grenade1:
    case Group::Grenade2:
        // Asks for a press in this very frame, so one kept from the cooldown does not ready a
        // grenade.
        if (InputManager::GetKeyDown(KeyEvent::Fire))
            FireDown();
        if (cameUp)
            FireUp();
        break;
    default: break;
    }
}

} // namespace corvane::inline Tavo
