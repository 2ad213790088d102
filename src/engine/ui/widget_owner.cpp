/*
 * Hooks handlers to the clicks of buttons found by name, with this widget given as the owner of
 * each registration.
 */
#include "engine/ui/widget_owner.h"

namespace corvane {

void WidgetOwner::BindClick(std::string_view name, std::function<void()> handler) {
    Ref<Button> button;
    Bind(button, name);
    if (button)
        button->clicked.Add(this, std::move(handler));
}

void WidgetOwner::BindClicks(std::string_view name, const std::function<void(int)>& handler) {
    std::vector<Ref<Button>> buttons;
    Bind(buttons, name);
    for (int i = 0; i < std::ssize(buttons); ++i) {
        // An entry without a button is skipped, yet the later ones keep their own index.
        if (buttons[i])
            buttons[i]->clicked.Add(this, [handler, i] { handler(i); });
    }
}

} // namespace corvane
