#pragma once

#include "engine/ui/widget_owner.h"

namespace corvane {

class Button;

/// One slot position of the room screen: a button to move there, and a cover while the room is too small to have it.
class SlotOption final : public WidgetOwner {
public:
    void SlotSetting(bool isUsable);
    void ResetOption() { SlotSetting(false); }

private:
    Ref<Button> button;
    Ref<Object> OffImage;
};

} // namespace corvane
