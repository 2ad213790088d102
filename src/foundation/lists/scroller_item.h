#pragma once

#include "engine/ui/widget_owner.h"
#include "foundation/screens/ui_args.h"

namespace corvane {

/// The base of list cells that fill themselves from what their list hands them.
class ScrollerItem : public WidgetOwner {
public:
    virtual void GetmyInfo(const UIArgs&) {}
};

/// Sits on a cell of a recycled list and tells which entry it shows.
class recycleCcrollItem final : public Component {
public:
    static constexpr int kNoEntry = -1;

    int MyInfoNum = kNoEntry;
};

} // namespace corvane
