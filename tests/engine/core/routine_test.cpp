#include "support/frames.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

class Routines : public testing::Test {
protected:
    Routine Count() {
        // On the heap, so that the sanitizers see a frame that is leaked or freed twice.
        const auto step = std::make_unique<int>(1);
        for (;;) {
            count += *step;
            co_await NextFrame();
        }
    }

    Routine Sleep(float seconds, char mark) {
        co_await Seconds(seconds);
        trace += mark;
    }

    Routine Story() {
        trace += 'a';
        co_await Sleep(0.1f, 'b');
        trace += 'c';
        co_await Until([this] { return count > 0; });
        trace += 'd';
        co_await Until([this] { return count > 0; });
        trace += 'e';
        co_await owner.StartRoutine(Sleep(1, 'f'));
        trace += 'g';
    }

    Routine Do(std::function<void()> action) {
        co_await NextFrame();
        action();
        trace += 'x';
    }

    Routine DoInside(std::function<void()> action) {
        Routine inner = Do(std::move(action));
        co_await std::move(inner);
        trace += 'y';
    }

    Object& owner = Object::Create("owner");
    std::string trace;
    int count = 0;
};

TEST_F(Routines, RunAtOnceAndWaitForTimeConditionsAndEachOther) {
    const RoutineHandle story = owner.StartRoutine(Story());
    EXPECT_EQ(trace, "a");
    StepFrames(5);
    EXPECT_EQ(trace, "a");
    StepFrames(1);
    EXPECT_EQ(trace, "abc");
    StepFrames(30);
    count = 1;
    StepFrames(60);
    EXPECT_EQ(trace, "abcde");
    EXPECT_TRUE(story);
    StepFrames(2);
    EXPECT_EQ(trace, "abcdefg");
    EXPECT_FALSE(story);
}

TEST_F(Routines, OneStartedDuringAFrameResumesOnlyInTheNext) {
    World::On(Phase::Input).Add(&owner, [this] {
        if (count == 0)
            owner.StartRoutine(Count());
    });
    StepFrames(1);
    EXPECT_EQ(count, 1);
    StepFrames(1);
    EXPECT_EQ(count, 2);
}

TEST_F(Routines, EndWithTheirOwnerAndDoNotComeBack) {
    Object& child = Object::Create("child", &owner);
    const RoutineHandle handle = child.StartRoutine(Count());
    owner.SetActive(false);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(child.StartRoutine(Count())) << "nothing starts on a hidden object";
    owner.SetActive(true);
    StepFrames(3);
    EXPECT_EQ(count, 1);

    child.StartRoutine(Count());
    owner.Destroy();
    StepFrames(3);
    EXPECT_EQ(count, 2);
}

TEST_F(Routines, MayEndThemselvesFromInsideAnInnerRoutine) {
    RoutineHandle handle;
    Ref<Object> host;
    const std::function<void()> endings[] = {[&] { handle.Stop(); }, [&] { host->SetActive(false); },
                                             [&] { host->Destroy(); }};
    for (const auto& ending : endings) {
        host = Object::Create("host");
        handle = host->StartRoutine(DoInside(ending));
        StepFrames(3);
        EXPECT_EQ(std::exchange(trace, ""), "x");
        EXPECT_FALSE(handle);
    }
}

} // namespace
} // namespace corvane
