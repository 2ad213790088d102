#pragma once

#include "engine/ui/rect.h"

namespace corvane {

/// Stacks rectangles of different heights from the top left corner of a scroll view's content, and makes the content
/// high enough for them. Fields: `startPosition`, the offset of the first; `spacing`, whose y follows each one.
class ArrayIrregularObjectInScrolle final : public Component {
public:
    void GetListorArray(std::vector<Ref<Rect>> cells, Rect& content);
    /// Destroys the stacked rectangles.
    void removeItems();

private:
    std::vector<Ref<Rect>> Arraylist;
    /// Made as high as the stack.
    Ref<Rect> Scrollecontents;
};

} // namespace corvane
