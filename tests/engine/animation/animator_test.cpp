#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/fadable.h"
#include "engine/physics/playground.h"
#include "support/warnings.h"

namespace corvane::playground {
namespace {

constexpr int kUpperBody = 1;
constexpr int kFire = 3;
constexpr int kHold = 4;
constexpr int kQuick = 5;

class AnimatorTest : public testing::Test {
protected:
    void Trigger(int action) {
        animator.SetInteger("Action", action);
        animator.SetTrigger("Trigger");
    }

    /// "Idle>Fire" during a transition.
    std::string upperBody() const {
        const std::string current{animator.currentState(kUpperBody).name};
        return animator.inTransition(kUpperBody) ? current + ">" + std::string{animator.nextState(kUpperBody).name}
                                                 : current;
    }

    float upperBodyTime() const { return animator.currentState(kUpperBody).normalizedTime; }

    Object& figure = Make(R"({"components": [{"type": "Animator", "controller": "Test/Figure"}],
        "children": [{"name": "Hips", "position": [7, 7, 7], "children": [{"name": "Arm"}]}]})");
    Animator& animator = *figure.GetComponent<Animator>();
    Object& hips = *figure.Find("Hips");
    Object& arm = *figure.Find("Hips/Arm");
};

TEST_F(AnimatorTest, BlendsPosesAndLengthsInTwoDimensionsUnderAMaskedLayer) {
    struct Case {
        float speed, height;
        Vec3 hips;
        float cyclesPerSecond;
    };
    const Case cases[] = {{1, 1, {4, 3, 0}, 1},       {1, 0, {2, 1, 0}, 0.5f},
                          {0.5f, 0, {1, 1, 0}, 0.5f}, {0.5f, 0.5f, {1.5f, 2, 0}, 0.6667f},
                          {9, -9, {2, 1, 0}, 0.5f},   {-9, 9, {0, 3, 0}, 1}};
    animator.SetFloat("Rate", 2);
    for (const Case& test : cases) {
        animator.SetFloat("Speed", test.speed);
        animator.SetFloat("Height", test.height);
        animator.Play("Move");
        RunFor(2);
        EXPECT_THAT(hips.localPosition(), IsNear(test.hips, 1e-4f)) << test.speed << " " << test.height;
        EXPECT_NEAR(animator.currentState().normalizedTime, 4 * test.cyclesPerSecond, 1e-3f);
        EXPECT_THAT(arm.localPosition(), IsNear(Vec3(1, 0, 0), 1e-4f));
    }
}

TEST_F(AnimatorTest, FadesIntoATriggeredStateAndLeavesItAtItsEnd) {
    World::Step(0.1f);
    Trigger(kFire);
    EXPECT_EQ(upperBody(), "Idle");
    World::Step(0.1f);
    EXPECT_EQ(upperBody(), "Idle>Fire");
    EXPECT_NEAR(animator.nextState(kUpperBody).normalizedTime, 0.1f, 1e-5f);
    EXPECT_NEAR(arm.localPosition().x, 6, 1e-4f);
    RunFor(0.4f);
    EXPECT_EQ(upperBody(), "Fire");
    EXPECT_NEAR(arm.localPosition().x, 15, 1e-3f);
    RunFor(0.6f);
    EXPECT_EQ(upperBody(), "Fire>Idle");
    RunFor(0.2f);
    EXPECT_EQ(upperBody(), "Idle");
}

TEST_F(AnimatorTest, ARestartedStateNeverReportsItsEarlierRunAndThePoseDoesNotJump) {
    World::Step(0.1f);
    Trigger(kFire);
    // In its fade in, in its middle, and in its fade out.
    for (const float wait : {0.1f, 0.6f, 1.1f}) {
        RunFor(wait, 100);
        const float before = arm.localPosition().x;
        Trigger(kFire);
        World::Step(0.001f);
        const bool isCurrent = animator.currentState(kUpperBody).name == "Fire";
        const AnimatorState fire = isCurrent ? animator.currentState(kUpperBody) : animator.nextState(kUpperBody);
        EXPECT_EQ(fire.name, "Fire");
        EXPECT_NEAR(fire.normalizedTime, 0.001f, 1e-5f) << wait;
        EXPECT_NEAR(arm.localPosition().x, before, 0.1f) << wait;
    }
}

TEST_F(AnimatorTest, EveryLayerSeesATriggerForOneStepOnly) {
    Trigger(0);
    World::Step(0.01f);
    animator.SetInteger("Action", kQuick);
    World::Step(0.01f);
    EXPECT_EQ(upperBody(), "Idle");

    animator.SetTrigger("Trigger");
    World::Step(0.01f);
    EXPECT_EQ(upperBody(), "Quick");
    EXPECT_TRUE(animator.IsInState("Flinch"));
}

TEST_F(AnimatorTest, AChainOfStatesIsSeenAndLastsAsLongAtAnyFrameRate) {
    for (const int framesPerSecond : {5, 30, 144}) {
        Trigger(kQuick);
        World::Step(1 / static_cast<float>(framesPerSecond));
        EXPECT_EQ(upperBody(), "Quick");
        RunFor(1 - 1 / static_cast<float>(framesPerSecond), framesPerSecond);
        EXPECT_EQ(upperBody(), "Bolt");
        EXPECT_NEAR(upperBodyTime(), 0.475f, 1e-4f);
    }
}

TEST_F(AnimatorTest, HoldsTheLastPoseAndRewritesWhatCodeTurned) {
    animator.SetInteger("Action", kHold);
    animator.SetSpeed(2);
    RunFor(0.25f);
    EXPECT_NEAR(arm.localEulerAngles().z, 20, 0.01f);
    arm.Rotate({30, 0, 0});
    RunFor(1);
    EXPECT_NEAR(upperBodyTime(), 2.5f, 1e-3f);
    EXPECT_THAT(arm.localEulerAngles(), IsNear(Vec3(0, 0, 50), 0.01f));

    animator.SetInteger("Action", -1);
    World::Step(0.01f);
    EXPECT_EQ(upperBody(), "Idle");
    EXPECT_THAT(arm.localEulerAngles(), IsNear(Vec3(0), 0.01f));
}

TEST_F(AnimatorTest, FollowsItsVariantAndFallsBackForMissingClips) {
    World::Step(0.1f);
    animator.SetInteger("Weapon", 2);
    World::Step(0.075f);
    EXPECT_NEAR(arm.localPosition().x, 1.5f, 1e-3f);
    RunFor(1);
    EXPECT_NEAR(arm.localPosition().x, 2, 1e-3f);
    Trigger(kFire);
    RunFor(0.5f);
    EXPECT_NEAR(arm.localPosition().x, 15, 1e-3f);
}

TEST_F(AnimatorTest, DisablingFreezesItAndHidingStartsItOver) {
    Trigger(kFire);
    RunFor(0.5f);
    animator.SetEnabled(false);
    arm.SetLocalPosition(Vec3{-1});
    RunFor(1);
    EXPECT_EQ(arm.localPosition(), Vec3{-1});
    animator.SetEnabled(true);
    RunFor(0.1f);
    EXPECT_NEAR(upperBodyTime(), 0.6f, 1e-3f);

    animator.SetTrigger("Trigger");
    figure.SetActive(false);
    RunFor(0.1f);
    figure.SetActive(true);
    RunFor(0.1f);
    EXPECT_EQ(upperBody(), "Idle");
    EXPECT_NEAR(upperBodyTime(), 0.1f, 1e-3f);
}

TEST_F(AnimatorTest, SwapsToAFaultyMachineAndRunsWhatIsSoundInIt) {
    RunFor(0.1f);
    animator.SetController("Test/Faulty");
    EXPECT_THAT(TakeWarnings(),
                testing::AllOf(testing::HasSubstr("clip \"nowhere\""), testing::HasSubstr("state \"Gone\""),
                               testing::HasSubstr("parameter \"Unknown\"")));
    Trigger(kFire);
    RunFor(0.1f);
    EXPECT_EQ(animator.controllerName(), "Faulty");
    EXPECT_EQ(animator.currentState().name, "Idle");
    EXPECT_EQ(upperBody(), "");
    EXPECT_EQ(hips.localPosition(), Vec3{7});
    EXPECT_EQ(arm.localPosition().x, 2);

    arm.Destroy();
    RunFor(0.1f);
}

TEST_F(AnimatorTest, ALeftPoseIsTheWrittenOneToTheBitWhateverWasReadAndOutlivesItsAnimator) {
    // A lamp's flag is written at once, and so, with it, is the whole pose of its figure: the measure for the figure
    // whose bones are read only now and then, and for one whose bones are read every step. Fades, interrupted fades,
    // a variant and a held turn pass.
    const std::string_view figureWithLamp = R"({"components": [{"type": "Animator",
        "controller": "Test/FigureWithLamp"}], "children": [{"name": "Hips", "position": [7, 7, 7],
        "children": [{"name": "Arm"}]}, {"name": "Lamp", "active": false}]})";
    Object& written = Make(figureWithLamp);
    Object& twin = Make(R"({"components": [{"type": "Animator", "controller": "Test/Figure"}],
        "children": [{"name": "Hips", "position": [7, 7, 7], "children": [{"name": "Arm"}]}]})");
    std::array<Animator*, 3> animators{&animator, twin.GetComponent<Animator>(), written.GetComponent<Animator>()};
    const Object& twinArm = *twin.Find("Hips/Arm");
    const Object& writtenArm = *written.Find("Hips/Arm");
    const auto each = [&](auto&& act) {
        for (Animator* one : animators)
            act(*one);
    };
    for (int step = 0; step < 120; ++step) {
        if (step % 9 == 2) {
            each([](Animator& one) {
                one.SetInteger("Action", kFire);
                one.SetTrigger("Trigger");
            });
        }
        if (step == 40)
            each([](Animator& one) { one.SetInteger("Weapon", 2); });
        if (step == 70)
            each([](Animator& one) { one.SetInteger("Action", kHold); });
        if (step == 95)
            each([](Animator& one) { one.SetInteger("Action", -1); });
        each([&](Animator& one) { one.SetFloat("Speed", static_cast<float>(step % 13) / 12); });
        World::Step(0.02f);
        ASSERT_EQ(twinArm.worldMatrix(), writtenArm.worldMatrix()) << "step " << step;
        if (step % 7 == 0) {
            ASSERT_EQ(arm.worldMatrix(), writtenArm.worldMatrix()) << "step " << step;
            ASSERT_EQ(hips.localPosition(), written.Find("Hips")->localPosition()) << "step " << step;
        }
    }
    EXPECT_TRUE(written.Find("Lamp")->active());

    // It still plays the step in which it is removed.
    animator.RemoveFromObject();
    World::Step(0.02f);
    EXPECT_EQ(figure.GetComponent<Animator>(), nullptr);
    EXPECT_EQ(arm.worldMatrix(), writtenArm.worldMatrix());
}

class Veil final : public Component, public Fadable {
public:
    float opacity() const override { return opacity_; }
    void SetOpacity(float opacity) override { opacity_ = opacity; }

private:
    float opacity_ = 1;
};

TEST(ClipPlayer, DrivesAWidgetForwardsAndBackwardsAndThenLetsGo) {
    Object& panel = Make(R"({"components": [{"type": "ClipPlayer", "clips": "Test/Poses", "play": "open"}],
                             "children": [{"name": "Hips", "children": [{"name": "Arm"}]}]})",
                         {5, 5, 0});
    const Veil& veil = panel.AddComponent<Veil>();
    const Object& icon = *panel.Find("Hips/Arm");
    auto& player = *panel.GetComponent<ClipPlayer>();

    RunFor(0.5f);
    EXPECT_THAT(panel.localPosition(), IsNear(Vec3(55, 5, 0), 1e-3f));
    EXPECT_THAT(icon.localScale(), IsNear(Vec3(2), 1e-3f));
    EXPECT_NEAR(veil.opacity(), 0.5f, 1e-3f);
    EXPECT_FALSE(icon.active());
    RunFor(1);
    EXPECT_TRUE(icon.active());
    EXPECT_FALSE(player.isPlaying());

    player.Play("open", -2);
    RunFor(0.4f);
    EXPECT_NEAR(panel.localPosition().x, 25, 1e-3f);
    RunFor(0.2f);
    panel.SetLocalPosition(Vec3{0});
    RunFor(0.2f);
    EXPECT_EQ(panel.localPosition(), Vec3{0});
}

} // namespace
} // namespace corvane::playground
