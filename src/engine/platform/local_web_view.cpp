/*
 * Fetches a page over HTTP and shows its lines as cloned cells in a scroll view. LoadUrl and
 * GoBack change the history and then call Reload, which starts Load for the newest entry. Load
 * waits for the request, has ReadWebPage split the body into lines and passes them one by one to
 * Show. A click on a link cell comes back through LoadUrl, so links meet the same address check as
 * the first page.
 */
#include "engine/platform/application.h"
#include "engine/platform/http.h"
#include "engine/platform/web_page.h"
#include "engine/platform/web_view.h"
#include "engine/ui/widgets.h"
#include "engine/ui/window.h"

namespace corvane {
namespace {

constexpr float kTimeOut = 15;
/// Every line is a widget, so a huge page would stall the game.
constexpr std::size_t kMostLines = 200;
// The body is cut to this length before it is parsed, so the cut can fall inside a tag or a
// character.
constexpr std::size_t kMostBytes = 256 * 1024;

/// Shows the text and the links of simple pages with the game's own widgets.
class LocalWebView final : public WidgetOwner, public WebView {
public:
    void SetMargins(Margins margins) override {
        // Turns display pixels into the window's own units. With a size of 720 and a pixel size of
        // 1440 the scale is 0.5, and a margin of 100 pixels becomes 50.
        const float scale = Window::size().y / Window::pixelSize().y;
        rect().SetProperty("leftMargin", margins.left * scale);
        rect().SetProperty("topMargin", margins.top * scale);
        rect().SetProperty("rightMargin", margins.right * scale);
        rect().SetProperty("bottomMargin", margins.bottom * scale);
    }

    void LoadUrl(const std::string& url) override {
        if (!IsWebAddress(url))
            return;
        // Pushed before the fetch, so a page that fails to load is still a step for GoBack.
        history_.push_back(url);
        Reload();
    }

    bool canGoBack() const override { return history_.size() > 1; }

    void GoBack() override {
        if (!canGoBack())
            return;
        history_.pop_back();
        Reload();
    }

private:
    void Created() override {
        Bind(page_, "page");
        Bind(address_, "address");
        Bind(spinner_, "spinner");
        Bind(failure_, "failure");
        Bind(heading_, "heading");
        Bind(paragraph_, "paragraph");
        Bind(link_, "link");
    }

    // Needs a history that is not empty: LoadUrl has just pushed an entry, and GoBack leaves at
    // least one. The running load is stopped first, or two loads would fill the same list.
    void Reload() {
        loading_.Stop();
        loading_ = StartRoutine(Load(history_.back()));
    }

    // Takes the address by value, because the routine outlives the call and the history can change
    // while it waits.
    Routine Load(std::string url) {
        page_->content().object().DestroyChildren();
        address_->SetText(url);
        failure_->SetActive(false);
        spinner_->SetActive(true);
        const HttpRequest request{url, kTimeOut};
        co_await Until([&] { return request.isDone(); });
        spinner_->SetActive(false);
        failure_->SetActive(!request.succeeded());
        if (!request.succeeded())
            co_return;
        std::vector<WebPageLine> lines = ReadWebPage(std::string_view{request.body()}.substr(0, kMostBytes), url);
        // Only ever shortens the list: 250 lines become 200, while 30 stay 30.
        lines.resize(std::min(lines.size(), kMostLines));
        for (const WebPageLine& line : lines)
            Show(line);
    }

    void Show(const WebPageLine& line) {
        using enum WebPageLine::Kind;
        const Object& prototype = *(line.kind == Link ? link_ : line.kind == Heading ? heading_ : paragraph_);
        Object& cell = CloneCell(prototype, page_->content().object());
        cell.GetComponentInChildren<Text>()->SetText(line.text);
        // The target is copied into the handler, since the line belongs to a list that is gone
        // once Load ends.
        if (auto* button = cell.GetComponent<Button>())
            button->clicked.Add(this, [this, target = line.target] { LoadUrl(target); });
    }

    Ref<ScrollView> page_;
    Ref<Text> address_;
    Ref<Object> spinner_;
    Ref<Object> failure_;
    Ref<Object> heading_;
    Ref<Object> paragraph_;
    Ref<Object> link_;

    /// The shown page is the last.
    std::vector<std::string> history_;
    RoutineHandle loading_;
};

REGISTER_COMPONENT(LocalWebView);

} // namespace
} // namespace corvane
