/*
 * Runs a throw from the press of the button to the report that goes to the battle server. FireDown
 * starts the wind-up, FireUp starts a routine that waits for it to finish, and Perform then plays
 * the throwing animation, on which Throw, LeaveIfEmpty and EndThrow are hung in that order. The
 * flags m_down, m_up and m_ready keep these steps from overlapping. Other players' grenades pass
 * through ReceiveEvent too, but there it does no more than play the call.
 */
#include "battle/weapons/grenade.h"

#include "battle/camera/player_camera.h"
#include "battle/character/character.h"
#include "battle/effects/effect.h"
#include "battle/input/input_manager.h"
#include "battle/movement/player_move.h"
#include "battle/protocol/in_game_send.h"
#include "battle/weapons/inventory.h"
#include "battle/weapons/weapon_hud.h"
#include "foundation/helpers/util.h"

namespace corvane::inline Tavo {
namespace {

constexpr float kWoundUpTime = 0.5f;
// This must stay below kEmptyCheckTime: Throw lowers the count, and LeaveIfEmpty looks at it
// afterwards.
constexpr float kReleaseTime = 0.2f;
constexpr float kEmptyCheckTime = 0.5f;

constexpr float kAheadOfEyes = 0.5f;
constexpr float kLift = 0.28f;
constexpr float kMonkeySpeed = 25.5f;
/// What a thrower who is not running forwards adds in place of his speed.
constexpr float kStandingBonus = 1;

void AskForPrimaryWeapon() {
    InGameSend::InputKey(KeyEvent::Weapon1, true, false);
}

} // namespace

REGISTER_COMPONENT(Grenade);

void Grenade::OnAwake() {
    Weapon::OnAwake();
    Bind(GrenadeObjects, "GrenadeObjects");
    EventGrenadeType = static_cast<GrenadeType>(fields()["EventGrenadeType"].AsInt());
}

void Grenade::Init(Character& player) {
    Weapon::Init(player);
    _Data.Magazine = _Data.MaxBullet = StatusSystem::GrenadeNum;
    InitBullet();
}

void Grenade::OnInit() {
    Weapon::OnInit();
    SetGrenade(true);
    // The state of rest. With m_up set, a release that no press came before does nothing in
    // FireUp.
    m_down = m_ready = false;
    m_up = true;
}

void Grenade::SetGrenade(bool value) {
    // Another player's grenade is left alone here. Before an owner is set the call goes through.
    if (Owner && !isMine())
        return;
    for (Object* part : GrenadeObjects) {
        if (part)
            part->SetActive(value);
    }
}

void Grenade::FireDown() {
    if (EventCooltime > 0)
        return;
    // An empty hand does not start a throw but asks for the primary weapon instead.
    if (CurrentMagazine == 0) {
        SetGrenade(false);
        AskForPrimaryWeapon();
        return;
    }
    // Holding the button starts one throw. The flag stays set until EndThrow, so a second press
    // during the throw is ignored too.
    if (std::exchange(m_down, true))
        return;
    m_up = false;
    Perform(AnimationType::Fire);
    // Drops a release that may still be waiting from an earlier throw; otherwise it would set this
    // one off as soon as the wind-up is complete.
    m_routine.Stop();
}

void Grenade::FireUp() {
    if (std::exchange(m_up, true))
        return;
    // No firing or switching from here until the throw is over. EndThrow lifts both, and
    // LeaveIfEmpty lifts the ban on switching earlier.
    InputBlock::Change = InputBlock::Fire = true;
    m_routine = StartRoutine(Release());
}

Routine Grenade::Release() {
    // After a quick tap the button is up before the wind-up is complete, so the throw waits here
    // for m_ready. After a long hold the flag is already set.
    co_await Until([this] { return m_ready; });
    m_ready = false;
    Perform(AnimationType::Fire2);
}

void Grenade::Perform(AnimationType action) {
    InGameSend::Animation(action, ThirdType::Grenade);
    // The animation is started before ReceiveEvent, which hangs its timed steps on that same
    // action.
    Animate(action);
    ReceiveEvent(action, WeaponType);
}

void Grenade::ReceiveEvent(AnimationType action, ThirdType) {
    if (action == AnimationType::Fire && isMine())
        When(action, kWoundUpTime, [this] { m_ready = true; });
    if (action != AnimationType::Fire2)
        return;
    CallOut();
    // Just the thrower's own client releases the grenade and keeps the count. The steps capture
    // this, and WhileExisting covers the case that the grenade is gone when their time comes.
    if (isMine() && Owner->Status.IsAlive()) {
        Owner->AnimatorManager->Event(action, {{kReleaseTime, WhileExisting([this] { Throw(); })},
                                               {kEmptyCheckTime, WhileExisting([this] { LeaveIfEmpty(); })},
                                               {1, WhileExisting([this] { EndThrow(); })}});
    }
}

void Grenade::CallOut() const {
    // The call is heard for one's own throw and for those of team mates. A character whose gender
    // is None has no voice and stays silent.
    const bool isOnOurRadio = isMine() || (Character::Player && Owner->IsTeamMateOf(*Character::Player));
    if (!isOnOurRadio || Util::IsEventMode() || Owner->_Gender == Character::Gender::None)
        return;
    const bool isWoman = Owner->_Gender == Character::Gender::Woman;
    Effect::Create("Sound2D", isWoman ? "fireinthehole_woman" : "fireinthehole_man", nullptr, 0,
                   Effect::SoundType::Radio);
}

void Grenade::Throw() {
    // The thrower may have died between the start of the animation and the moment of release; then
    // nothing is thrown or counted.
    if (Owner->Status.IsDeath())
        return;
    SetGrenade(false);
    // Training and the event mode do not use up grenades. In the event mode the cooldown set below
    // limits the throws instead.
    if (!Util::IsTraining() && !Util::IsEventMode())
        --CurrentMagazine;
    ShowBulletUI();
    if (Util::IsEventMode()) {
        WeaponHud::ShowEventGrenadeThrown(EventGrenadeType);
        EventCooltime = EventGrenade::InfoOf(EventGrenadeType).CoolTime;
    }
    const Ray aim = Owner->_PlayerCamera->GetRay();
    InGameSend::ThrowGrenade(aim.PointAt(kAheadOfEyes), ThrowVelocity(aim.direction), OriginName, _Data.Damage,
                             reportedType());
}

Vec3 Grenade::ThrowVelocity(Vec3 aim) const {
    const bool isMonkey = Util::IsEventMode() && EventGrenadeType == GrenadeType::CrazyMoneky;
    const float speed = isMonkey ? kMonkeySpeed : StatusSystem::GrenadeThrowPower;
    const float bonus = Owner->Move->IsFront ? Owner->Status.Current.MoveSpeed : kStandingBonus;
    // The lift is added without normalizing again, so it makes the throw a little faster as well
    // as higher. A monkey thrown level by a standing player has 25.5 + 1 = 26.5, which gives 26.5
    // forwards and 26.5 x 0.28 = 7.42 upwards.
    return (aim + kUp * kLift) * (speed + bonus);
}

Grenade::Type Grenade::reportedType() const {
    // A grenade that is not in the inventory is treated as if in the primary slot, and so is
    // reported as None.
    switch (Owner->Inven->SlotOf(*this).value_or(Inventory::kPrimary)) {
    case Inventory::kExplosive: return Type::Bomb;
    case Inventory::kSmoke: return Type::Smoke;
    case Inventory::kFlash: return Type::Flash;
    default: return Type::None;
    }
}

void Grenade::LeaveIfEmpty() {
    if (CurrentMagazine != 0)
        return;
    SetGrenade(false);
    // Switching is allowed again before the primary weapon is asked for; EndThrow would do so only
    // later.
    InputBlock::Change = false;
    AskForPrimaryWeapon();
}

void Grenade::EndThrow() {
    InputBlock::Fire = InputBlock::Change = false;
    SetGrenade(true);
    // With m_down cleared, the next press can start a throw. FireUp has already set m_up.
    m_down = m_ready = false;
}

} // namespace corvane::inline Tavo
