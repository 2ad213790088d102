/*
 * Checks the pure arithmetic behind the button layout screen: turning a pointer into a position,
 * and sliders into scale and opacity.
 */
#include "battle_scene/controls/button_setting_ui.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(ButtonSettingDrag, PutsTheButtonUnderThePointerAsSeenFromItsFrame) {
    struct Case {
        Vec2 pointer;
        Vec2 screen;
        bool isAnchor;
        Vec3 expected;
    };
    // Positions count from the screen's middle in units of a 1080-high screen. An anchored button
    // also shifts by half the difference from a 1920 width: on 1440, 1300 - 720 + 240 = 820; on
    // 2520, 1300 - 1260 - 300 = -260. On 1921 by 1081 the middle is 960, and one pixel becomes
    // 1080 / 1081.
    const Case cases[] = {
        {{960, 540}, {1920, 1080}, false, {0, 0, 0}},
        {{1300, 700}, {1920, 1080}, true, {340, 160, 0}},
        {{100, 1000}, {1440, 1080}, false, {-620, 460, 0}},
        // On 4:3 the right thumb's frame still ends at the right edge.
        {{1300, 700}, {1440, 1080}, true, {820, 160, 0}},
        {{1300, 700}, {2520, 1080}, true, {-260, 160, 0}},
        // An odd width is halved to whole pixels.
        {{961, 541}, {1921, 1081}, false, {0.99907f, 0.99907f, 0}},
    };
    for (const Case& c : cases) {
        const Vec3 position = ButtonSettingDrag::PositionUnder(c.pointer, c.screen, c.isAnchor);
        EXPECT_NEAR(position.x, c.expected.x, 1e-3f) << c.pointer.x << " on " << c.screen.x;
        EXPECT_NEAR(position.y, c.expected.y, 1e-3f) << c.pointer.y << " on " << c.screen.y;
    }
}

TEST(ButtonSettingUI, SlidersStandForScalesFrom035To165AndOpacitiesFrom02To1) {
    EXPECT_FLOAT_EQ(ButtonSettingUI::ScaleOf(0), 0.35f);
    // The slider's middle has to be the unchanged size: 0.35 + 0.5 * 1.3 = 1.
    EXPECT_FLOAT_EQ(ButtonSettingUI::ScaleOf(0.5f), 1);
    EXPECT_FLOAT_EQ(ButtonSettingUI::ScaleOf(1), 1.65f);
    EXPECT_FLOAT_EQ(ButtonSettingUI::OpacityOf(0), 0.2f);
    EXPECT_FLOAT_EQ(ButtonSettingUI::OpacityOf(1), 1);
}

} // namespace
} // namespace corvane
