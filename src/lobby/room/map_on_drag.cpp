/*
 * Turns the pages by swipe or by toggle. Drag notes the latest horizontal direction, EndDrag
 * judges the finished swipe by it, and both EndDrag and a toggle change end in ShowPage, with
 * PlaceNumber as the shared current page.
 */
#include "lobby/room/map_on_drag.h"

#include "engine/ui/toggle.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr float kShortestSwipe = 300;
// Equals no index, so ShowPage hides every page for it.
constexpr int kNoPage = -1;

} // namespace

REGISTER_COMPONENT(MapOnDrag);

void MapOnDrag::Created() {
    Bind(pages_, "MapContent");
    Bind(toggles_, "ToggleContent");
    PointerEvents& pointer = PointerEvents::Of(object());
    pointer.dragged.Add(this, &MapOnDrag::Drag);
    pointer.dragEnded.Add(this, &MapOnDrag::EndDrag);
    for (Toggle* toggle : toggles_)
        toggle->changed.Add(this, [this](bool) { OnClickToggle(); });
}

void MapOnDrag::Drag(const Pointer& pointer) {
    // A purely vertical move keeps the direction noted before.
    if (pointer.delta.x != 0)
        isMovingLeft_ = pointer.delta.x < 0;
}

void MapOnDrag::EndDrag(const Pointer& pointer) {
    // A swipe that turns back at its end is called off.
    const int step = isMovingLeft_ ? 1 : -1;
    const int page = PlaceNumber + step;
    const Vec2 EndPosition = pointer.position;
    // Measured along the last direction: pressed at 900 and released at 500 while moving left
    // gives 400 and turns the page, but if the last move went right it gives -400 and fails.
    const float distance = (pointer.pressPosition.x - EndPosition.x) * static_cast<float>(step);
    if (distance < kShortestSwipe || page < 0 || page >= std::ssize(pages_))
        return;
    ShowPage(PlaceNumber = page);
    if (page < std::ssize(toggles_))
        toggles_[page]->SetOn(true);
}

void MapOnDrag::OnClickToggle() {
    const auto chosen = std::ranges::find_if(toggles_, [](const Toggle* toggle) { return toggle->isOn(); });
    if (chosen == toggles_.end())
        ShowPage(kNoPage);
    else
        ShowPage(PlaceNumber = static_cast<int>(chosen - toggles_.begin()));
}

void MapOnDrag::ShowPage(int page) {
    for (int index = 0; Object * each : pages_)
        each->SetActive(index++ == page);
}

} // namespace corvane
