/*
 * Draws one loadout slot from what its caller passes in; it keeps no record of the weapon or item
 * shown, so each change needs another call.
 */
#include "items/inventory/loadout_slot_button.h"

#include "engine/ui/widgets.h"

namespace corvane {
namespace {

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

void LoadoutSlotButton::DrawButton(SpritePtr S, std::string_view T, bool isWeaponSlot) {
    label_->SetText(T);
    // The size is set on each draw, because the same slot switches between a name and the
    // placeholder.
    if (isWeaponSlot)
        label_->SetFontSize(T == eqit ? kPlaceholderSize : kWeaponNameSize);
    // Tested before the next line moves the picture away.
    emptyMark_->SetActive(!S);
    picture_->SetSprite(std::move(S));
}

void LoadoutSlotButton::ShowMarks(bool isLocked, bool isUnusable) {
    lock_->SetActive(isLocked);
    dontUse_->SetActive(isUnusable);
}

void LoadoutSlotButton::SetSelected(bool isSelected) {
    GetComponent<Button>()->SetSelected(isSelected);
}

} // namespace corvane
