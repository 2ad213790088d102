#include "items/inventory/loadout_slot_button.h"

#include "engine/ui/widgets.h"

namespace corvane {

REGISTER_COMPONENT(LoadoutSlotButton);

void LoadoutSlotButton::Created() {
    Bind(picture_, "picture");
    Bind(label_, "label");
    Bind(emptyMark_, "emptyMark");
    Bind(lock_, "lock");
    Bind(dontUse_, "dontUse");
}

void LoadoutSlotButton::DrawButton(SpritePtr S, std::string_view T) {
    label_->SetText(T);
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
