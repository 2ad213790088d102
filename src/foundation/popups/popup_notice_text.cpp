/*
 * Shows a line of text and closes ten seconds after Init. Opening alone starts no timer, and Init
 * needs the label that OnCreate binds.
 */
#include "foundation/popups/popup_notice_text.h"

#include "engine/ui/widgets.h"

namespace corvane {
namespace {
constexpr float kShownSeconds = 10;
} // namespace

REGISTER_COMPONENT(Popup_NoticeText);

void Popup_NoticeText::OnCreate() {
    UIBase::OnCreate();
    Bind(noticeText, "noticeText");
}

void Popup_NoticeText::Init(std::string_view notice) {
    noticeText->SetText(notice);
    StartRoutine(CloseLater());
}

Routine Popup_NoticeText::CloseLater() {
    co_await Seconds(kShownSeconds);
    OnClose();
}

} // namespace corvane
