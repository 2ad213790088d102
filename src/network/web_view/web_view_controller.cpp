/*
 * Remembers in the preferences whether a web page may be shown again today. The check only flips a
 * member and its mark; the choice is stored when the player closes the page, together with the
 * day. CheckOpen later reads both values back.
 */
#include "network/web_view/web_view_controller.h"

#include "engine/core/clock.h"
#include "engine/platform/preferences.h"
#include "network/web_view/web_view_manager.h"

namespace corvane {
namespace {

constexpr std::string_view kMayOpenAgain = "WebItemOpenCheck";
constexpr std::string_view kLastClosed = "WebItemOpenDate";

/// As the number yyyyMMdd.
int GetToday() {
    const std::chrono::year_month_day today = Time::utcToday();
    // Numbers built this way sort like the dates: month 3, day 5 adds 305 and month 12, day 1 adds
    // 1201, so a smaller number is an earlier day.
    return int{today.year()} * 10000 + static_cast<int>(unsigned{today.month()} * 100 + unsigned{today.day()});
}

} // namespace

REGISTER_COMPONENT(WebViewController);

bool WebViewController::CheckOpen() {
    // An unticked close stores 1 and allows the page at any time; a ticked one stores 0, and then
    // only a later day than the stored one allows it.
    return Preferences::GetInt(kMayOpenAgain, 1) == 1 || Preferences::GetInt(kLastClosed) < GetToday();
}

void WebViewController::OnCreate() {
    UIBase::OnCreate();
    Bind(On, "On");
    BindClick("checkButton", &WebViewController::Onclick_Check);
    BindClick("closeButton", &WebViewController::cancle_btn);
    canOpen = CheckOpen();
    // The mark shows the opposite of canOpen: it is visible when the page should stay away.
    On->SetActive(!canOpen);
}

void WebViewController::Onclick_Check() {
    canOpen = !canOpen;
    On->SetActive(!canOpen);
}

void WebViewController::cancle_btn() {
    SetOpenData();
    WebViewManager::Instance()->CloseWebView();
    // Last, so that the action is free to open another page.
    if (const std::function<void()> action = std::exchange(DoClose, nullptr))
        action();
}

void WebViewController::SetOpenData() const {
    Preferences::SetInt(kMayOpenAgain, canOpen ? 1 : 0);
    Preferences::SetInt(kLastClosed, GetToday());
}

} // namespace corvane
