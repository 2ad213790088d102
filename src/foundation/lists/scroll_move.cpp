/*
 * Glides the content rectangle toward the current page: TurnTo picks the page and wakes Update,
 * which eases each frame until the target is near.
 */
#include "foundation/lists/scroll_move.h"

#include "engine/core/clock.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr float kGlideRate = 5;
constexpr float kCloseEnough = 0.1f;

} // namespace

REGISTER_COMPONENT(ScrollMove);

void ScrollMove::Started() {
    Bind(content, "content");
    firstPage_ = content->position();
}

int ScrollMove::count() const {
    // At least one page, since Update divides by the count and TurnTo clamps to 0..count - 1.
    return std::max(1, fields()["count"].AsInt());
}

void ScrollMove::TurnTo(int page) {
    page_ = std::clamp(page, 0, count() - 1);
    isScroll = true;
}

void ScrollMove::Update() {
    if (!isScroll)
        return;
    // With width 3000 and 3 pages, page 2 lies at the first page's x minus 2000.
    const Vec2 target =
        firstPage_ - Vec2{content->width() / static_cast<float>(count()) * static_cast<float>(page_), 0};
    content->SetPosition(Lerp(content->position(), target, Time::delta() * kGlideRate));
    isScroll = glm::distance(content->position(), target) >= kCloseEnough;
}

} // namespace corvane
