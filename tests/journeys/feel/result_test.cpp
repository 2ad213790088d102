/*
 * Brings online battles to their end by a few kills and reads the result screen: the title of the
 * outcome, the player's own line, the rows of the table and the height of the sheets. The battle's
 * condition decides which kill is the last. Each test then waits for ResultUI and half a second
 * more before it reads, and closes with a picture that also checks for cut texts.
 */
#include "battle/character/character.h"
#include "engine/ui/widgets.h"
#include "journeys/feel/feel_journey.h"

namespace corvane {
namespace {

using testing::ElementsAre;

class Result : public FeelJourney {
protected:
    static float HeightOf(std::string_view name) { return Shown<Rect>(name).screenArea().size().y; }
};

INSTANTIATE_TEST_SUITE_P(Aspects, Result, kAspects, [](const auto& info) { return NameOf(info.param); });

TEST_P(Result, OpensOnTheOutcomeThenThePlayersOwnLineAndShowsOnlyThoseWhoPlayed) {
    Puppet third{standIn, "Third"};
    StartOnlineBattle({.mode = EGameModeType::MODETYPE_TEAMSLAYER, .condition = 10}, {&foe, &mate, &third});
    MoveToRange();
    held()._Data.Damage = 500;
    Place(foe, OnRange(0, 6));
    AimAt(foe, "Bip01 Pelvis");
    Press(Key::MouseLeft);
    RunUntil([&] { return HpOf(foe) == 0; }, 1);
    LeaveBattle(third);
    CatchUp();
    // The foe must be back before the mate can kill him again. That second death is the side's
    // second kill, which ends the battle.
    RunUntil([&] { return CharacterOf(foe).Status.IsAlive(); });
    Kill(mate, foe.id());
    Wait("ResultUI");
    Run(0.5f);

    EXPECT_TRUE(IsShown("winTitle") && !IsShown("loseTitle"));
    EXPECT_THAT(std::vector({TextOf("ownPlace"), TextOf("ownName"), TextOf("ownKills"), TextOf("ownDeaths")}),
                ElementsAre("1", "Robin", "1", "0"));
    // Upwards from the bottom.
    EXPECT_GT(Shown<Rect>("ownName").screenArea().min.y, Shown<Rect>("ResultUI/scoreTable").screenArea().max.y)
        << "the player's own line stands above everybody's";
    EXPECT_GT(Shown<Rect>("uiPoint").screenArea().min.y, Shown<Rect>("ResultUI/scoreTable").screenArea().max.y);
    // The one who left has no row, as the battle forgets him.
    EXPECT_THAT(TextsIn("ResultUI/scoreItems"),
                ElementsAre("Foe", "0", "2", "0", "Robin", "1", "0", "0", "Mate", "1", "0", "0"));
    // A sheet is 64 and 2 plus 58 for each row: 124 for one player and 182 for two. Comparing the
    // two sheets as a ratio leaves out any common scale.
    EXPECT_FLOAT_EQ(HeightOf("ResultUI/blueSheet") / HeightOf("ResultUI/redSheet"), (64 + 58 + 2) / (64 + 2 * 58 + 2.f))
        << "each side is as long as its rows";
    Picture("result-team");
}

TEST_P(Result, ABattleWithoutTeamsNamesNoWinnerAndHasNoEmptyRows) {
    StartOnlineBattle({.mode = EGameModeType::MODETYPE_SINGLE, .condition = 1}, {&foe, &mate});
    Kill(foe, me().Id);
    Wait("ResultUI");
    Run(0.5f);
    EXPECT_TRUE(IsShown("noneTitle"));
    EXPECT_THAT(std::vector({TextOf("ownPlace"), TextOf("ownKills"), TextOf("ownDeaths")}), ElementsAre("2", "0", "1"));
    // Three players share one sheet: 64 + 174 + 2 = 240.
    EXPECT_FLOAT_EQ(HeightOf("ResultUI/loneSheet"), 64 + 3 * 58 + 2);
    Picture("result-single");
}

TEST_P(Result, ADefeatSaysSo) {
    // One kill is enough to meet 5, where the condition of 10 above took two.
    StartOnlineBattle({.mode = EGameModeType::MODETYPE_TEAMSLAYER, .condition = 5}, {&foe, &mate});
    Kill(foe, me().Id);
    Wait("ResultUI");
    Run(0.5f);
    EXPECT_TRUE(IsShown("loseTitle") && !IsShown("winTitle"));
    // The place counts within the player's own side: the foe has the only kill, yet the player
    // stands first.
    EXPECT_THAT(std::vector({TextOf("ownPlace"), TextOf("ownDeaths")}), ElementsAre("1", "1"));
    Picture("result-defeat");
}

} // namespace
} // namespace corvane
