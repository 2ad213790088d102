/*
 * Poses both soldier templates through their animator and checks what physics sees of them. Shots
 * are rays against the bones' colliders, weapon actions are followed on the upper body's layer,
 * and a fall hands the bones from the animator to the simulation and back. Changed parameters show
 * in the pose after the world has been stepped, so the tests run some frames before they measure.
 */
#include "engine/animation/animator.h"
#include "engine/core/template.h"
#include "engine/physics/playground.h"

namespace corvane::playground {
namespace {

constexpr int kUpperBody = 1;

/// The real soldiers, standing on a plain floor.
class Figure : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        Floor();
        figure = Instantiate("Character/" + GetParam());
        ASSERT_TRUE(figure);
        // Shots look at the Default layer alone, so the root on this layer is not what they meet.
        figure->SetLayer(Layers::Number("CharacterController"));
        animator = figure->GetComponentInChildren<Animator>();
        animator->SetController("Animation/Soldier");
        animator->SetInteger("WeaponType", 1);
        bones = figure->GetComponentsInChildren<RigidBody>();
        ASSERT_EQ(bones.size(), 11);
    }

    /// The name of what a shot meets.
    static std::string Shoot(Vec3 from, Vec3 direction) {
        // A miss gives an empty name, which the tests compare like any other result.
        const std::optional<RaycastHit> hit = Physics::Raycast({from, direction}, 1000, Layers::Mask({"Default"}));
        return hit ? hit->collider->object().name() : "";
    }

    Vec3 head() const { return figure->FindDescendant("Bip01 Head")->GetComponent<Collider>()->shape().center; }

    // Alive, the animator poses the bones, which are kinematic triggers. Dead, the animator is off
    // and the bones are simulated bodies with solid colliders. The three settings belong together:
    // an animator left on would go on posing bones that should fall.
    void SetAlive(bool isAlive) {
        animator->SetEnabled(isAlive);
        for (RigidBody* bone : bones) {
            bone->SetKinematic(isAlive);
            bone->GetComponent<Collider>()->SetTrigger(isAlive);
        }
    }

    Ref<Object> figure;
    Ref<Animator> animator;
    std::vector<RigidBody*> bones;
};

INSTANTIATE_TEST_SUITE_P(Both, Figure, testing::Values("Man", "Woman"), [](const auto& test) { return test.param; });

TEST_P(Figure, AShotFindsTheHeadOfACrouchedTurnedSoldier) {
    figure->SetPosition({10, 0, 20});
    RunFor(0.2f);
    const Vec3 standing = head();
    EXPECT_EQ(Shoot(standing - kForward * 50.0f, kForward), "Bip01 Head");

    animator->SetFloat("Height", 0);
    figure->SetEulerAngles({0, 90, 0});
    RunFor(0.2f);
    EXPECT_NEAR(standing.y - head().y, 0.6f, 0.15f);
    // The ray that met the standing head now has to pass over the soldier, which shows that the
    // hit box went down with the pose.
    EXPECT_EQ(Shoot(standing - kForward * 50.0f, kForward), "");
    EXPECT_EQ(Shoot(head() - kForward * 50.0f, kForward), "Bip01 Head");
    // A yaw of 90 degrees turns forwards from +z to +x, and the figure stands at x = 10, so a head
    // leaning forwards lies beyond 10.
    EXPECT_GT(head().x, 10) << "a crouch leans forwards, which is now +x";
}

TEST_P(Figure, EveryWeaponPosePlaysEveryActionToItsEnd) {
    const std::pair<int, std::string_view> actions[] = {
        {4, "Equip"}, {3, "Fire"}, {6, "Fire2"}, {2, "Reload"}, {5, "Unequip"}};
    for (int weaponType = 1; weaponType <= 18; ++weaponType) {
        for (const auto& [action, state] : actions) {
            animator->SetInteger("WeaponType", weaponType);
            // Both numbers are set before the trigger, so that the transition it starts already
            // finds them.
            animator->SetInteger("AnimationType", action);
            animator->SetTrigger("Trigger");
            const auto hasEnded = [&] {
                // The name has to match as well as the time: the state of the action before may
                // still be current, with its time already at 1.
                const AnimatorState current = animator->currentState(kUpperBody);
                return current.name == state && current.normalizedTime >= 1;
            };
            // 150 frames of 1/30 second give an action up to five seconds; the loop stops early
            // once it has ended.
            for (int frame = 0; frame < 150 && !hasEnded(); ++frame)
                World::Step(1 / 30.0f);
            EXPECT_TRUE(hasEnded()) << state << " of type " << weaponType;
        }
    }
}

TEST_P(Figure, FallsAsARagdollComesToRestAndStandsUpAgain) {
    const std::pair<float, float> heightsAndSpeeds[] = {{1, 0}, {0, 0}, {1, 1}, {1, -1}, {0, 0.4f}};
    for (const auto& [height, speed] : heightsAndSpeeds) {
        SCOPED_TRACE(testing::Message() << "height " << height << ", speed " << speed);
        animator->SetFloat("Height", height);
        animator->SetFloat("MoveSpeed", speed);
        animator->SetFloat("MultiMove", 1);
        RunFor(0.3f);
        animator->SetFloat("MultiMove", 0);
        // The living head and calf are measured before the bones are let go, as the yardstick for
        // the fall and for standing up.
        const Vec3 alive = head();
        const Vec3 knee = figure->FindDescendant("Bip01 L Calf")->localPosition();

        SetAlive(false);
        // Six seconds of falling. The speed is checked in each frame, because bones that fly apart
        // and calm down again would pass a check at the end.
        for (int frame = 0; frame < 300; ++frame) {
            World::Step(1 / 50.0f);
            for (const RigidBody* bone : bones)
                ASSERT_LT(glm::length(bone->velocity()), 8) << bone->object().name() << " in frame " << frame;
        }
        EXPECT_LT(head().y, 0.7f);
        // The calf's place relative to its parent may shift by 0.1 at the most, so the joint has
        // held.
        EXPECT_THAT(figure->FindDescendant("Bip01 L Calf")->localPosition(), IsNear(knee, 0.1f));
        for (const RigidBody* bone : bones) {
            EXPECT_TRUE(bone->isSleeping()) << bone->object().name();
            EXPECT_THAT(bone->object().position(), IsNear(figure->position(), 2.0f));
            EXPECT_GT(bone->GetComponent<Collider>()->shape().center.y, 0);
        }

        // The root moves while the bones are still loose. Once alive again, the head must be 10
        // further right than before the fall, so the animator has to take the bones back from
        // wherever they lay. The next round starts from this new place.
        figure->SetPosition(figure->position() + kRight * 10.0f);
        World::Step(1 / 50.0f);
        SetAlive(true);
        World::Step(1 / 50.0f);
        EXPECT_THAT(head(), IsNear(alive + kRight * 10.0f, 0.02f));
    }
}

} // namespace
} // namespace corvane::playground
