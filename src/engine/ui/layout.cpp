/*
 * Writes layout settings straight to the item; spacing goes to whichever of the three properties
 * the item has.
 */
#include "engine/ui/layout.h"

#include "engine/ui/detail/view.h"

namespace corvane {

REGISTER_COMPONENT(Layout);

void Layout::SetSpacing(float spacing) {
    for (const char* property : {"spacing", "rowSpacing", "columnSpacing"}) {
        if (view().Has(property))
            view().Set(property, spacing);
    }
}

void Layout::SetColumns(int columns) {
    view().Set("columns", columns);
}

} // namespace corvane
