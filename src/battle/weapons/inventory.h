#pragma once

#include "battle/input/key_event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::inline Tavo {

class Character;
class Grenade;
class Weapon;
class WeaponInfoUI;

/// A character's weapon sets and the weapon in his hand. A key only asks for a switch: every client, the player's
/// included, makes it when the battle server echoes the key.
class Inventory {
public:
    enum class TypeValue { A, B, C, D, None };
    enum Slot { kPrimary, kSecondary, kMelee, kExplosive, kSmoke, kFlash, kSlotCount };
    using Slots = std::array<Ref<Weapon>, kSlotCount>;

    /// The names of one set's weapons; empty for an empty slot.
    struct Data {
        std::string Weapon1;
        std::string Weapon2;
        std::string Weapon3;
        std::string Throw1;
        std::string Throw2;
        std::string Throw3;
    };

    explicit Inventory(Character& owner);
    Inventory(const Inventory&) = delete;
    Inventory& operator=(const Inventory&) = delete;
    ~Inventory();

    /// Appends a set.
    void SetType(const Data& data);
    void Set(std::string_view name, int slot);
    void Set(KeyEvent key, std::string_view name);
    /// Selects a set; the weapon in hand stays until the next switch.
    void ReceiveType(TypeValue set);
    /// The same, and tells the battle server.
    void ChangeType(TypeValue set);
    TypeValue currentType() const { return m_currentType; }
    void SetUI() const;

    void UpdateInput();
    void CheckNextWeapon(KeyEvent key);
    /// The weapon key last sent, for one second; Forward when there is none.
    KeyEvent currentKey() const { return m_currentKey; }
    /// Puts the held weapon away and draws the key's.
    void Receive(KeyEvent key);
    /// Draws a slot's weapon at once.
    void SetWeapon(int slot);
    void ChangeWeapon(std::string_view weaponName);
    /// Takes a weapon into the primary slot and draws it.
    void PickUp(std::string_view weaponName);
    /// Gives the held weapon back to its pool.
    void EmptyHand();
    std::optional<int> SlotOf(const Weapon& weapon) const;

    void Revive();
    /// Leaves the primary weapon in the hand of another player's body.
    void OtherDeath();
    void DeathMine();
    void Hide();

    Ref<Weapon> CurrentWeapon;
    /// The selected set.
    Slots Weapons;
    /// The HUD's weapon panel, taken when the inventory is made; none without a HUD.
    Ref<WeaponInfoUI> WeaponUI;
    std::vector<Slots> TypeList;
    /// Empty outside the event mode.
    std::array<Ref<Grenade>, 4> EventGrenades;

private:
    Weapon* TakeModel(std::string_view name) const;
    void SetEventGrenades();
    void ShowSelection(int slot) const;
    /// Forgets the key sent a second ago.
    Routine ICheckChange();

    Ref<Character> m_owner;
    TypeValue m_currentType = TypeValue::A;
    KeyEvent m_currentKey = KeyEvent::Forward;
    RoutineHandle m_routine;
};

} // namespace corvane::inline Tavo
