/*
 * Steps the tutorial's looping animations frame by frame and checks where they stand at the end of
 * a round and just after it. The scenes are small QML samples whose Speed is a number of frames,
 * so a larger value means a slower animation.
 */
#include "battle_scene/tutorial/tutorial_animations.h"
#include "engine/ui/image.h"
#include "support/ui_test.h"

#include <fmt/format.h>

namespace corvane {
namespace {

TEST(TargetPosition, ShowsTwoMetresLessThanItIsAndNeverLessThanNothing) {
    EXPECT_EQ(TargetPosition::MetresShown(0), 0);
    EXPECT_EQ(TargetPosition::MetresShown(1.5f), 0);
    // Two is taken off before the fraction is dropped: 0.99 shows 0, and 12.9 shows 10.
    EXPECT_EQ(TargetPosition::MetresShown(2.99f), 0);
    EXPECT_EQ(TargetPosition::MetresShown(12.9f), 10);
}

class TutorialAnimations : public UiTest {};

TEST_F(TutorialAnimations, ABarFillsInItsFramesAndStartsOver) {
    ShowQml(R"(
        Item {
            ProgressBar { objectName: "bar"; Code.component: "Tuto_Slider"; Code.fields: ({ Speed: 60 }); width: 400; height: 10 }
        })");
    Step(60);
    EXPECT_NEAR(Get<Image>("bar").fillAmount(), 1, 1e-4f);
    // The full bar lasts until the next frame, which goes back to 0 and not to a first partial
    // step.
    Step();
    EXPECT_FLOAT_EQ(Get<Image>("bar").fillAmount(), 0);
}

TEST_F(TutorialAnimations, ASlidingPictureCoversItsStartXInItsFramesAndStartsOverAtItsEnd) {
    struct Case {
        float end;
        bool isIncrease;
    };
    // Either way the picture starts left of its frame, and moves the other way when it does not increase.
    for (const Case c : {Case{0, true}, Case{-600, false}}) {
        // Doubled braces come out of fmt::format as single ones; only the two plain pairs take the
        // end and the direction. With a size of 100 and x at -350, the picture's centre starts at
        // -300.
        Object& sample = ShowQml(fmt::format(R"(
            Item {{
                Icon {{ objectName: "picture"; x: -300 - 50; icon: "user"; size: 100
                       Code.component: "Tuto_PosMove"; Code.fields: ({{ Speed: 10, value: {}, Increase: {} }}) }}
            }})",
                                             c.end, c.isIncrease));
        const Object& picture = *sample.FindDescendant("picture");
        // The way is as long as the start is far from zero, 300 in ten frames or 30 a frame.
        // Increasing ends at 0, decreasing at -600.
        Step(10);
        EXPECT_NEAR(picture.localPosition().x, c.end, 0.01f) << c.isIncrease;
        Step();
        EXPECT_FLOAT_EQ(picture.localPosition().x, -300) << c.isIncrease;
        Step();
        EXPECT_NEAR(picture.localPosition().x, c.isIncrease ? -270 : -330, 0.01f) << c.isIncrease;
        sample.SetActive(false);
    }
}

TEST_F(TutorialAnimations, TheAimingShowStopsAtAFullBarAndStartsOverAfterThreeSeconds) {
    ShowQml(R"(
        Item {
            objectName: "demo"; width: 800; height: 300
            Code.component: "Tuto_IngameInfo3"; Code.fields: ({ Speed: 10, value: 1000 })
            Icon { objectName: "img_enemy"; x: 400 - 50 - 300; y: 100; icon: "user"; size: 100 }
            Icon { objectName: "aim"; x: 350; y: 100; icon: "crosshair"; size: 100 }
            ProgressBar { objectName: "slider"; y: 280; width: 400; height: 10 }
        })");
    // The icon's centre is at 100 in a parent 800 wide, so it reads -300 from the middle.
    const float start = Named("img_enemy").localPosition().x;
    Step(12);
    EXPECT_FLOAT_EQ(Get<Image>("slider").fillAmount(), 1);
    EXPECT_NEAR(Named("img_enemy").localPosition().x, 0, 0.01f) << "ten steps of a tenth of its way";
    EXPECT_NE(Get<Image>("aim").color().g, Get<Image>("aim").color().r);
    EXPECT_GT(Get<Image>("aim").color().r, Get<Image>("aim").color().g) << "red on target";
    // This makes 182 frames. The bar was full after about ten, and three seconds are 180 more, so
    // the hold is nearly over. The 15 frames that follow reach a little way into the next round.
    Step(170);
    EXPECT_FLOAT_EQ(Get<Image>("slider").fillAmount(), 1) << "it holds for three seconds";
    Step(15);
    EXPECT_LT(Get<Image>("slider").fillAmount(), 1) << "and starts over";
    EXPECT_LT(Named("img_enemy").localPosition().x, -50);
    EXPECT_GT(Get<Image>("aim").color().g, Get<Image>("aim").color().r);
    EXPECT_NEAR(start, -300, 0.01f);
}

} // namespace
} // namespace corvane
