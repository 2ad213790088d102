/*
 * Stacks the given cells downwards, sets the content's height from their sum, and keeps the cells
 * so that removeItems can destroy them later.
 */
#include "foundation/widgets/array_irregular_object_in_scrolle.h"

namespace corvane {

REGISTER_COMPONENT(ArrayIrregularObjectInScrolle);

void ArrayIrregularObjectInScrolle::GetListorArray(std::vector<Ref<Rect>> cells, Rect& content) {
    Arraylist = std::move(cells);
    Scrollecontents = &content;
    const Vec2 start = fields()["startPosition"].AsVec2();
    const float gap = fields()["spacing"].AsVec2().y;
    float stacked = 0;
    for (Rect* cell : Arraylist) {
        const float shift = cell == Arraylist.front() ? start.x : 0;
        cell->object().SetLocalScale(Vec3{1});
        // With a start of 0, a gap of 10 and heights of 40 and 60, the cells are placed at y -20
        // and -80, and the content becomes 120 high.
        cell->SetPosition({shift + cell->width() / 2, start.y - stacked - cell->height() / 2});
        stacked += cell->height() + gap;
    }
    Scrollecontents->SetHeight(stacked);
}

void ArrayIrregularObjectInScrolle::removeItems() {
    // The list is emptied first, so a second call destroys nothing.
    for (Rect* cell : std::exchange(Arraylist, {})) {
        if (cell)
            cell->object().Destroy();
    }
}

} // namespace corvane
