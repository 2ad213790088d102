/*
 * Appends coloured lines to a scrolling log by cloning a template text, and shows or hides that
 * log with a toggle. Both actions end by scrolling to the newest line.
 */
#include "network/bridges/social_login_manager.h"

#include "engine/core/settings.h"
#include "engine/ui/widgets.h"

namespace corvane {
namespace {
constexpr float kLayoutSeconds = 0.1f;
} // namespace

REGISTER_COMPONENT(SocialLoginManager);

void SocialLoginManager::Created() {
    Bind(result_text, "result_text");
    Bind(scrollview, "scrollview");
    Bind(toggle, "toggle");
    toggle->changed.Add(this, [this](bool) { LogViewOnOff(); });
    object().Find("SignInLog")->SetActive(Settings::Bool("verbose"));
}

void SocialLoginManager::WriteLog(std::string_view msg, Color color) {
    Text& line = CloneCell<Text>(result_text->object(), scrollview->content().object());
    line.SetColor(color);
    line.SetText(msg);
    StartRoutine(ScrollToNewest());
}

void SocialLoginManager::LogViewOnOff() {
    scrollview->object().SetActive(toggle->isOn());
    StartRoutine(ScrollToNewest());
}

Routine SocialLoginManager::ScrollToNewest() {
    // The layout needs a moment to take in the new line; scrolling at once would use the old
    // height.
    co_await Seconds(kLayoutSeconds);
    // With the scrollbar inactive there is nothing to scroll.
    if (scrollview->scrollbar().object().activeInTree())
        scrollview->ScrollToEnd();
}

} // namespace corvane
