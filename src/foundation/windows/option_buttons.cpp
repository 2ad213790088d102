/*
 * Keeps one button of a row selected and reports its index, whether a press, a caller or showing
 * the row again led to it.
 */
#include "foundation/windows/option_buttons.h"

namespace corvane {

REGISTER_COMPONENT(OptionButtons);

void OptionButtons::Created() {
    int index = 0;
    for (Button* button : ButtonOn())
        button->clicked.Add(this, [this, own = index++] { TouchButton(own); });
}

void OptionButtons::Enabled() {
    if (EnableTodo)
        TouchButton(choose);
}

void OptionButtons::TouchButton(int index) {
    int position = 0;
    for (Button* button : ButtonOn())
        button->SetSelected(position++ == index);
    // Set before the report, so a handler that reads choose finds the new index.
    choose = index;
    if (GetValueTodo)
        GetValueTodo(index);
}

std::vector<Button*> OptionButtons::ButtonOn() const {
    return object().GetComponentsInChildren<Button>(Hidden::Include);
}

} // namespace corvane
