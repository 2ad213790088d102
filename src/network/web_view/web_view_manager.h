#pragma once

#include "engine/platform/web_view.h"
#include "foundation/singletons/mono_singleton.h"

namespace corvane {

/// Shows one web page at a time inside the game, over the screen WebViewController.
class WebViewManager final : public MonoSingleTon<WebViewManager> {
public:
    /// Leave room for the controller's buttons.
    static WebView::Margins UsualMargins();

    /// `onClose` runs when the player closes the page, or at once for anything but an http or https address.
    void OpenWebView(const std::string& url, WebView::Margins margins, std::function<void()> onClose = {});
    void CloseWebView();
    void BackWebVies();
    bool checkCanGoBack() const;

private:
    WebView* view() const;
    void DestroyView();

    Ref<Object> m_webViewObject;
};

} // namespace corvane
