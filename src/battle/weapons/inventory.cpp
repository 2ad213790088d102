/*
 * Keeps a character's weapon sets and carries out the switches between their weapons. For the
 * player, UpdateInput picks a key and CheckNextWeapon sends it; the echo comes in through Receive,
 * which puts the held weapon away and lets SetWeapon draw the next. Weapons holds the selected
 * set, whose entries serve as patterns: drawing one takes a model from the pool by the entry's
 * name. CurrentWeapon is kept apart from the set, so a change of set doesn't touch the hand.
 */
#include "battle/weapons/inventory.h"

#include "battle/camera/player_camera.h"
#include "battle/character/character.h"
#include "battle/input/input_manager.h"
#include "battle/pools/pooling_manager.h"
#include "battle/protocol/in_game_send.h"
#include "battle/weapons/auto_fire.h"
#include "battle/weapons/grenade.h"
#include "battle/weapons/sniper.h"
#include "battle/weapons/weapon_hud.h"
#include "battle_scene/hud/weapon_info_ui.h"
#include "engine/animation/animator.h"
#include "engine/core/strings.h"
#include "foundation/helpers/util.h"

#include <algorithm>

namespace corvane::inline Tavo {
namespace {

/// How long a sent weapon key is remembered.
constexpr float kKeyMemory = 1.0f;

// Relies on the keys Weapon1 to Weapon6 being consecutive and in the order of Slot: slot 2,
// kMelee, is Weapon3. SlotOfKey is the inverse.
KeyEvent KeyOf(int slot) {
    return static_cast<KeyEvent>(static_cast<int>(KeyEvent::Weapon1) + slot);
}

std::optional<int> SlotOfKey(KeyEvent key) {
    if (key < KeyEvent::Weapon1 || key > KeyEvent::Weapon6)
        return std::nullopt;
    return static_cast<int>(key) - static_cast<int>(KeyEvent::Weapon1);
}

// In the event mode the first four slots hold the event grenades, so only slots 4 and 5 are
// barred.
bool IsBarredByMode(int slot) {
    if (Util::IsEventMode())
        return slot > Inventory::kExplosive;
    const auto& gameMode = Util::battleSource().gameMode;
    const bool isSniperMode = gameMode && gameMode() == EGameModeType::MODETYPE_SNIPER;
    return isSniperMode && slot != Inventory::kPrimary && slot != Inventory::kMelee;
}

} // namespace

Inventory::Inventory(Character& owner) : WeaponUI(WeaponHud::Panel()), m_owner(owner) {}

Inventory::~Inventory() {
    // A routine still waiting would otherwise write m_currentKey into a destroyed inventory.
    m_routine.Stop();
}

void Inventory::SetType(const Data& data) {
    Weapons = {};
    if (Util::IsEventMode()) {
        SetEventGrenades();
    } else {
        int slot = kPrimary;
        // The names must stand in the order of Slot, because the slot is only counted up. An empty
        // name still uses up its slot.
        for (const auto& name : {data.Weapon1, data.Weapon2, data.Weapon3, data.Throw1, data.Throw2, data.Throw3})
            Set(name, slot++);
    }
    // The order of the SetType calls decides which TypeValue selects a set: the first is A, the
    // second B.
    TypeList.push_back(Weapons);
}

void Inventory::SetEventGrenades() {
    for (int slot = 0; slot < std::ssize(EventGrenades); ++slot) {
        const auto type = static_cast<GrenadeType>(slot);
        Set(EventGrenade::InfoOf(type).weapon, slot);
        auto* grenade = dynamic_cast<Grenade*>(Weapons[slot].get());
        EventGrenades[slot] = grenade;
        if (!grenade)
            continue;
        grenade->EventGrenadeType = type;
        // These types start without any, and CheckNextWeapon refuses them for as long as
        // CurrentMagazine is zero.
        if (type != GrenadeType::Grenade)
            grenade->_Data.Magazine = grenade->CurrentMagazine = 0;
    }
}

void Inventory::Set(std::string_view name, int slot) {
    Weapon* weapon = name.empty() ? nullptr : TakeModel(name);
    // Without a name or a model the slot keeps what it held before.
    if (!weapon)
        return;
    Weapons.at(slot) = weapon;
    weapon->Init(*m_owner);
    // The model was needed only for its set-up. The slot goes on pointing to it after it is put
    // away, and SetWeapon takes one by its name when it is drawn.
    weapon->Remove();
}

void Inventory::Set(KeyEvent key, std::string_view name) {
    if (const auto slot = SlotOfKey(key))
        Set(name, *slot);
}

Weapon* Inventory::TakeModel(std::string_view name) const {
    if (!m_owner->IsMine)
        return PoolingManager::Weapon.Create(name, m_owner->RightHand);
    std::string model{name};
    // SetWeapon passes the name of a model that may carry the suffix already; it must not be added
    // twice.
    if (!Contains(model, Weapon::kFirstPersonSuffix))
        model += Weapon::kFirstPersonSuffix;
    return m_owner->_PlayerCamera ? PoolingManager::Weapon.Create(model, &m_owner->_PlayerCamera->object()) : nullptr;
}

void Inventory::ReceiveType(TypeValue set) {
    const auto index = static_cast<std::size_t>(set);
    if (index >= TypeList.size())
        return;
    m_currentType = set;
    // A copy, so that a weapon that was picked up lasts only until a set is selected again.
    Weapons = TypeList[index];
    SetUI();
}

void Inventory::ChangeType(TypeValue set) {
    ReceiveType(set);
    // ReceiveType changes m_currentType only when it accepts the set, so a refused set that
    // differs from the current one isn't sent.
    if (m_owner->IsMine && m_currentType == set)
        InGameSend::WeaponType(static_cast<int>(set));
}

void Inventory::SetUI() const {
    if (m_owner->IsMine)
        WeaponHud::ShowSets(*this);
}

std::optional<int> Inventory::SlotOf(const Weapon& weapon) const {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (Weapons[slot] == &weapon)
            return slot;
    }
    return std::nullopt;
}

void Inventory::UpdateInput() {
    if (InputBlock::Change)
        return;
    std::optional<KeyEvent> highest;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!InputManager::GetKeyDown(KeyOf(slot)))
            continue;
        // A barred key drops the whole frame's input, even an allowed key found before it. Among
        // allowed keys the highest slot wins: Weapon1 and Weapon3 together give Weapon3.
        if (IsBarredByMode(slot))
            return;
        highest = KeyOf(slot);
    }
    if (highest)
        CheckNextWeapon(*highest);
}

void Inventory::CheckNextWeapon(KeyEvent key) {
    const std::optional<int> slot = SlotOfKey(key);
    const Weapon* next = slot ? Weapons[*slot].get() : nullptr;
    if (!next || next == CurrentWeapon)
        return;
    // Outside the event mode an empty gun can still be drawn, but an empty throwable can't.
    if (next->CurrentMagazine <= 0 && (Util::IsEventMode() || *slot >= kExplosive))
        return;
    if (Util::IsEventMode())
        WeaponHud::ShowEventGrenadeChosen(*slot);
    if (Sniper* sniper = m_owner->heldSniper(); sniper && sniper->IsZoom)
        sniper->Zoom(false);
    m_currentKey = key;
    InGameSend::InputKey(key, true, false);
    // The earlier wait must end first. With keys sent at 0 and 0.8 seconds, it would forget the
    // second key at 1.0 instead of 1.8.
    m_routine.Stop();
    m_routine = m_owner->StartRoutine(ICheckChange());
}

Routine Inventory::ICheckChange() {
    co_await Seconds(kKeyMemory);
    m_currentKey = KeyEvent::Forward;
}

void Inventory::Receive(KeyEvent key) {
    const std::optional<int> slot = SlotOfKey(key);
    if (!slot || !Weapons[*slot] || Weapons[*slot] == CurrentWeapon)
        return;
    if (!CurrentWeapon) {
        SetWeapon(*slot);
        return;
    }
    // Through the owner, because a character that is used again has a new inventory.
    CurrentWeapon->Unequip([owner = m_owner, slot = *slot] {
        // Cleared before the draw, since the old weapon is away by now and SetWeapon may find no
        // model to replace it.
        owner->Inven->CurrentWeapon = nullptr;
        owner->Inven->SetWeapon(slot);
    });
}

void Inventory::SetWeapon(int slot) {
    const Weapon* chosen = Weapons.at(slot);
    Weapon* weapon = chosen ? TakeModel(chosen->name) : nullptr;
    if (!weapon)
        return;
    CurrentWeapon = weapon;
    if (m_owner->IsMine) {
        ShowSelection(slot);
        m_owner->AnimatorManager->m_first = weapon->GetComponent<Animator>();
        // The camera exists here, because TakeModel gives the player no model without one.
        m_owner->_PlayerCamera->_Recoil->Current = weapon->RecoilData;
    }
    weapon->Equip();
    // Grenades get no auto fire, and passing null also drops the weapon it had before.
    m_owner->_AutoFire->SetWeapon(dynamic_cast<Grenade*>(weapon) ? nullptr : weapon);
}

void Inventory::ShowSelection(int slot) const {
    WeaponHud::ShowDrawn(*Weapons[slot], slot);
    if (Util::IsEventMode())
        WeaponHud::ShowEventGrenadeChosen(slot);
}

void Inventory::ChangeWeapon(std::string_view weaponName) {
    const auto found = std::ranges::find_if(
        Weapons, [weaponName](const Weapon* weapon) { return weapon && weapon->OriginName == weaponName; });
    if (found != Weapons.end())
        Receive(KeyOf(static_cast<int>(found - Weapons.begin())));
}

void Inventory::PickUp(std::string_view weaponName) {
    // A reference to the slot, not a copy: after Set below it already names the weapon picked up.
    const Ref<Weapon>& primary = Weapons[kPrimary];
    if (!primary || primary->OriginName != weaponName) {
        // After a change of set the hand may hold this very model; the pool would make a second one.
        if (CurrentWeapon && CurrentWeapon->OriginName == weaponName)
            EmptyHand();
        Set(weaponName, kPrimary);
    }
    if (!primary || primary != CurrentWeapon) {
        Receive(KeyEvent::Weapon1);
        return;
    }
    // Receive would ignore a weapon that is already in hand, so it is put away and drawn again
    // directly, then gets its rounds.
    EmptyHand();
    SetWeapon(kPrimary);
    primary->InitBullet();
}

void Inventory::EmptyHand() {
    // The hand is already empty while Remove runs.
    if (Weapon* held = std::exchange(CurrentWeapon, nullptr))
        held->Remove();
    m_owner->_AutoFire->SetWeapon(nullptr);
}

void Inventory::Revive() {
    if (m_owner->IsMine) {
        InputBlock::Fire = InputBlock::Reload = true;
        InputBlock::Change = false;
    }
    // Must come before Receive, which returns early if the primary weapon is still held and
    // otherwise waits for Unequip. With an empty hand it draws at once.
    EmptyHand();
    for (Weapon* weapon : Weapons) {
        if (weapon)
            weapon->InitBullet();
    }
    Receive(KeyEvent::Weapon1);
}

void Inventory::OtherDeath() {
    EmptyHand();
    // Bypasses SetWeapon, so the weapon is neither equipped nor given to auto fire. In the event
    // mode the hand stays empty.
    if (Weapons[kPrimary] && !Util::IsEventMode())
        CurrentWeapon = TakeModel(Weapons[kPrimary]->name);
}

void Inventory::DeathMine() {
    if (!CurrentWeapon)
        return;
    // The player's own view loses the weapon, while the Third model, if there is one, gets its
    // look back. Hide makes both invisible.
    CurrentWeapon->MaterialInvisible();
    if (CurrentWeapon->Third)
        CurrentWeapon->Third->MaterialOrigin();
}

void Inventory::Hide() {
    if (!m_owner->IsMine || !CurrentWeapon)
        return;
    CurrentWeapon->MaterialInvisible();
    if (CurrentWeapon->Third)
        CurrentWeapon->Third->MaterialInvisible();
}

} // namespace corvane::inline Tavo
