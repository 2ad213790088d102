#pragma once

#include <string>

namespace corvane {

/// A view of web pages that lies over a screen. Its provider is the component on the template "UI/WebView".
class WebView {
public:
    /// The room left free on each side, in the display's pixels.
    struct Margins {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    virtual void SetMargins(Margins margins) = 0;
    /// Anything but an http or https address is ignored, from a link as well.
    virtual void LoadUrl(const std::string& url) = 0;
    virtual bool canGoBack() const = 0;
    virtual void GoBack() = 0;

protected:
    ~WebView() = default;
};

} // namespace corvane
