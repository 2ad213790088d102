#pragma once

#include "engine/ui/widget_owner.h"

namespace corvane {

/// A row of buttons, its children, of which the chosen one is selected.
class OptionButtons final : public WidgetOwner {
public:
    /// An index outside the row selects none.
    void TouchButton(int index);

    int choose = 0;
    /// Whether the row reports its choice each time that it is shown.
    bool EnableTodo = true;
    std::function<void(int)> GetValueTodo;

private:
    void Created() override;
    void Enabled() override;
    /// Per button, by index; a button's selected look is its chosen mark.
    std::vector<Button*> ButtonOn() const;
};

} // namespace corvane
