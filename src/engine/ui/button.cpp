/*
 * Keeps the selected state in the button's view, where its looks can follow it, and finds captions
 * even while hidden.
 */
#include "engine/ui/button.h"

#include "engine/ui/detail/view.h"
#include "engine/ui/text.h"

namespace corvane {

REGISTER_COMPONENT(Button);

Text* Button::caption() const {
    return object().GetComponentInChildren<Text>(Hidden::Include);
}

bool Button::selected() const {
    return view().Get("selected").AsBool();
}

void Button::SetSelected(bool selected) {
    view().Set("selected", selected);
}

} // namespace corvane
