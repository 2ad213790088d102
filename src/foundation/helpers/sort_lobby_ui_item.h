#pragma once

namespace corvane {

enum class weaponType { None, AssaultRifle, SniperRifle, MachineGun, SecondaryWeapon, MeleeWeapon, ThrowingWeapon };

enum class equipType { None, Character, Head, Face, Chest, Arm, Leg, Foot, Accessory, Suit, Mask };

/// Files the rows of the item tables under the tabs of the shop and the inventory.
class Sort_LobbyUIItem {
public:
    /// From the columns GROUP and SLOT of the Weapon table.
    static weaponType GetWeaponType(int group, int slot);
    /// From the column CHR_ITEM of the Equipitems table.
    static equipType GetEquitType(int CHR_ITEM);
};

} // namespace corvane
