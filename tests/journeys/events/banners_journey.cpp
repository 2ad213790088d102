/*
 * Watches the lobby's banner strip move by itself and by a jump, then checks which banner reacts
 * to a press and what the banners say. Positions are read from the strip itself, while presses go
 * through the mask that shows one banner at a time.
 */
#include "engine/core/settings.h"
#include "engine/platform/application.h"
#include "events/banners/lobby_event_list.h"
#include "support/lobby_journey.h"

namespace corvane {
namespace {

class Banners : public LobbyJourney {
protected:
    static Lobby_EventList& carousel() { return Shown<Lobby_EventList>("eventList"); }
};

TEST_F(Banners, TheStripAdvancesEveryThreeSecondsAndAJumpStepsThroughAtTripleSpeed) {
    EnterLobby();
    Lobby_EventList& strip = carousel();
    EXPECT_EQ(strip.shownBanner(), 0);
    Run(2.5f);
    EXPECT_EQ(strip.shownBanner(), 0);
    // Four seconds in, the slide begun at three is complete: banner 1 stands at 0 and banner 0 one
    // width, 520, to the left.
    Run(1.5f);
    EXPECT_EQ(strip.shownBanner(), 1);
    EXPECT_FLOAT_EQ(strip.bannerX(1), 0);
    EXPECT_FLOAT_EQ(strip.bannerX(0), -520);
    Shot("banners");

    // Half way through the next slide, a jump back to the first banner takes over from where the strip stands.
    Run(3.1f);
    strip.GoEventImage(0);
    Run(0.05f);
    std::vector<int> seen;
    // Notes a banner only when it changes and stops at banner 0; the limit of 60 frames keeps a
    // stuck strip from looping forever.
    for (int frame = 0; frame < 60 && (seen.empty() || seen.back() != 0); ++frame) {
        Step();
        if (seen.empty() || seen.back() != strip.shownBanner())
            seen.push_back(strip.shownBanner());
    }
    EXPECT_EQ(seen.back(), 0);
    EXPECT_FLOAT_EQ(strip.bannerX(0), 0);
    for (int banner : {1, 2})
        EXPECT_GE(std::abs(strip.bannerX(banner)), 519.f) << banner;
}

TEST_F(Banners, OnlyTheSurveyBannerOpensTheForm) {
    EnterLobby();
    // Only the banner that a press acts on ends its call to action with an arrow.
    std::vector<bool> marked;
    for (const Lobby_EventImage* banner : Shown("mask_ImagePosition").GetComponentsInChildren<Lobby_EventImage>())
        marked.push_back(banner->actionMark->active());
    EXPECT_EQ(marked, (std::vector<bool>{false, false, true}));
    std::vector<std::string> opened;
    const auto listening = Application::onUrlOpened().Add([&opened](const std::string& url) { opened.push_back(url); });
    // Pressed on the first banner, which must open nothing: the list at the end holds exactly one
    // address, from the press on banner 2.
    Tap("mask_ImagePosition");
    carousel().GoEventImage(2);
    Run(2);
    EXPECT_EQ(carousel().shownBanner(), 2);
    Tap("mask_ImagePosition");
    Application::onUrlOpened().Remove(listening);
    EXPECT_EQ(opened, std::vector<std::string>{Settings::String("event_form_url")});
}

TEST_F(Banners, EachBannerSaysInWordsWhatItIsAndWhatToDo) {
    EnterLobby();
    // Two texts for each of the three banners, including those outside the mask at the moment.
    EXPECT_THAT(TextsIn("mask_ImagePosition"),
                testing::ElementsAre("A new battle pass season", "Claim rank rewards in Menu › Battle pass",
                                     "Today's sale", "See the offers under Sale at the top", "Tell us what you think",
                                     "Tap to open the survey"));
}

} // namespace
} // namespace corvane
