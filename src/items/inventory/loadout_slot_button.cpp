#include "items/inventory/loadout_slot_button.h"

#include "engine/core/strings.h"
#include "engine/ui/widgets.h"
#include "foundation/screens/ui_base.h"
#include "items/inventory/inventory_rules.h"

namespace corvane {
namespace {

constexpr std::string_view eqit = "EQUIP YOUR WEAPON";
// A weapon's name stands larger than the line that asks for one.
constexpr int kWeaponNameSize = 23;
constexpr int kPlaceholderSize = 20;

} // namespace

REGISTER_COMPONENT(LoadoutSlotButton);

void LoadoutSlotButton::Created() {
    Bind(picture_, "picture");
    Bind(label_, "label");
    Bind(emptyMark_, "emptyMark");
    Bind(lock_, "lock");
    Bind(dontUse_, "dontUse");
}

void LoadoutSlotButton::Show(std::size_t position, const QV_ITEM* weapon) {
    const bool isThrowing = position >= InventoryRules::kFirstThrowingPosition;
    std::string name{isThrowing ? "" : eqit};
    SpritePtr sprite;
    if (weapon) {
        name = ToUpper(InventoryRules::WeaponName(weapon->itemcode));
        sprite = isThrowing ? UIBase::GetInvenImage("Weapon", name) : UIBase::GetShopImage("Weapon", name, true);
    }
    label_->SetText(name);
    if (!isThrowing)
        label_->SetFontSize(name == eqit ? kPlaceholderSize : kWeaponNameSize);
    picture_->SetSprite(sprite);
    emptyMark_->SetActive(!sprite);
}

void LoadoutSlotButton::ShowMarks(bool isLocked, bool isUnusable) {
    lock_->SetActive(isLocked);
    dontUse_->SetActive(isUnusable);
}

void LoadoutSlotButton::SetSelected(bool isSelected) {
    GetComponent<Button>()->SetSelected(isSelected);
}

} // namespace corvane
