/*
 * Fills one notice line and fits its height to the text.
 */
#include "foundation/popups/item_notices.h"

#include "engine/ui/widgets.h"

namespace corvane {

REGISTER_COMPONENT(Item_Notices);

void Item_Notices::Created() {
    Bind(noticetext, "noticetext");
}

void Item_Notices::settext(std::string_view text, float indent) {
    noticetext->SetText(text);
    rect().SetProperty("indent", indent);
    // Measured last, because the text and indent affect the height.
    rect().SetHeight(rect().preferredSize().y);
}

} // namespace corvane
