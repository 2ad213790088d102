#include "engine/core/layers.h"
#include "engine/core/scenes.h"
#include "engine/core/template.h"
#include "support/frames.h"
#include "support/warnings.h"

#include <gmock/gmock.h>

#include <array>
#include <functional>

namespace corvane {
namespace {

using testing::AllOf;
using testing::HasSubstr;

MATCHER_P3(IsNear, x, y, z, "") {
    *result_listener << "it is " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, Vec3(x, y, z)) < 1e-3f;
}

class GateKeeper final : public Component {
public:
    using Component::Bind;

    Ref<Object> hinge;
    Ref<Object> fenceAtCreation;

private:
    void Created() override {
        Bind(hinge, "hinge");
        fenceAtCreation = World::Find("Fence");
    }
};

REGISTER_COMPONENT(GateKeeper);

TEST(Space, IsLeftHandedWithYawToTheRightAndPitchDown) {
    EXPECT_THAT(FromEuler(0, 90, 0) * kForward, IsNear(1, 0, 0));
    EXPECT_THAT(FromEuler(90, 0, 0) * kForward, IsNear(0, -1, 0));
    EXPECT_THAT(ToEuler(FromEuler(-20, 200, 35)), IsNear(340, 200, 35));
    EXPECT_THAT(ToEuler(FromEuler(90, 30, 0)), IsNear(90, 30, 0));
    EXPECT_THAT(ToEuler(LookRotation({-1, 1, 0})), IsNear(315, 270, 0));
    EXPECT_THAT(FromToRotation(kUp, -kUp) * kUp, IsNear(0, -1, 0));
}

TEST(Tree, ChildrenFollowTheirParentAndCanKeepTheirPlace) {
    Object& parent = Object::Create("parent");
    Object& child = Object::Create("child", &parent);
    child.SetLocalPosition({0, 0, 1});
    EXPECT_THAT(child.position(), IsNear(0, 0, 1));

    parent.SetLocalTransform({10, 0, 0}, FromEuler(0, 90, 0), Vec3{2});
    EXPECT_THAT(child.position(), IsNear(12, 0, 0));

    Object& stranger = Object::Create("stranger");
    stranger.SetPosition({10, 4, 2});
    stranger.SetParent(&parent, Keep::World);
    EXPECT_THAT(stranger.localPosition(), IsNear(-1, 2, 0));
    EXPECT_THAT(stranger.forward(), IsNear(0, 0, 1));
    EXPECT_THAT(stranger.worldScale(), IsNear(1, 1, 1));

    stranger.SetAsFirstSibling();
    EXPECT_THAT(parent.children(), testing::ElementsAre(&stranger, &child));
    parent.SetParent(&child);
    EXPECT_THAT(TakeWarnings(), HasSubstr("inside itself"));
}

TEST(Tree, EveryObjectFollowsAnyMoveAboveItWhateverWasReadInBetween) {
    // Which objects were brought up to date decides how far a move's mark reaches, so moves and reads are mixed.
    Object& root = Object::Create("root");
    Object& arm = Object::Create("arm", &root);
    Object& hand = Object::Create("hand", &arm);
    Object& finger = Object::Create("finger", &hand);
    Object& other = Object::Create("other", &arm);
    const std::array<Object*, 5> tree{&root, &arm, &hand, &finger, &other};
    const std::array<int, 5> parentOf{-1, 0, 1, 2, 1};
    std::array<Vec3, 5> local{};
    const auto expected = [&](int index) {
        Vec3 sum{0};
        for (int at = index; at >= 0; at = parentOf[at])
            sum += local[at];
        return sum;
    };
    std::uint32_t seed = 7;
    const auto next = [&](std::uint32_t range) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % range;
    };
    for (int step = 0; step < 400; ++step) {
        const auto index = static_cast<int>(next(tree.size()));
        if (next(2) == 0) {
            local[index] = Vec3{static_cast<float>(next(100)), static_cast<float>(step), 1};
            tree[index]->SetLocalPosition(local[index]);
        } else {
            const Vec3 want = expected(index);
            ASSERT_THAT(tree[index]->position(), IsNear(want.x, want.y, want.z)) << "step " << step;
        }
    }
}

/// Stands for an animation that leaves its objects' poses until they are read.
class LeftPose final : public PendingPose {
public:
    void WritePose(Object& object, std::uint32_t target) override {
        ++writes;
        object.SetLocalTransform({static_cast<float>(target), 0, 0}, FromEuler(0, 90, 0), Vec3{2});
    }

    int writes = 0;
};

class Watcher final : public ObjectObserver {};

TEST(Tree, APoseLeftToAnObjectIsWrittenOnceByWhateverFirstReadsOrChangesItsPlace) {
    struct Case {
        std::string_view reader;
        std::function<Vec3(Object& arm, Object& hand)> read;
        Vec3 expected;
    };
    const Case cases[] = {
        {"a child's place", [](Object&, Object& hand) { return hand.position(); }, {7, 0, 0}},
        {"its own rotation", [](Object& arm, Object&) { return arm.localRotation() * kForward; }, {1, 0, 0}},
        {"a grandchild's rotation", [](Object&, Object& hand) { return hand.child(0)->forward(); }, {1, 0, 0}},
        {"a child's scale", [](Object&, Object& hand) { return hand.worldScale(); }, {2, 2, 2}},
        {"a change of its position",
         [](Object& arm, Object&) {
             arm.SetLocalPosition(Vec3{0});
             return arm.localScale();
         },
         {2, 2, 2}},
        {"a child that leaves and keeps its place",
         [](Object&, Object& hand) {
             hand.SetParent(nullptr, Keep::World);
             return hand.position();
         },
         {7, 0, 0}},
    };
    for (const Case& test : cases) {
        Object& arm = Object::Create("arm");
        Object& hand = Object::Create("hand", &arm);
        Object::Create("finger", &hand);
        hand.SetLocalPosition(kForward);
        EXPECT_THAT(hand.child(0)->position(), IsNear(0, 0, 1));

        LeftPose pose;
        ASSERT_TRUE(arm.LeavePose(pose, 5));
        EXPECT_EQ(pose.writes, 0) << test.reader;
        const Vec3 seen = test.read(arm, hand);
        EXPECT_THAT(seen, IsNear(test.expected.x, test.expected.y, test.expected.z)) << test.reader;
        EXPECT_EQ(pose.writes, 1) << test.reader;
        test.read(arm, hand);
        EXPECT_EQ(pose.writes, 1) << test.reader;
        arm.Destroy();
        hand.Destroy();
    }
}

TEST(Tree, APoseLeftOverAnotherHasTheEarlierWrittenFirstAndAWatchedObjectTakesNone) {
    Object& arm = Object::Create("arm");
    LeftPose earlier;
    LeftPose later;
    ASSERT_TRUE(arm.LeavePose(earlier, 1));
    ASSERT_TRUE(arm.LeavePose(later, 2));
    EXPECT_EQ(earlier.writes, 1);
    EXPECT_EQ(later.writes, 0);
    EXPECT_TRUE(arm.isPoseLeftTo(later));
    EXPECT_THAT(arm.position(), IsNear(2, 0, 0));
    EXPECT_EQ(later.writes, 1);

    Watcher watcher;
    arm.SetObserver(&watcher);
    EXPECT_FALSE(arm.LeavePose(later, 3));
    EXPECT_THAT(arm.localPosition(), IsNear(2, 0, 0));
    arm.SetObserver(nullptr);
}

TEST(Tree, ATemplateGivesAClonedTreeThatCanBeSearched) {
    Object& crate = *Instantiate("Test/Crate");
    EXPECT_EQ(crate.name(), "Crate(Clone)");
    EXPECT_THAT(crate.position(), IsNear(1, 2, 3));
    EXPECT_EQ(World::FindWithTag("Cargo"), &crate);
    EXPECT_EQ(Layers::Name(crate.Find("Lid")->layer()), "Wood");
    EXPECT_EQ(World::Find("Lid/Handle")->path(), "Crate(Clone)/Lid/Handle");
    EXPECT_EQ(World::Find("Secret"), nullptr);
    EXPECT_EQ(World::Find("Secret", Hidden::Include), crate.Find("Secret"));
}

TEST(Tree, ABindingThatFindsNothingOrTheWrongKindNamesTemplateAndWidget) {
    Scenes::Load("Yard");
    GateKeeper& keeper = *World::FindComponent<GateKeeper>();
    Ref<Object> absent;
    keeper.Bind(absent, "okButton");
    EXPECT_THAT(TakeWarnings(), AllOf(HasSubstr("Scenes/Yard"), HasSubstr("okButton")));
    Ref<GateKeeper> wrongKind;
    keeper.Bind(wrongKind, "Lid");
    EXPECT_THAT(TakeWarnings(), HasSubstr("no GateKeeper named \"Lid\""));
    std::array<Ref<Object>, 3> tooFew;
    keeper.Bind(tooFew, "Crate");
    EXPECT_THAT(TakeWarnings(), HasSubstr("needs 3"));
}

TEST(Scenes, ALoadHoldsUntilAllowedAndKeepsOnlyWhatAskedToStay) {
    const Ref<Object> old = Object::Create("old");
    const Ref<Object> kept = Object::Create("kept");
    kept->KeepAcrossScenes();

    const auto load = Scenes::LoadAsync("Yard");
    EXPECT_EQ(load->progress(), 0);
    StepFrames(20);
    EXPECT_EQ(load->progress(), 0.9f);
    EXPECT_TRUE(old);

    load->AllowActivation();
    StepFrames(1);
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(Scenes::current(), "Yard");
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    const GateKeeper& keeper = *World::FindComponent<GateKeeper>();
    EXPECT_EQ(keeper.hinge->path(), "Gate/Crate/Lid/Handle");
    EXPECT_TRUE(keeper.fenceAtCreation) << "the whole scene stands before the first hook";
}

TEST(Scenes, AnAbandonedLoadNeverTakesOver) {
    const auto load = Scenes::LoadAsync("Yard");
    load->AllowActivation();
    load->Abandon();
    StepFrames(20);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(World::Find("Gate"), nullptr);
}

TEST(Resources, NoPathLeavesTheRootsAndAMissingOneIsLoggedOnce) {
    ASSERT_TRUE(Resources::Find("settings", ".json"));
    for (const char* path : {"../assets/settings", "Test/../../assets/settings", "/settings", "..\\assets\\settings"})
        EXPECT_FALSE(Resources::Find(path, ".json", Need::Optional)) << path;
    EXPECT_EQ(TakeWarnings(), "");

    EXPECT_EQ(Instantiate("Test/Nothing (1)"), nullptr);
    EXPECT_EQ(Instantiate("Test/Nothing (1)"), nullptr);
    EXPECT_EQ(TakeWarnings(), "missing template \"Test/Nothing (1)\"");
}

} // namespace
} // namespace corvane
