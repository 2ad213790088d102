/*
 * Sends mouse, touch and key input into small QML screens and checks which widget hears it, in
 * what order, and what the polled input state says meanwhile. A test shows its screen first,
 * because the helpers that attach handlers look widgets up by name, and then clicks or moves
 * fingers. The handlers write to the fixture's click count and event list, which the expectations
 * read. Positions are in a space 1080 units high with y pointing up, whatever the size of the
 * window.
 */
#include "support/ui_test.h"

#include "engine/core/settings.h"
#include "engine/core/world.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

class Pointers : public UiTest {
protected:
    void Record(std::string_view name) {
        PointerEvents& events = PointerEvents::Of(Named(name));
        events.down.Add([this](const Pointer&) { heard.push_back("down"); });
        events.up.Add([this](const Pointer&) { heard.push_back("up"); });
        events.clicked.Add([this](const Pointer&) { heard.push_back("click"); });
    }
    void CountClicks(std::string_view name) {
        Get<Button>(name).clicked.Add([this] { ++clicks; });
    }
    bool IsPressed(std::string_view name) const { return Get<Rect>(name).property("pressed").AsBool(); }

    std::vector<std::string> heard;
    int clicks = 0;
};

constexpr std::string_view kOneButton = R"(Overlay { Button { objectName: "ok"; x: 40; y: 40 } })";

TEST_F(Pointers, APopupBlocksTheButtonUnderItUntilItIsHiddenOrBehind) {
    Object& screen = ShowQml(kOneButton);
    Object& popup = ShowQml("Dialog {}");
    CountClicks("ok");
    Click("ok");
    EXPECT_EQ(clicks, 0);
    popup.SetActive(false);
    Click("ok");
    EXPECT_EQ(clicks, 1);
    popup.SetActive(true);
    screen.SetAsLastSibling();
    Click("ok");
    EXPECT_EQ(clicks, 2);
}

TEST_F(Pointers, TheCanvasOfHigherOrderIsInFrontWhateverTheTreeSays) {
    ShowQml(kOneButton);
    Object& other = Object::Create("Other");
    auto& layer = other.AddComponent<Canvas>();
    ShowQml("Dialog {}").SetParent(&other);
    CountClicks("ok");
    // The order outranks the sibling position. At -1 the dialog is behind although its holder came
    // after the screen; at 1 it is in front although its holder is by then the first sibling, so
    // the count stays at 1.
    layer.SetOrder(-1);
    Click("ok");
    layer.SetOrder(1);
    other.SetAsFirstSibling();
    Click("ok");
    EXPECT_EQ(clicks, 1);
    other.SetActive(false);
    Click("ok");
    EXPECT_EQ(clicks, 2);
}

TEST_F(Pointers, AButtonThatIsOffStillCoversWhatLiesUnderIt) {
    ShowQml(R"(Overlay { Button { objectName: "under" } Button { objectName: "over" } })");
    CountClicks("under");
    CountClicks("over");
    Get<Button>("over").SetInteractable(false);
    Click("over");
    Get<Button>("over").SetInteractable(true);
    Get<Button>("over").SetEnabled(false);
    Click("over");
    EXPECT_EQ(clicks, 0);
}

TEST_F(Pointers, AHandlerMayDestroyItsOwnScreen) {
    const Ref<Object> screen = ShowQml(R"(Dialog { title: "Leave?"; buttons: PrimaryButton { objectName: "ok" } })");
    Get<Button>("ok").clicked.Add([&] { screen->Destroy(); });
    // Taken before the click, because afterwards there is no button left to measure.
    const Vec2 place = CenterOf("ok");
    Click(place);
    EXPECT_FALSE(screen);
    EXPECT_FALSE(IsPointerOverWidget(place));
}

TEST_F(Pointers, TwoFingersHoldTwoButtonsWhileAThirdDrags) {
    ShowQml(
        R"(Overlay { Row { Button { objectName: "fire" } Button { objectName: "jump" } Slider { objectName: "aim" } } })");
    Finger(7, Began, CenterOf("fire"));
    Finger(8, Began, CenterOf("jump"));
    Finger(9, Began, CenterOf("aim"));
    // A finger stays with the widget it pressed: 300 below the slider the value still follows the
    // sideways move, and 95 to the right of the middle makes 0.75.
    Finger(9, Moved, CenterOf("aim") + Vec2{95, -300});
    EXPECT_TRUE(IsPressed("fire") && IsPressed("jump"));
    EXPECT_FLOAT_EQ(Get<Slider>("aim").value(), 0.75f);
    EXPECT_EQ(Input::touches().size(), 3u);
    Finger(7, Ended, CenterOf("fire"));
    EXPECT_FALSE(IsPressed("fire"));
    EXPECT_TRUE(IsPressed("jump"));
}

TEST_F(Pointers, EveryPressComesUpButOnlyOneThatEndsOnTheWidgetClicks) {
    ShowQml(kOneButton);
    Record("ok");
    const Vec2 place = CenterOf("ok");
    const std::function<void()> endings[] = {
        [&] {
            Finger(1, Ended, place + Vec2{600, 0});
        },
        [&] { Finger(1, Cancelled, place); },
        [&] {
            // The button is hidden in mid-press and shown again before the release, which lands on
            // it: that still makes one up and no click.
            Named("ok").SetActive(false);
            Step();
            Named("ok").SetActive(true);
            Finger(1, Ended, place);
        },
    };
    for (const auto& end : endings) {
        Finger(1, Began, place);
        end();
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("down", "up"));
    }
    Click(place);
    EXPECT_THAT(heard, ElementsAre("down", "up", "click"));
}

TEST_F(Pointers, HitsFollowTheWindowSizeTheObjectsPlacementAndItsShape) {
    ShowQml(kOneButton);
    CountClicks("ok");
    Window::Resize(800, 600);
    Named("ok").SetLocalPosition({100, 200, 0});
    Named("ok").SetLocalScale(Vec3{2});
    // The 800 by 600 window is 1440 by 1080 units, so its centre is (720, 540) and that of the
    // moved button (820, 740). At scale 2 the button's half width of 130 becomes 260: 250 to the
    // side hits, 270 misses.
    Click(Vec2{820 + 250, 740});
    Click(Vec2{820 + 270, 740});
    EXPECT_EQ(clicks, 1);
    PointerEvents::Of(Named("ok")).hitShape = [](Vec2 point) { return point.y > 0; };
    // The shape gets a point measured from the button's centre with y up: 730 is below 740 and
    // misses, 750 is above it and hits.
    Click(Vec2{820, 730});
    EXPECT_EQ(clicks, 1);
    Click(Vec2{820, 750});
    EXPECT_EQ(clicks, 2);
}

TEST_F(Pointers, ALockedCursorLooksAndFiresButReachesNoWidget) {
    ShowQml(kOneButton);
    CountClicks("ok");
    Input::SetCursorLocked(true);
    Click("ok");
    EXPECT_EQ(clicks, 0);

    Vec2 axes{0};
    bool fires = false;
    World::On(Phase::Present).Add(&canvas, [&] {
        axes = Input::mouseAxes();
        fires = Input::WentDown(Key::MouseLeft);
    });
    Window::SendMouseMovement({5000, -20});
    Window::SendKey(Key::MouseLeft, true);
    Step();
    // Movement is divided by 40 and not limited: 5000 becomes 125 and -20 becomes -0.5.
    EXPECT_EQ(axes, Vec2(125, -0.5f));
    EXPECT_TRUE(fires);
}

TEST_F(Pointers, OnAPhoneTheMouseIsAFinger) {
    Settings::OverrideOrExit(std::array{std::string{"platform=android"}});
    ShowQml(kOneButton);
    Window::SendMouseMove(CenterOf("ok"));
    Window::SendKey(Key::MouseLeft, true);
    Step();
    ASSERT_EQ(Input::touches().size(), 1u);
    // The button measures 260 by 88, so its centre is at 40 + 130 = 170 across and 1080 - 40 - 44
    // = 996 up.
    EXPECT_EQ(Input::touches()[0].position, Vec2(170, 996));
    EXPECT_TRUE(IsPressed("ok"));
    EXPECT_FALSE(Input::IsHeld(Key::MouseLeft));
}

TEST_F(Pointers, EveryKeyArrivesAsItself) {
    for (int code = 1; code < kKeyCount; ++code) {
        Window::SendKey(Key{code}, true);
        Step();
        EXPECT_TRUE(Input::IsHeld(Key{code})) << code;
    }
}

} // namespace
} // namespace corvane
