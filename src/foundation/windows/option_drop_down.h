#pragma once

#include "engine/ui/text.h"
#include "engine/ui/widget_owner.h"

namespace corvane {

class Dropdown;

/// An option that is chosen from the dropdown on its object.
class OptionDropDown final : public WidgetOwner {
public:
    /// Selects that option and reports it.
    void GetValue(int input);
    /// The player chose an option.
    void ChangeValueToDo(int index);
    Dropdown& drop() const;

    /// Options to add after those of the template, when the row first starts.
    std::vector<std::string> Items;
    int choose = 0;
    std::function<void(int)> GetValueTodo;
    /// The dropdown's caption, which shows the chosen option.
    Ref<Text> ShowText;

private:
    /// The row may be told its value before it was ever shown.
    void BindOnce();
    void Created() override;
    void Started() override;
};

} // namespace corvane
