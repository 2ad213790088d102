/*
 * Checks that a routine waiting for work on another thread lets frames go on and resumes when the
 * work is done.
 */
#include "engine/core/thread_task.h"

#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <semaphore>

namespace corvane {
namespace {

TEST(ThreadTask, ARoutineWaitsForTheActionWhileFramesGoOn) {
    std::binary_semaphore mayFinish{0};
    int result = 0;
    const auto action = [&](int argument) {
        // Holds the action back until release, so the routine cannot finish during the two steps.
        mayFinish.acquire();
        result = argument;
    };
    const RoutineHandle routine = Object::Create("Owner").StartRoutine(WaitForThreadedTask(action, 7));
    World::Step(0.1f);
    World::Step(0.1f);
    EXPECT_TRUE(routine.isRunning());

    mayFinish.release();
    while (routine.isRunning())
        World::Step(0.1f);
    EXPECT_EQ(result, 7);
}

} // namespace
} // namespace corvane
