#include "journeys/whole/restless_player.h"

namespace corvane {
namespace {

// With this seed the back key opens the quit question, and a little later the left button is held down where the
// mouse had been left, which by then is over the question's OK.
TEST_F(RestlessPlayer, AButtonHeldWhereTheMouseWasLeftNeverEndsTheProgram) {
    Plan plan;
    plan.seed = 4242;
    plan.actions = 150;
    Play(plan);
    EXPECT_EQ(homecomings, 1);
}

} // namespace
} // namespace corvane
