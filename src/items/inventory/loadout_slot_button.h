#pragma once

#include "engine/ui/sprite.h"
#include "engine/ui/widget_owner.h"

#include <string_view>

namespace corvane {

class Image;
class Text;

/// One of the six slots of the loadout panel.
class LoadoutSlotButton final : public WidgetOwner {
public:
    /// The label of an empty weapon slot.
    static constexpr std::string_view eqit = "EQUIP YOUR WEAPON";

    /// Draws the slot with that picture and label; without a picture it shows its empty mark. A weapon slot's label
    /// is smaller while it asks for a weapon than when it names one.
    void DrawButton(SpritePtr S, std::string_view T, bool isWeaponSlot);
    void ShowMarks(bool isLocked, bool isUnusable);
    void SetSelected(bool isSelected);

private:
    void Created() override;

    Ref<Image> picture_;
    Ref<Text> label_;
    Ref<Object> emptyMark_;
    Ref<Object> lock_;
    Ref<Object> dontUse_;
};

} // namespace corvane
