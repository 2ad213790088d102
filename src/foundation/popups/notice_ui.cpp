/*
 * Fills a window's title and text from its opening arguments and closes it by a button.
 */
#include "foundation/popups/notice_ui.h"

#include "engine/core/strings.h"
#include "engine/ui/widgets.h"

namespace corvane {

REGISTER_COMPONENT(NoticeUI);

void NoticeUI::OnCreate() {
    UIBase::OnCreate();
    Bind(title, "title");
    Bind(text, "text");
    BindClick("closeButton", &NoticeUI::OnClose);
}

void NoticeUI::OnOpen(const UIArgs& args) {
    UIBase::OnOpen(args);
    // With other arguments or none, the texts stay as they were.
    if (const Args* notice = args.As<Args>()) {
        title->SetText(ToUpper(notice->title));
        text->SetText(notice->text);
    }
}

} // namespace corvane
