/*
 * Signs in a new account with the tutorial switched on, then reports stages and reads the account
 * straight from the server, which relies on each request having been handled by the time Send
 * returns.
 */
#include "support/puppet.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

TEST(ServerTutorial, ANewAccountStartsTheTutorialAndKeepsTheLastStageReported) {
    StandIn standIn;
    standIn.StartNewAccountsInTheTutorial();
    Puppet newcomer{standIn};
    newcomer.SignIn("newcomer@example.test");
    server::Account& account = *standIn.server().accounts().Find(PlatformType::Google, "newcomer@example.test");
    EXPECT_EQ(account.tutorialStage, 0);
    EXPECT_EQ(account.sp, 50'000) << "enough for a character and a weapon";
    ASSERT_EQ(account.characters.size(), 1u);
    EXPECT_EQ(account.characters.front().army, 1003) << "and neither of those that the shop sells for SP";

    // Stage 3 is reported twice because a repeat must be harmless; the 4 that follows replaces it.
    for (const std::int32_t stage : {3, 3, 4})
        newcomer.Send(QV_PLATFORM_TUTORIAL_UPDATE_REQ, I32(stage));
    EXPECT_EQ(account.tutorialStage, 4);
    newcomer.Send(QV_PLATFORM_TUTORIAL_UPDATE_REQ, I32(9));
    newcomer.Send(QV_PLATFORM_TUTORIAL_UPDATE_REQ);
    EXPECT_EQ(account.tutorialStage, 4) << "no such stage, and no stage at all";
}

} // namespace
} // namespace corvane
