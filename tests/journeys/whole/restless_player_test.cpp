/*
 * Plays one session from a plan, then checks that the homecomings match the planned actions
 * divided by `homeEvery`, and prints the seed with the counts.
 */
#include "journeys/whole/restless_player.h"

namespace corvane {
namespace {

TEST_F(RestlessPlayer, RandomTapsTypingAndBackKeysNeverBreakTheGameAndHomeStaysInReach) {
    const Plan plan = PlanFromEnvironment({});
    Play(plan);
    EXPECT_EQ(homecomings, plan.actions / plan.homeEvery);
    std::cout << "restless player: " << plan.actions << " actions of seed " << plan.seed << ", home " << homecomings
              << " times, " << battlesSeen << " stretches with a battle\n";
}

} // namespace
} // namespace corvane
