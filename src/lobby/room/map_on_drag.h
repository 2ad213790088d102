#pragma once

#include "engine/ui/pointer_events.h"
#include "engine/ui/widget_owner.h"

namespace corvane {

class Toggle;

/// Turns the pages below "MapContent" on a long swipe, and keeps the toggles below "ToggleContent" in step.
class MapOnDrag final : public WidgetOwner {
public:
    /// Shows the page of the first toggle that is on.
    void OnClickToggle();

    int PlaceNumber = 0;

private:
    void Created() override;
    void Drag(const Pointer& pointer);
    void EndDrag(const Pointer& pointer);
    void ShowPage(int page);

    std::vector<Ref<Object>> pages_;
    std::vector<Ref<Toggle>> toggles_;
    bool isMovingLeft_ = false;
};

} // namespace corvane
