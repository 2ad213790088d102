/*
 * Puts a web view inside the frame of WebViewController and keeps hold of that one view. Opening
 * replaces the view that is there, and closing destroys it before the frame is closed. The close
 * action is handed to the controller, which runs it when its button is pressed.
 */
#include "network/web_view/web_view_manager.h"

#include "engine/platform/application.h"
#include "engine/ui/window.h"
#include "foundation/screens/ui_manager.h"
#include "network/web_view/web_view_controller.h"

namespace corvane {

WebView::Margins WebViewManager::UsualMargins() {
    // Multiplies before dividing, because share / 100 would be 0 in whole numbers: 3 percent of
    // 1920 pixels is 5760 / 100 = 57.
    const auto percent = [](float length, int share) { return static_cast<int>(length) * share / 100; };
    const Vec2 screen = Window::pixelSize();
    return {.left = percent(screen.x, 3),
            .top = percent(screen.y, 3),
            .right = percent(screen.x, 7),
            .bottom = percent(screen.y, 8)};
}

void WebViewManager::OpenWebView(const std::string& url, WebView::Margins margins, std::function<void()> onClose) {
    // The event page's address comes from the server.
    if (!IsWebAddress(url)) {
        // A caller that waits for the close to go on must not hang on a page that never opens.
        if (onClose)
            onClose();
        return;
    }
    auto* controller = UIManager::EnsureOpen<WebViewController>();
    if (!controller)
        return;
    controller->DoClose = std::move(onClose);
    // The old view goes before the new one is made, since m_webViewObject can hold only one.
    DestroyView();
    m_webViewObject = Instantiate("UI/WebView", &controller->object());
    if (!view())
        return;
    m_webViewObject->SetName("WebView");
    view()->SetMargins(margins);
    view()->LoadUrl(url);
}

void WebViewManager::CloseWebView() {
    DestroyView();
    UIManager::CloseUI<WebViewController>();
}

void WebViewManager::BackWebVies() {
    if (view())
        view()->GoBack();
}

bool WebViewManager::checkCanGoBack() const {
    return view() && view()->canGoBack();
}

WebView* WebViewManager::view() const {
    return m_webViewObject ? m_webViewObject->GetComponent<WebView>() : nullptr;
}

void WebViewManager::DestroyView() {
    // Clears the member before the object is destroyed, so view() no longer finds it; a second
    // call does nothing.
    if (Object* shown = std::exchange(m_webViewObject, nullptr))
        shown->Destroy();
}

} // namespace corvane
