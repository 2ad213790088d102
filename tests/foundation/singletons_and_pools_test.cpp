/*
 * Tests the two ways in which objects are kept for reuse: a component that exists once, and a pool
 * that hands out inactive members again. Both have to cope with objects that are destroyed from
 * outside, which takes effect at a later World::Step, so several tests check before and after a
 * step. The pool tests use a small component whose templates are found by name.
 */
#include "foundation/pools/pooling_list.h"
#include "foundation/singletons/mono_singleton.h"
#include "support/bare_game.h"
#include "support/warnings.h"

#include "engine/core/scenes.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

using testing::ElementsAre;

class Keeper final : public MonoSingleTon<Keeper> {};

TEST(MonoSingleTon, IsMadeOnceOutlivesScenesAndStaysGoneAfterItsEnd) {
    UseBareGame();
    Keeper* keeper = Keeper::Instance();
    Scenes::Load("Title");
    EXPECT_EQ(Keeper::Instance(), keeper);
    EXPECT_EQ(keeper->object().name(), "Keeper");

    // After its object is destroyed, Instance gives null and does not build a replacement.
    keeper->object().Destroy();
    World::Step(0.1f);
    EXPECT_EQ(Keeper::Instance(), nullptr);
}

TEST(MonoSingleTon, TakesTheOneThatStandsInTheScene) {
    auto& placed = Object::Create("Placed").AddComponent<Keeper>();
    // Finds the placed component and so creates nothing from the template: the world still has a
    // single root.
    Keeper::Load("Test/Crate");
    EXPECT_EQ(Keeper::Instance(), &placed);
    EXPECT_EQ(World::roots().size(), 1u);
}

struct Spark final : Component {
    std::string name;
    // Clear leaves a member alone if this is set, but forgets it all the same.
    bool NoDestroyLoadScene = false;
};

REGISTER_COMPONENT(Spark);

class Pool : public testing::Test {
protected:
    Pool() {
        UseBareGame();
        // Members created without a parent are placed below this object, which is where the path
        // Pools/Spark/red(Clone) comes from.
        pool.SetTransform(Object::Create("Pools"));
    }

    PoolingList<Spark> pool;
};

TEST_F(Pool, ReusesTheOldestFreeMemberOfTheSameNameAndParent) {
    Spark* elsewhere = pool.Create("red", &Object::Create("Gun"));
    Spark* blue = pool.Create("blue");
    Spark* first = pool.Create("red");
    Spark* second = pool.Create("red");
    ASSERT_NE(first, second);
    first->object().SetEulerAngles({0, 90, 0});
    // first is freed last, so getting it back shows that the pool goes by age and not by the order
    // of release. elsewhere is older but has another parent, and blue has another name.
    for (Spark* spark : {elsewhere, blue, second, first})
        spark->object().SetActive(false);

    EXPECT_EQ(pool.Create("red", Vec3{1, 2, 3}), first);
    EXPECT_EQ(first->object().position(), Vec3(1, 2, 3));
    // Only the position was given, so the rotation from the earlier use remains.
    EXPECT_NEAR(first->object().eulerAngles().y, 90, 0.1);
    EXPECT_EQ(first->object().path(), "Pools/Spark/red(Clone)");
    EXPECT_THAT(pool.GetList(), ElementsAre(first));
    EXPECT_THAT(pool.GetList("blue"), ElementsAre());
}

TEST_F(Pool, GivesEachRowOfAHiddenListAMemberOfItsOwn) {
    Object& list = Object::Create("List");
    list.SetActive(false);
    // Below a hidden parent no member is active in the scene. A pool that took this for being free
    // would give both rows the same member.
    EXPECT_NE(pool.Create("red", &list), pool.Create("red", &list));
}

TEST_F(Pool, SkipsMembersThatWereDestroyedWithTheirParent) {
    Object& gun = Object::Create("Gun");
    pool.Create("red", &gun);
    Spark* alive = pool.Create("red");
    gun.Destroy();
    // The gun's member is doomed here but not yet removed; after the step it is gone. The list has
    // to leave it out in both states.
    EXPECT_THAT(pool.GetList(), ElementsAre(alive));
    World::Step(0.1f);
    EXPECT_THAT(pool.GetList("red"), ElementsAre(alive));
    pool.Clear();
    EXPECT_TRUE(alive->object().isDoomed());
}

TEST_F(Pool, ASurvivorOfClearLeavesThePool) {
    Spark* survivor = pool.Create("red");
    survivor->NoDestroyLoadScene = true;
    // Inactive and of the right name, it would be the first choice of Create if the pool still
    // knew it.
    survivor->object().SetActive(false);
    pool.Clear();
    EXPECT_FALSE(survivor->object().isDoomed());
    EXPECT_NE(pool.Create("red"), survivor);
}

TEST_F(Pool, GivesNothingWithoutTemplateOrParent) {
    // An explicit null parent is refused, unlike a parent left out, which means the pool's own
    // place.
    EXPECT_EQ(pool.Create("red", nullptr), nullptr);
    EXPECT_EQ(pool.Create("green"), nullptr);
    EXPECT_THAT(TakeWarnings(), testing::HasSubstr("Spark/green"));
    EXPECT_THAT(pool.GetList(), ElementsAre());
}

} // namespace
} // namespace corvane
