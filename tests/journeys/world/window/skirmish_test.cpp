/*
 * Runs the skirmish on a real display and proves that a thing is drawn by removing it and counting
 * the pixels that change. Nothing removed comes back, so the order matters: the soldier's rifle
 * has to go before his body.
 */
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "journeys/world/window/skirmish.h"
#include "support/screenshot.h"
#include "support/ui_test.h"

namespace corvane {
namespace {

// The first index that crouches, as 3 % 4 == 3; the fixture makes just enough soldiers to include
// him.
constexpr int kCrouchingSoldier = 3;

class SunlitMap : public UiTest {
protected:
    // The display is opened by the base class before `skirmish` is built, and the 30 frames run
    // after both.
    SunlitMap() : UiTest(Application::Display::Real) { Run(30); }

    void Run(int frames) {
        while (frames-- > 0)
            skirmish.Step();
    }

    /// How many pixels change with `change`.
    template <class Change>
    static int PixelsChangedBy(Change&& change) {
        // The skirmish is not stepped between the two pictures, so movement does not count as a
        // change.
        const Screenshot before = TakeScreenshot();
        change();
        const Screenshot after = TakeScreenshot();
        int count = 0;
        for (std::size_t at = 0; at < before.pixels.size(); ++at)
            count += before.pixels[at] != after.pixels[at];
        return count;
    }

    float HeadHeight(int soldier) const { return skirmish.soldier(soldier).FindDescendant("Bip01 Head")->position().y; }

    Skirmish skirmish{kCrouchingSoldier + 1};
};

TEST_F(SunlitMap, ShowsArmedSoldiersWhoRunCrouchAndCastShadowsAndTheRifleInHand) {
    Object& runner = skirmish.soldier(0);
    const Vec3 start = runner.position();
    // 20 frames at 4.5 units a second are 1.5 units along the ring.
    Run(20);
    EXPECT_GT(glm::distance(runner.position(), start), 1);
    EXPECT_NEAR(HeadHeight(0), 1.6f, 0.2f);
    EXPECT_NEAR(HeadHeight(kCrouchingSoldier), 1.05f, 0.2f);

    Object& camera = skirmish.camera().object();
    // No step may follow, as it would turn the camera away again.
    camera.SetPosition(runner.position() + Vec3{0, 2.5f, -4});
    camera.LookAt(runner.position() + kUp);
    EXPECT_GT(PixelsChangedBy([&] { camera.child(0)->SetActive(false); }), 20'000) << "the first-person rifle";
    EXPECT_GT(PixelsChangedBy([&] { skirmish.sun().shadows.kind = Shadows::None; }), 5'000) << "shadows";
    EXPECT_GT(PixelsChangedBy([&] { runner.FindDescendant("M4A1(Clone)")->SetActive(false); }), 300) << "his rifle";
    EXPECT_GT(PixelsChangedBy([&] { runner.SetActive(false); }), 10'000) << "his body";
}

} // namespace
} // namespace corvane
