/*
 * Passes a dropdown's choice on as an index, in the same way for a player's pick and for a value
 * set by code.
 */
#include "foundation/windows/option_drop_down.h"

#include "engine/ui/dropdown.h"

namespace corvane {

REGISTER_COMPONENT(OptionDropDown);

void OptionDropDown::BindOnce() {
    if (!ShowText)
        Bind(ShowText, "Label");
}

void OptionDropDown::Created() {
    drop().changed.Add(this, &OptionDropDown::ChangeValueToDo);
}

void OptionDropDown::Started() {
    for (const std::string& item : Items)
        drop().AddOption(item);
}

void OptionDropDown::GetValue(int input) {
    BindOnce();
    choose = input;
    // Set without a notice, since ChangeValueToDo would otherwise report the same choice a second
    // time.
    drop().SetValue(input, Notify::No);
    if (GetValueTodo)
        GetValueTodo(choose);
}

void OptionDropDown::ChangeValueToDo(int index) {
    BindOnce();
    choose = index;
    if (GetValueTodo)
        GetValueTodo(choose);
}

Dropdown& OptionDropDown::drop() const {
    return *object().GetComponent<Dropdown>();
}

} // namespace corvane
