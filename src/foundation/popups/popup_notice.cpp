/*
 * Fills a scroll view with one cell for each line passed to OnOpen, cloned from the noticesItem
 * template. The cells last until the popup closes or a new set of lines replaces them.
 */
#include "foundation/popups/popup_notice.h"

#include "engine/ui/widgets.h"
#include "foundation/popups/item_notices.h"
#include "foundation/widgets/array_irregular_object_in_scrolle.h"

namespace corvane {

REGISTER_COMPONENT(Popup_Notice);

void Popup_Notice::OnCreate() {
    UIBase::OnCreate();
    Bind(noticeList, "noticeList");
    Bind(noticesItem, "noticesItem");
    Bind(arrayscroll, "noticeList");
    BindClick("closeButton", &Popup_Notice::OnClose);
}

void Popup_Notice::OnOpen(const UIArgs& args) {
    UIBase::OnOpen(args);
    if (const Args* lines = args.As<Args>())
        ShowLines(*lines);
}

void Popup_Notice::OnClose() {
    arrayscroll->removeItems();
    UIBase::OnClose();
}

void Popup_Notice::ShowLines(const Args& lines) {
    // Without this, opening again with new lines before a close would add them to the old cells.
    arrayscroll->removeItems();
    std::vector<Ref<Rect>> cells;
    for (const Line& line : lines) {
        auto& cell = CloneCell<Item_Notices>(*noticesItem, noticeList->content().object());
        cell.settext(" " + line.text, line.indent);
        cells.push_back(cell.rect());
    }
    // The vector is moved from here, so cells must not be read afterwards.
    arrayscroll->GetListorArray(std::move(cells), noticeList->content());
    noticeList->ScrollToStart();
}

} // namespace corvane
