/*
 * Passes colour through to the view, and turns the enabled state into `drawn`, or opacity where
 * that property is lacking.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/detail/view.h"

namespace corvane {

Color Graphic::color() const {
    return view().color();
}

void Graphic::SetColor(Color color) {
    view().SetColor(color);
}

void Graphic::EnabledChanged() {
    if (view().Has("drawn"))
        view().Set("drawn", enabled());
    else
        rect().SetOpacity(enabled() ? 1 : 0);
}

} // namespace corvane
