#pragma once

#include "engine/ui/widget_owner.h"

namespace corvane {

class Image;
class Text;
struct QV_ITEM;

/// One of the six slots of the loadout panel.
class LoadoutSlotButton final : public WidgetOwner {
public:
    /// Draws the slot at that position of `wareType`; empty without a weapon.
    void Show(std::size_t position, const QV_ITEM* weapon);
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
