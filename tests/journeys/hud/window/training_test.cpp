/*
 * Plays a training battle with real key and mouse events, which xdotool sends to the window.
 * Nothing here steps a simulated clock: each input is followed by PlayUntil, which runs frames
 * until its effect shows or the time is up.
 */
#include "engine/ui/rect.h"
#include "journeys/weapons/weapon_journey.h"
#include "support/screenshot.h"

#include <fmt/format.h>

#include <chrono>

namespace corvane {
namespace {

/// A training battle in a real window and in real time, worked through the display server.
class RealTraining : public WeaponJourney {
protected:
    // A failed assertion leaves only this helper, and the test itself goes on.
    static void Do(const std::string& commands) { ASSERT_EQ(std::system(("xdotool " + commands).c_str()), 0); }

    // Gives up after 30 seconds. The condition is asked once more at the end, so running out of
    // time returns false.
    static bool PlayUntil(const std::function<bool()>& isDone) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds{30};
        Window::Run([&] { return isDone() || std::chrono::steady_clock::now() > limit; });
        return isDone();
    }

    // Scales interface units to window pixels and flips y, which grows downwards for xdotool. In a
    // 1920 by 1080 interface shown at 1280 by 720, a centre of (960, 270) becomes (640, 180) and
    // is clicked at (640, 540). The position is absolute, so the window has to lie at the screen's
    // origin.
    static void Click(std::string_view name) {
        const Vec2 at = Shown<Rect>(name).screenArea().center() / Window::size() * Window::pixelSize();
        Do(fmt::format("mousemove {:.0f} {:.0f} click 1", at.x, Window::pixelSize().y - at.y));
    }
};

TEST_F(RealTraining, KeysAndMouseWalkTurnShootAndLeave) {
    StartTraining();
    AwaitReady();
    Do("mousemove 600 400");
    Window::RunFrame();

    const Vec3 start = me().object().position();
    Do("keydown w");
    ASSERT_TRUE(PlayUntil([&] { return glm::distance(me().object().position(), start) > 1; }));
    const float yaw = me().object().eulerAngles().y;
    Do("keyup w mousemove_relative 300 0");
    ASSERT_TRUE(PlayUntil([&] { return DeltaAngle(yaw, me().object().eulerAngles().y) > 20; }));

    Do("mousedown 1");
    ASSERT_TRUE(PlayUntil([] { return !TextOf("rounds0").starts_with("30 / "); }));
    Do("mouseup 1 key Tab");
    ASSERT_TRUE(PlayUntil([] { return IsShown("scoreUI"); }));
    const Vec2 bar = Shown<Rect>("hpColor").screenArea().center() / Window::size() * Window::pixelSize();
    // The mask drops the low four bits of each channel, so small differences in shade pass:
    // 0x8BC947 also becomes 0x80C040.
    EXPECT_EQ(TakeScreenshot().At(static_cast<int>(bar.x), static_cast<int>(Window::pixelSize().y - bar.y)) & 0xF0F0F0,
              0x80C040u);

    Do("key Escape");
    ASSERT_TRUE(PlayUntil([] { return IsShown("exitPopup"); }));
    standIn.tcp.ClearLog();
    Click("confirmExitButton");
    ASSERT_TRUE(PlayUntil([] { return !IsOpen("InGameUI"); }));
    WaitForLobby();
    EXPECT_EQ(std::pair(standIn.tcp.Count(326), standIn.tcp.Count(336)), std::pair(1uL, 0uL));
}

} // namespace
} // namespace corvane
