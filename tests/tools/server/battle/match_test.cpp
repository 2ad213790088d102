#include "server/features/battle/results.h"
#include "support/bytes.h"
#include "support/puppet_battle.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

using enum EGameModeType;
using enum MAP_INDEX;
using enum ALLAROUND_PACKET_ID;
using Command = IngameProtocol;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr CommandId kAllAround = Command::NG_GAME_PROTOCOL_ALL_AROUND_REQ;
constexpr CommandId kAllAroundAnswer = Command::NG_GAME_PROTOCOL_ALL_AROUND_ACK;
// These match the first byte of the end-of-round message, which RoundWinners reads.
constexpr int kRed = 0;
constexpr int kBlue = 1;

/// Four players with the ids 1 to 4, in the slots 0 to 3.
class ServerMatch : public testing::Test {
protected:
    // Red creates the room and so is the one who starts the battle; the guests must be inside and
    // ready before that. Loading is left unfinished, which lets a test hold a player back.
    void Load(const RoomPlan& plan) {
        roomId = CreateRoom(red, plan);
        for (Puppet* guest : {&blue, &red2, &blue2}) {
            EnterRoom(*guest, roomId);
            GetReady(*guest);
        }
        StartBattle(red);
    }

    void Start(const RoomPlan& plan) {
        Load(plan);
        for (Puppet* fighter : all)
            FinishLoading(*fighter);
        Forget();
    }

    // Both queues have to be emptied, because room and battle messages arrive separately and
    // leftovers from loading would satisfy a later check.
    void Forget() {
        for (Puppet* fighter : all) {
            fighter->Clear();
            fighter->battle.Clear();
        }
    }

    std::vector<int> RoundWinners() {
        std::vector<int> winners;
        for (Packet& packet : red.TakeAll(QV_ENDGAMEROUND_REQ))
            winners.push_back(packet.Read<std::uint8_t>());
        return winners;
    }

    // Expects the next round within 5.5 s, then drops its opening messages so that the new round
    // is judged alone.
    void AwaitNextRound() {
        standIn.Run(5.5);
        red.Expect(QV_ROUNDSTART_NOTICE);
        Forget();
    }

    // Declared before the players because they are built on it, and so also destroyed after them.
    StandIn standIn;
    // The order of entering sets the ids 1 to 4 and alternates the teams: 1 and 3 are red, 2 and 4
    // are blue.
    Puppet red{standIn, "Robin"}, blue{standIn, "Tiger"}, red2{standIn, "Otter"}, blue2{standIn, "Heron"};
    std::array<Puppet*, 4> all{&red, &blue, &red2, &blue2};
    std::uint16_t roomId = 0;
};

TEST_F(ServerMatch, StartsWhenAllHaveLoadedOrWithoutAStraggler) {
    Load({});
    for (Puppet* fighter : {&red, &blue, &red2})
        FinishLoading(*fighter);
    // 59 s is still too early and 61 s is enough, so the wait for a straggler ends between the
    // two. The clock then starts at 600 s.
    standIn.Run(59);
    EXPECT_FALSE(red.Has(QV_GAMESTART_NOTICE));
    standIn.Run(2);
    EXPECT_TRUE(red.Has(QV_GAMESTART_NOTICE));
    EXPECT_EQ(red.battle.Expect(Command::NG_TIMER_ACK).Read<float>(), 600);

    FinishLoading(blue2);
    // Whoever loads late is admitted with the answer 00 but gets no second start notice.
    EXPECT_FALSE(blue2.Has(QV_GAMESTART_NOTICE));
    EXPECT_EQ(blue2.Expect(QV_ENDDATALOADING_ACK).body(), Hex("00"));
}

TEST_F(ServerMatch, RelaysToAllButOnlyInTheSendersOwnName) {
    Start({});
    blue.SendToBattle(Command::SitWalk, blue.id(), true, false);
    // The body is blue's id 2 in two bytes, then the two flags, true and false.
    for (Puppet* fighter : all)
        EXPECT_EQ(fighter->battle.Expect(Command::SitWalk_ACK).body(), Hex("0200 01 00"));

    // Blue now speaks as red, in a movement and in a request to leave. The stranger then tries to
    // enter under red's id with an account that is not red's. None of it may reach anyone.
    blue.SendToBattle(Command::SitWalk, red.id(), true, false);
    blue.SendToBattle(Command::EXIT_DURINGPLAY_REQ, red.id());
    Puppet stranger(standIn, "Crow");
    stranger.SendToBattle(Command::NG_ENTER_REQ, EnterMessage{.id = red.id(), .usn = stranger.account().usn});
    stranger.SendToBattle(Command::SitWalk, red.id(), true, false);
    EXPECT_THAT(red.battle.commands(), IsEmpty());
    EXPECT_THAT(stranger.battle.commands(), IsEmpty());
}

TEST_F(ServerMatch, AnswersEachRayWithTheHitPointsLeftAndReportsADeathOnce) {
    Start({.mode = MODETYPE_TEAMSLAYER});
    const ShotRay hit{.attackedId = blue.id(), .damage = 60, .isHead = true};
    red.SendToBattle(Command::Fire, ShotMessage{red.id(), "M4A1_1", {hit, ShotRay{}, hit, hit}});
    Packet answer = blue2.battle.Expect(Command::Fire_ACK);
    std::vector<int> values;
    const std::optional<ShotMessage> shot = ShotMessage::Read(answer);
    for (const ShotRay& ray : shot.value().rays)
        values.push_back(ray.damage);
    // From 100 hit points the first ray leaves 100 - 60 = 40. The empty ray gives -1, the next hit
    // kills, and the last one strikes a dead player and stays at 0 without a second death notice.
    EXPECT_THAT(values, ElementsAre(40, -1, 0, 0));
    // Killer 1, victim 2, then the weapon name as "M4A1" with a closing null: the "_1" of the sent
    // name is gone. The 01 after it marks the head shot.
    EXPECT_EQ(blue2.Expect(QV_USER_DEAD_NOTICE).body(), Hex("0100 0200 4d34413100 01 01000000"));

    Kill(blue, red.id());
    blue.SendToBattle(Command::WeaponType, blue.id(), I32(1));
    standIn.Run(4.5);
    EXPECT_THAT(blue2.commands(), IsEmpty()) << "the dead cannot shoot, and wait for five seconds";
    standIn.Run(1);
    EXPECT_EQ(blue2.Expect(QV_USER_REVIVE_NOTICE).body(), Hex("01 0200 01000000 07"));
}

TEST_F(ServerMatch, AppliesABlastOnceAndSparesTheBlindedAndGassedTeamMates) {
    Start({.mode = MODETYPE_EVENT});
    const BlastMessage bomb{red.id(), GrenadeKind::Bomb, {{blue.id(), 70}}, "M67_Grenade_1", "Bomb3", {1, 2, 3}};
    red.SendToBattle(Command::Bomb, bomb);
    // The same blast sent again must not take another 70 points. Three blasts go out and two are
    // answered: the first bomb and the flash, whose claimed hit is struck out.
    red.SendToBattle(Command::Bomb, bomb);
    red.SendToBattle(Command::Bomb, BlastMessage{red.id(), GrenadeKind::Flash, {{blue.id(), 70}}});
    std::vector<Packet> blasts = blue.battle.TakeAll(Command::Bomb_ACK);
    ASSERT_EQ(blasts.size(), 2u);
    EXPECT_THAT(BlastMessage::Read(blasts[0]).value().hits, ElementsAre(BlastHit{2, 30}));
    EXPECT_THAT(BlastMessage::Read(blasts[1]).value().hits, IsEmpty());

    red.SendToBattle(Command::DAMAGE_REQ, DamageMessage{red.id(), red2.id(), 3, "G"});
    red.SendToBattle(Command::DAMAGE_REQ, DamageMessage{red.id(), blue.id(), 3, "G"});
    // Only the damage to the enemy counts: blue had 30 left, and 30 - 3 = 27 is 1b. The same
    // request against team mate red2 gets no answer, or it would come first here.
    EXPECT_EQ(blue.battle.Expect(Command::DAMAGE_ACK).body(), Hex("0100 0200 1b000000 4700"));
}

TEST_F(ServerMatch, EndsAKillPointGameOnEnemyKillsAlone) {
    Start({.mode = MODETYPE_TEAMSLAYER, .condition = 100});
    for (int wave = 0; wave < 10; ++wave) {
        ASSERT_FALSE(red.Has(QV_GAMEEND_ACK));
        // Long enough for the victims of the last wave to be back, so that each of them can die
        // again.
        standIn.Run(5.5);
        Forget();
        // Two of the three are enemies, so ten waves make 20 counted kills, which meet the goal of
        // 100 at 5 points each. If red2's deaths counted too, the game would end in an earlier
        // wave and fail the check at the top of the loop.
        for (Puppet* victim : {&red2, &blue, &blue2})
            Kill(red, victim->id());
    }
    const std::vector<CommandId> last = red.commands();
    EXPECT_EQ(std::ranges::count(last, QV_USER_DEAD_NOTICE), 3);
    EXPECT_EQ(last.back(), QV_GAMEEND_ACK);
}

TEST_F(ServerMatch, EndsAnIndividualGameWithItsClock) {
    Start({});
    standIn.Run(590);
    red.SendToBattle(Command::NG_PLAY_LATENCY_REQ);
    // 590 of the 600 s have passed, so about 10 must be left; 11 more then cross the end.
    EXPECT_NEAR(red.battle.Expect(Command::NG_PLAY_LATENCY_ACK).Read<float>(), 10, 0.5);
    EXPECT_FALSE(red.Has(QV_GAMEEND_ACK));
    standIn.Run(11);
    EXPECT_TRUE(red.Has(QV_GAMEEND_ACK));
}

TEST_F(ServerMatch, PlaysRoundsUntilATeamHasWonEnough) {
    Start({.mode = MODETYPE_SNIPER, .condition = 5});
    Kill(red, blue.id());
    // One blue is dead and one alive when the clock of 210 s runs out, so red wins the round with
    // two against one. Nobody is revived within a round in this mode.
    standIn.Run(211);
    EXPECT_FALSE(red.Has(QV_USER_REVIVE_NOTICE));
    EXPECT_THAT(RoundWinners(), ElementsAre(kRed)) << "more survivors";
    for (int round = 2; round <= 5; ++round) {
        Forget();
        standIn.Run(5.5);
        ASSERT_THAT(red.commands(), ElementsAre(QV_ROUNDSTART_NOTICE, QV_USER_REVIVE_NOTICE));
        // The notice begins with the number of revived players. It is 4, so the survivors are
        // listed as well as the dead.
        EXPECT_EQ(red.Expect(QV_USER_REVIVE_NOTICE).Read<std::uint8_t>(), 4);
        EXPECT_EQ(red.battle.Expect(Command::NG_TIMER_ACK).Read<float>(), 210);
        Kill(red, blue.id());
        Kill(red, blue2.id());
        EXPECT_THAT(RoundWinners(), ElementsAre(kRed));
    }
    // The fifth win was red's last in the loop, so the pause now leads to the end of the game
    // instead of a sixth round.
    standIn.Run(5.5);
    EXPECT_TRUE(red.Has(QV_GAMEEND_ACK));
}

TEST_F(ServerMatch, APlantedBombOutlastsTheClockAndItsPlanters) {
    Start({.mode = MODETYPE_TEAM});
    standIn.Run(200);
    // Of three requests only red's succeeds: blue is not on the planting team, and red2 comes when
    // the bomb is already down. The single answer names id 1 and the sent value 2.
    blue.SendToBattle(Command::MISSIONOBJ_INSTALL_REQ, blue.id(), I32(1));
    red.SendToBattle(Command::MISSIONOBJ_INSTALL_REQ, red.id(), I32(2));
    red2.SendToBattle(Command::MISSIONOBJ_INSTALL_REQ, red2.id(), I32(1));
    EXPECT_EQ(red.battle.Expect(Command::MISSIONOBJ_INSTALL_ACK).body(), Hex("0100 02000000"));
    EXPECT_THAT(red.battle.commands(), IsEmpty());
    Kill(blue, red.id());
    Kill(blue, red2.id());
    // 200 + 47 s lies well beyond the round's normal end, and both reds are dead, yet the round
    // goes on. The server sets off the bomb by itself between 47 and 48.5 s after planting.
    standIn.Run(47);
    EXPECT_THAT(RoundWinners(), IsEmpty());
    standIn.Run(1.5);
    EXPECT_TRUE(red.battle.Has(Command::MISSIONOBJ_EXPLOSION_ACK));
    EXPECT_THAT(RoundWinners(), ElementsAre(kRed));

    AwaitNextRound();
    red.SendToBattle(Command::MISSIONOBJ_INSTALL_REQ, red.id(), I32(1));
    blue.SendToBattle(Command::MISSIONOBJ_DISMANTLING_REQ, blue.id());
    // After the bomb has been dismantled, a report of its explosion must change nothing: blue is
    // the round's one winner.
    red.SendToBattle(Command::MISSIONOBJ_EXPLOSION_REQ);
    EXPECT_THAT(RoundWinners(), ElementsAre(kBlue));
}

TEST_F(ServerMatch, OnlyTheCaptainReportsTheExplosionAndOnlyOnceTheCountdownIsOver) {
    Start({.mode = MODETYPE_TEAM});
    red2.SendToBattle(Command::MISSIONOBJ_INSTALL_REQ, red2.id(), I32(1));
    standIn.Run(10);
    // Red, who created the room, may report the explosion, but 10 s after planting is too early.
    red.SendToBattle(Command::MISSIONOBJ_EXPLOSION_REQ);
    standIn.Run(36.2);
    // After 46.2 s the time is right but red2 is the wrong sender; the same report from red is
    // then accepted. This must happen before the server's own explosion, or the test would prove
    // nothing.
    red2.SendToBattle(Command::MISSIONOBJ_EXPLOSION_REQ);
    EXPECT_FALSE(blue.battle.Has(Command::MISSIONOBJ_EXPLOSION_ACK));
    EXPECT_THAT(RoundWinners(), IsEmpty());
    red.SendToBattle(Command::MISSIONOBJ_EXPLOSION_REQ);
    EXPECT_TRUE(blue.battle.Has(Command::MISSIONOBJ_EXPLOSION_ACK));
    EXPECT_THAT(RoundWinners(), ElementsAre(kRed));
}

TEST_F(ServerMatch, AnEscapeWinsForRedAndATimeOutForBlue) {
    Start({.mode = MODETYPE_TEAM, .map = MAP_SHANGHAI});
    // Blue claims an escape, which must be ignored. The first answer is therefore the one at the
    // time-out, with 00 for not escaped, and blue wins the round.
    blue.SendToBattle(kAllAround, U8(ESCAPE_DATA_RESULT), true);
    standIn.Run(211);
    EXPECT_EQ(red.battle.Expect(kAllAroundAnswer).body(), Hex("0a 00"));
    EXPECT_THAT(RoundWinners(), ElementsAre(kBlue));
    AwaitNextRound();
    red.SendToBattle(kAllAround, U8(ESCAPE_DATA_RESULT), true);
    EXPECT_EQ(red.battle.Expect(kAllAroundAnswer).body(), Hex("0a 01"));
    EXPECT_THAT(RoundWinners(), ElementsAre(kRed));
}

TEST_F(ServerMatch, ThePlunderHasOneCarrierAndFallsWhereHeDies) {
    Start({.mode = MODETYPE_TEAM, .map = MAP_NERVEGAS});
    const auto pickUp = [](Puppet& who) {
        who.SendToBattle(kAllAround, U8(PLUNDER_DATA_RUN), PlunderRunMessage{true, who.id()});
    };
    pickUp(red);
    pickUp(red2);
    // Red carries the plunder, so red2 can neither pick it up nor deliver it. One answer in total
    // shows that both attempts were dropped.
    red2.SendToBattle(kAllAround, U8(PLUNDER_DATA_RESULT), true);
    EXPECT_EQ(blue.battle.TakeAll(kAllAroundAnswer).size(), 1u);

    MoveTo(red, {1, 0, 2});
    Kill(blue, red.id());
    standIn.Run(1.5);
    // The plunder now has no carrier, flag 00 and id 0, and lies where red was moved: 0000803f is
    // 1.0 and 00000040 is 2.0, which gives 1,0,2. After that red2 may take it and win.
    EXPECT_EQ(blue.battle.Expect(kAllAroundAnswer).body(), Hex("0c 00 0000 0000803f 00000000 00000040"));
    pickUp(red2);
    red2.SendToBattle(kAllAround, U8(PLUNDER_DATA_RESULT), true);
    EXPECT_THAT(RoundWinners(), ElementsAre(kRed));
}

TEST_F(ServerMatch, EndsWhenATeamHasLeftAndRefusesWhoeverWasStillLoading) {
    Start({.mode = MODETYPE_TEAMSLAYER});
    Puppet late(standIn, "Crow");
    EnterRoom(late, roomId);
    JoinBattle(late);
    LeaveBattle(blue);
    EXPECT_EQ(red.battle.Expect(Command::EXIT_DURINGPLAY_ACK).body(), Hex("0200"));
    // Blue2 is still there after blue has left, so the game goes on. It ends when the second blue
    // drops out without saying goodbye.
    EXPECT_FALSE(red.Has(QV_GAMEEND_ACK));
    blue2.Disconnect();
    standIn.Run(0.1);
    EXPECT_TRUE(red.Has(QV_GAMEEND_ACK));
    FinishLoading(late);
    // 01 refuses the player, where a late one in a running battle gets 00.
    EXPECT_EQ(late.Expect(QV_ENDDATALOADING_ACK).body(), Hex("01"));
}

TEST_F(ServerMatch, CreditsAResultOnceAndTellsOfItsRewardsBackInTheRoom) {
    Start({.condition = 5});
    for (int kill = 0; kill < 5; ++kill) {
        Kill(red, blue.id());
        standIn.Run(5.5);
    }
    ASSERT_TRUE(red.Has(QV_GAMEEND_ACK));
    server::Account& account = red.account();
    const std::int32_t rifle = account.loadouts[0].iware[0];
    BattleResultMessage result{.sp = 400, .headshotKills = 2};
    result.SetPoints(2100);
    // Copied after the points are set, so the forged result differs in its check value and its sp
    // alone. It is sent first: if it were accepted, the sp below would show 9000.
    BattleResultMessage forged = result;
    ++forged.check;
    forged.sp = 9000;
    red.Send(QV_SAVEGAMEPOINTINDB_REQ, forged);
    red.Send(QV_SAVEEQUIPDURATIONINDB_REQ, U8(1), WeaponWear{rifle, 1000});
    // Each claim is sent twice, and the totals below allow for one: sp contains 400 once, and
    // there is one key.
    for (int repeat = 0; repeat < 2; ++repeat) {
        red.Send(QV_SUPPLYBOX_KEY_REQ, I32(1909), I32(5));
        red.Send(QV_SAVEGAMEPOINTINDB_REQ, result);
        red.Send(QV_PLATFORM_CASH_REWARD_REQ);
    }
    EXPECT_EQ(account.sp, 50'400);
    EXPECT_EQ(account.cash, 10'100);
    EXPECT_EQ(account.supplyKeys, 1);
    EXPECT_EQ(account.FindItem(rifle)->duration, 9000);
    const QV_CHARACTER& character = *account.mainCharacter();
    // The experience equals the 2100 points sent. The win and the five kills are not set in the
    // message by the test, so they have to come from the server's own record of the battle.
    EXPECT_EQ(std::tuple(character.exp, character.win, character.kill), std::tuple(2100, 1, 5));
    EXPECT_EQ(server::CareerOf(account).headshotKills, 2);

    // The promotion is already earned but is not announced yet. Asking for the room's user list
    // releases it, after the list itself and together with the rank and reward notices, in this
    // order.
    EXPECT_FALSE(red.Has(QV_INCREASECLASS_NOTICE));
    red.Clear();
    red.Send(QV_USERLISTINROOM_REQ, roomId);
    EXPECT_THAT(red.commands(),
                ElementsAre(QV_USERLISTINROOM_ACK, QV_INCREASECLASS_NOTICE, QV_USER_RANK_NOTICE, QV_REWARDITEM_NOTICE));
    EXPECT_EQ(red.Expect(QV_INCREASECLASS_NOTICE).body(), Hex("02000000 00"));
    EXPECT_EQ(red.Expect(QV_REWARDITEM_NOTICE).body(), Hex("0000 0b 01000000"));
}

} // namespace
} // namespace corvane
