/*
 * Tests the web pages shown inside the lobby and the advertisement that earns a reward. Web pages
 * are opened through the shared WebViewManager, whose close callback bumps a counter, and a test
 * waits for a heading before it touches a page it has loaded. The choice not to see a page again
 * today is kept in Preferences, outside the screen itself. The advertisement test sets the static
 * AdService::outcome before a tap, because it decides how that tap ends.
 */
#include "engine/core/clock.h"
#include "engine/core/template.h"
#include "engine/platform/preferences.h"
#include "engine/platform/rewarded_ad.h"
#include "engine/ui/widgets.h"
#include "foundation/screens/ui_manager.h"
#include "network/web_view/web_view_controller.h"
#include "network/web_view/web_view_manager.h"
#include "support/lobby_journey.h"

namespace corvane {
namespace {

using namespace std::chrono;

class WebPages : public LobbyJourney {
protected:
    // The tests write these keys, so both are deleted first; a tick left from earlier could
    // otherwise change what CheckOpen() returns.
    WebPages() {
        Preferences::Delete("WebItemOpenCheck");
        Preferences::Delete("WebItemOpenDate");
    }

    static WebViewManager& web() { return *WebViewManager::Instance(); }

    void Open(const std::string& url) {
        web().OpenWebView(url, WebViewManager::UsualMargins(), [this] { ++closeActions; });
    }
    void OpenPage(const std::string& path) { Open(standIn.server().web().url(path)); }
    void WaitForHeading(std::string_view text) {
        RunUntil([&] { return std::ranges::count(TextsIn("WebView"), text) > 0; });
    }

    int closeActions = 0;
};

TEST_F(WebPages, TheBackKeyWalksTheHistoryAndThenCloses) {
    Set("platform", "android");
    Set("social_url", standIn.server().web().url("/social.html"));
    EnterLobby();
    // Closes whatever entering the lobby may have put on top, so that the next page is the one
    // opened by the button.
    UIManager::CloseUI(eUItype::Popup_Event);
    web().CloseWebView();
    Tap("FaceBookpopupButton");
    WaitForHeading("The Corvane community");

    OpenPage("/event.html");
    WaitForHeading("Operation Daybreak");
    Shot("web-view");
    // Opening the event page over the community page must leave one WebView, not a stack of two.
    EXPECT_EQ(UIManager::FindUI<WebViewController>()->object().GetComponentsInChildren<WebView>().size(), 1);
    const Vec2 size = Shown<Rect>("WebView").size() / Shown<Rect>("WebViewController").size();
    EXPECT_NEAR(size.x, 0.90, 0.002);
    EXPECT_NEAR(size.y, 0.89, 0.002);

    TapText("See the rewards");
    WaitForHeading("Rewards");
    Press(Key::Escape);
    WaitForHeading("Operation Daybreak");
    // A step back in the history is not a close, so the callback runs only after the second
    // Escape.
    EXPECT_EQ(closeActions, 0);
    Press(Key::Escape);
    // TextUI is checked as well because an Escape that also reached the lobby would raise its
    // message box.
    EXPECT_FALSE(IsOpen("WebViewController") || IsOpen("TextUI"));
    EXPECT_EQ(closeActions, 1);
    EXPECT_EQ(Preferences::GetInt("WebItemOpenCheck"), 1);
}

TEST_F(WebPages, NotAgainTodayHoldsUntilTheDateChanges) {
    EnterLobby();
    Time::InjectDate(sys_days{2031y / 12 / 31} + 23h);
    EXPECT_TRUE(WebViewController::CheckOpen());
    OpenPage("/event.html");
    Tap("checkButton");
    Tap("WebViewController/closeButton");
    EXPECT_EQ(Preferences::GetInt("WebItemOpenCheck", -1), 0);
    // The date is stored as one number: 2031 * 10000 + 12 * 100 + 31 = 20311231.
    EXPECT_EQ(Preferences::GetInt("WebItemOpenDate"), 20311231);
    EXPECT_FALSE(WebViewController::CheckOpen());

    for (const auto& [date, isTicked] : {std::pair{2031y / 12 / 31, true}, {2032y / 1 / 1, false}}) {
        Time::InjectDate(sys_days{date});
        // Destroys the screen instead of closing it, so the tick must come back from Preferences.
        // The same day keeps it, and midnight of the next day, here also a new year, clears it.
        UIManager::DestroyUI(eUItype::WebViewController);
        Step();
        OpenPage("/event.html");
        EXPECT_EQ(IsShown("On"), isTicked);
    }
}

TEST_F(WebPages, OnlyWebAddressesAreLoaded) {
    EnterLobby();
    web().BackWebVies();
    web().CloseWebView();
    EXPECT_FALSE(web().checkCanGoBack());
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", ""})
        Open(address);
    EXPECT_FALSE(IsOpen("WebViewController"));
    // A refused address still runs its close callback once, so whoever waits for the page to end
    // is not left waiting.
    EXPECT_EQ(closeActions, 3);

    standIn.server().web().Publish("/trap.html",
                                   "<h1>Trap</h1><a href='file:///etc/passwd'>File</a> <a href=gone>Gone</a>");
    OpenPage("/trap.html");
    WaitForHeading("Trap");
    TapText("File");
    EXPECT_FALSE(web().checkCanGoBack());
    // The relative link leads to a page the test never published, so the view has to show its
    // failure panel.
    TapText("Gone");
    RunUntil([] { return IsShown("failure"); });
}

using Advertisement = LobbyJourney;

TEST_F(Advertisement, OnlyWatchingToTheEndIsRewardedAndTheNextIsAlwaysLoaded) {
    using enum AdService::Outcome;
    robin().cash = 0;
    EnterLobby();
    Instantiate("Test/Advertisement", UIManager::instance().DynamicCanvas);
    Step(2);
    for (const auto outcome : {Watched, ClosedEarly, FailsToShow}) {
        AdService::outcome = outcome;
        Tap("viewButton");
        Step(3);
        // The bodies gathered over the whole test must stay at one empty packet. Watched comes
        // first and sends it; the two later outcomes may add none, which also leaves the cash at
        // 5.
        EXPECT_EQ(standIn.tcp.Bodies(30031), std::vector<Bytes>{Bytes{}});
        EXPECT_FALSE(IsShown("adBG"));
        EXPECT_EQ(TextOf("state"), "Ad Loaded");
    }
    EXPECT_EQ(TextOf("uiCash"), "5");

    // The advertisement loaded in the last round is still ready, so this tap uses it and the
    // failure hits the load that follows. Only the second tap finds nothing to show.
    AdService::outcome = FailsToLoad;
    Tap("viewButton");
    Step(3);
    EXPECT_EQ(TextOf("state"), "Ad Failed To Load");
    Tap("viewButton");
    EXPECT_EQ(TextOf("state"), "Ad is Not Loaded");
    EXPECT_FALSE(IsShown("adBG"));
}

} // namespace
} // namespace corvane
