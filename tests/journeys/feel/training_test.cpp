/*
 * Checks the compact score, the clock and the rounds in the tutorial's battle and in a practice
 * battle, at each aspect. The score is drawn as pictures, so both fixtures take Digits() from one
 * template laid over their different bases. The tests read the screen, let time pass or take
 * targets down, and read it again.
 */
#include "battle/weapons/weapon.h"
#include "engine/ui/image.h"
#include "journeys/feel/feel_journey.h"
#include "journeys/tutorial/tutorial_journey.h"

namespace corvane {
namespace {

/// Reads the compact score's digits.
template <class Base>
class ReadingDigits : public Base {
protected:
    // Takes the last character of each sprite's name as its digit, in the order of the child
    // images: names ending in 0, 0 and 1 give "001".
    static std::string Digits(std::string_view name) {
        std::string digits;
        for (const Image* digit : Base::Shown(name).template GetComponentsInChildren<Image>())
            digits += digit->sprite()->name().back();
        return digits;
    }
};

class Training : public ReadingDigits<InAspect<TutorialJourney>> {
protected:
    static std::pair<int, int> Rounds() {
        const Weapon& held = *me().Inven->CurrentWeapon;
        return {held.CurrentMagazine, held.ExtraBullet};
    }
};

INSTANTIATE_TEST_SUITE_P(Aspects, Training, kAspects, [](const auto& info) { return NameOf(info.param); });

TEST_P(Training, TheTutorialsBattleCountsItsTargetsAndNamesThePlayerItsLeader) {
    robin().tutorialStage = 6;
    EnterLobby();
    EnterTheBattle();
    Run(4.5f);
    EXPECT_EQ(TextOf("uiCondition"), "3 UNIT");
    EXPECT_EQ(Digits("uiKillCnt"), "000");
    EXPECT_EQ(Digits("uiTopCnt"), "000");
    Picture("training-start");

    TakeDown(65000);
    EXPECT_EQ(Digits("uiKillCnt"), "001");
    EXPECT_EQ(Digits("uiTopCnt"), "001") << "among targets, who kill nobody, the player leads";
    TakeDown(65001);
    EXPECT_EQ(Digits("uiKillCnt"), "002");
    // The tutorial's battle has no time limit, and its clock rests at nought.
    EXPECT_EQ(TextOf("uiTime"), "0:00");
    const auto [loaded, spare] = Rounds();
    // With a full magazine the wait for 30 would end at once, and the reload would prove nothing.
    ASSERT_LT(loaded, 30);
    Press(Key::R);
    RunUntil([] { return Rounds().first == 30; }, 4);
    EXPECT_EQ(Rounds().second, spare) << "training never spends the spare rounds";
    EXPECT_EQ(TextOf("rounds0"), fmt::format("30 / {}", spare));
    Picture("training-two-down");
}

using Practice = ReadingDigits<FeelJourney>;

INSTANTIATE_TEST_SUITE_P(Aspects, Practice, kAspects, [](const auto& info) { return NameOf(info.param); });

TEST_P(Practice, RunsItsClockFromTenMinutesAndShowsTheLeadersCount) {
    StartTraining(5);
    EXPECT_EQ(TextOf("uiCondition"), "5 UNIT");
    const std::string started = TextOf("uiTime");
    // Admits 9:50 to 9:59, so the start may have used up to ten seconds.
    EXPECT_TRUE(started.starts_with("9:5")) << started;
    Run(2);
    // Compared as text, which holds while both have one digit for the minutes: "9:55" sorts before
    // "9:57".
    EXPECT_LT(TextOf("uiTime"), started) << "practice has ten minutes, and the clock shows them go";
    EXPECT_EQ(Digits("uiTopCnt"), "000");
    Picture("practice");
}

} // namespace
} // namespace corvane
