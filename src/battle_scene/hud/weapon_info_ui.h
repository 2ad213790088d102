#pragma once

#include "battle/weapons/inventory.h"
#include "engine/ui/widget_owner.h"
#include "foundation/records/game_enums.h"

namespace corvane {
class Image;
class Text;
} // namespace corvane

namespace corvane::inline Tavo {

/// The weapon panel: a tab for each slot, and the choice among the four weapon sets. It rests in the event mode.
class WeaponInfoUI final : public WidgetOwner {
public:
    void SetModeInit(EGameModeType mode);
    void SetWeaponData(const Inventory::Slots& weapons, std::span<const Inventory::Slots> list);
    void ChangeWeaponSet(int idx);
    void OnClick_WeaponTap(int index, const Weapon* weapon);
    /// `index` numbers the slots that have rounds.
    void SetBulletCount(const Weapon& weapon, int index);
    void InitGrenade(const Weapon* grenade, const Weapon* smoke, const Weapon* flash);
    /// Leaves the image as it is when the weapon has no picture.
    static void SetWeaponImg(std::string_view name, Image& image);

    void AppearChangeBtn(bool active);
    void OnClick_WeaponSlotPop();
    void InitSlotPopup();
    void OnClick_ChangeWeaponSet(int index);

private:
    static constexpr std::size_t kSlots = Inventory::kSlotCount;
    static constexpr std::size_t kArms = Inventory::kExplosive;
    static constexpr std::size_t kSets = 4;
    /// An empty name is an empty slot.
    using SetNames = std::array<std::string, kSlots>;

    /// The pictures and names in one row of the popup.
    struct SLOTDATA {
        std::vector<Image*> images;
        std::vector<Text*> names;
    };

    void Created() override;
    void Started() override;
    void Update() override;

    void ShowArm(int slot, const Weapon* weapon);
    void ShowGrenade(int slot, const Weapon* weapon);
    void SetPosSelectedWeapon();
    void ShowPopup(bool isShown);
    void MakeSetsPopup();
    void SetAlpha();
    void SetSlotData();
    void ShowSet(std::size_t set);
    /// Empty for a set that the account does not have.
    SetNames NamesOf(std::size_t set) const;

    std::array<Ref<Object>, kSlots> Weapons;
    std::array<Ref<Object>, kSlots> SelectImg;
    std::array<Ref<Object>, kSlots> BlindImg;
    std::array<Ref<Image>, kArms> WeaponImg;
    std::array<Ref<Text>, kArms> WeaponName;
    std::array<Ref<Image>, kSlots - kArms> grenadeImgs;
    /// The knife has none.
    std::array<Ref<Text>, kSlots - 1> BulletCount;
    Ref<Text> uiWeaponSet;
    Ref<Object> weaponSetObj;
    Ref<Object> weaponSlotPop;
    Ref<Object> grenadeBG;
    Ref<Object> baseObj;
    /// The popup's rows, empty until `MakeSetsPopup` makes it, when it is first shown, as most battles never show it.
    std::array<Ref<Rect>, kSets> slotObjs;

    int curWeaponIdx = 0;
    int WeaponSlotIdx = 0;
    /// The sets as they were when the battle began.
    std::vector<SetNames> TypeList;
};

} // namespace corvane::inline Tavo
