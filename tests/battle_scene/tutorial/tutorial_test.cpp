/*
 * Checks that IsTutorial holds for each stage number from None up to, but not including, Release.
 * A stage numbered above Release would not be covered by the loop.
 */
#include "battle_scene/tutorial/tutorial.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(Tutorial, RunsAtEveryStageButTheLastTheUnknownOneBeforeALoginToo) {
    EXPECT_EQ(Tutorial::tutorial_Type, Tutorial_Type::None);
    for (int stage = static_cast<int>(Tutorial_Type::None); stage <= static_cast<int>(Tutorial_Type::Release);
         ++stage) {
        Tutorial::tutorial_Type = static_cast<Tutorial_Type>(stage);
        EXPECT_EQ(Tutorial::IsTutorial(), stage != static_cast<int>(Tutorial_Type::Release)) << stage;
    }
}

} // namespace
} // namespace corvane
