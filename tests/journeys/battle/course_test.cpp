#include "battle/input/input_manager.h"
#include "battle/movement/player_move.h"
#include "battle/protocol/in_game_send.h"
#include "battle/protocol/network_ingame.h"
#include "battle/weapons/inventory.h"
#include "battle/weapons/weapon.h"
#include "engine/input/input.h"
#include "foundation/records/user_info.h"
#include "network/send.h"
#include "server/features/battle/battles.h"
#include "support/battle_journey.h"
#include "support/bytes.h"

#include <random>

namespace corvane {
namespace {

using enum EGameModeType;
using enum eTEAMFLAG;
using Command = IngameProtocol;
using testing::ElementsAre;
using testing::IsEmpty;

class BattleCourse : public BattleJourney {
protected:
    static float DistanceOverGround(const Character& character, const Object& point) {
        // Height is left out, because a character may stand a little above or below the marker of
        // its spawn point.
        const Vec3 offset = character.object().position() - point.position();
        return std::hypot(offset.x, offset.z);
    }

    static std::pair<int, int> RedAndBluePoints() {
        return {battle().TeamPlayInfo.at(REDTEAM), battle().TeamPlayInfo.at(BLUETEAM)};
    }

    /// Tiger is red and the captain, Otter blue.
    std::uint16_t StartPuppetsBattle(const RoomPlan& plan) {
        // The client takes no part here, so that it can join the battle later, when there is
        // already a history.
        const std::uint16_t roomId = CreateRoom(tiger, plan);
        EnterRoom(otter, roomId);
        // Otter has to be ready before the captain starts, and both must finish loading before the
        // fight begins.
        GetReady(otter);
        StartBattle(tiger);
        FinishLoading(tiger);
        FinishLoading(otter);
        return roomId;
    }

    Puppet tiger{standIn, "Tiger"};
    Puppet otter{standIn, "Otter"};
};

TEST_F(BattleCourse, TeamsWaitAtTheirSpawnPointsUntilTheGameServerStartsThem) {
    OpenRoom({.mode = MODETYPE_TEAMSLAYER}, {&tiger, &otter});
    LoadBattle({&tiger, &otter});
    EXPECT_TRUE(IsOpen("NoticeUI"));
    Shot("battle-waiting");
    // Walking must have no effect yet, because the puppets have not finished loading.
    Hold(Key::W, 0.5f);
    EXPECT_LT(DistanceOverGround(me(), *battle().RedTeamSpawnPosition[0]), 0.01f);
    EXPECT_LT(DistanceOverGround(CharacterOf(tiger), *battle().BlueTeamSpawnPosition[0]), 0.01f);
    // Teams alternate in the order of joining, and each team fills its own points from 0: the
    // client gets red 0, Tiger blue 0 and Otter red 1.
    EXPECT_LT(DistanceOverGround(CharacterOf(otter), *battle().RedTeamSpawnPosition[1]), 0.01f);

    FinishLoading(tiger);
    FinishLoading(otter);
    Hold(Key::W, 0.5f);
    EXPECT_FALSE(IsOpen("NoticeUI"));
    EXPECT_GT(DistanceOverGround(me(), *battle().RedTeamSpawnPosition[0]), 1);
    const auto seen = tiger.battle.TakeAll(Command::Move_ACK).back().Read<MoveMessage>();
    // Tiger's last message may be a little older than the client's present position, hence the
    // tolerance.
    EXPECT_LT(glm::distance(seen.position, me().object().position()), 0.3f);
    EXPECT_EQ(standIn.tcp.Count(QV_ENDDATALOADING_REQ), 1u);
}

TEST_F(BattleCourse, OnlyEnemyKillsScoreAndTheDeadReturnProtected) {
    StartOnlineBattle({.mode = MODETYPE_TEAMSLAYER}, {&tiger, &otter});
    // Otter and the client are both red, so this kill gives neither points nor a kill, though the
    // death counts.
    Kill(otter, me().Id);
    Kill(tiger, otter.id());
    CatchUp();
    EXPECT_TRUE(me().Status.IsDeath());
    // Five points to blue for Tiger's kill of Otter, and none for the kill within the red team.
    EXPECT_EQ(RedAndBluePoints(), std::pair(0, 5));
    EXPECT_EQ(CharacterOf(otter).GetKillCount(), 0);
    EXPECT_EQ(CharacterOf(tiger).GetKillCount(), 1);
    EXPECT_EQ(me().PlayData.DeadCount, 1);

    Run(5.2f);
    EXPECT_EQ(me().Status.Current.HP, 100);
    EXPECT_TRUE(me().Status.Current.Invincibility);
}

TEST_F(BattleCourse, AKillEndsTheRoundAndTheNextBeginsAtTheSpawnPoints) {
    StartOnlineBattle({.mode = MODETYPE_TEAM}, {&tiger, &otter});
    Hold(Key::W, 0.5f);
    // Takes Tiger away from his spawn point, so that finding him there in the next round proves
    // that he was put back.
    MoveTo(tiger, battle().IndividualSpawnPosition[3]->position());
    Kill(otter, tiger.id());
    CatchUp();
    Shot("battle-round-end");
    EXPECT_EQ(RedAndBluePoints(), std::pair(1, 0));
    EXPECT_EQ(me().PlayData.RoundWin, 1);
    EXPECT_EQ(CharacterOf(tiger).PlayData.RoundLose, 1);
    // From here on the log must stay empty: between rounds the client neither moves nor sends
    // datagrams, even with a key held.
    standIn.udp.ClearLog();
    const Vec3 halted = me().object().position();
    Hold(Key::W, 3);
    EXPECT_LT(glm::distance(me().object().position(), halted), 0.05f);
    EXPECT_THAT(standIn.udp.commands(), IsEmpty());

    // Together with the 3 seconds above this makes 5.2, by which time the next round has begun.
    Run(2.2f);
    EXPECT_EQ(battle().CurrentRound, 2);
    EXPECT_FALSE(InputBlock::All);
    EXPECT_TRUE(CharacterOf(tiger).Status.IsAlive());
    EXPECT_LT(DistanceOverGround(me(), *battle().RedTeamSpawnPosition[0]), 0.05f);
    EXPECT_LT(DistanceOverGround(CharacterOf(tiger), *battle().BlueTeamSpawnPosition[0]), 0.05f);
}

TEST_F(BattleCourse, ALateJoinerOfARoundModeWatchesWithTheScoreUntilTheNextRound) {
    const std::uint16_t roomId = StartPuppetsBattle({.mode = MODETYPE_TEAM});
    // Tiger is red here and wins the first and third rounds, Otter the second, which gives 2 to 1
    // and makes the fourth round the current one.
    for (const auto& [winner, loser] : {std::pair{&tiger, &otter}, {&otter, &tiger}, {&tiger, &otter}}) {
        Kill(*winner, loser->id());
        // The server's time alone has to pass, since the client is not yet in the battle. The 5.5
        // seconds outlast the pause between two rounds.
        standIn.Run(5.5);
    }
    JoinRunningBattle(roomId);
    EXPECT_EQ(RedAndBluePoints(), std::pair(2, 1));
    EXPECT_EQ(battle().CurrentRound, 4);
    EXPECT_EQ(CharacterOf(tiger).GetKillCount(), 2);
    EXPECT_EQ(CharacterOf(otter).PlayData.DeadCount, 2);
    // A watcher counts as dead until a round begins with him in it.
    EXPECT_TRUE(me().Status.IsWatch && me().Status.IsDeath());
    EXPECT_FALSE(IsOpen("NoticeUI"));
    EXPECT_EQ(tiger.Expect(QV_INTRUSIONUSERSERIAL_NOTICE).Read<std::uint16_t>(), me().Id);

    Kill(tiger, otter.id());
    Run(5.3f);
    EXPECT_TRUE(me().Status.IsAlive());
    EXPECT_FALSE(me().Status.IsWatch || InputBlock::All);
    // Tiger holds red point 0, so the client, third to join, gets red point 1.
    EXPECT_LT(DistanceOverGround(me(), *battle().RedTeamSpawnPosition[1]), 0.05f);
}

TEST_F(BattleCourse, ALateJoinerOfAnOpenGamePlaysAtOnceAmongTheOthersAsTheyAre) {
    const std::uint16_t roomId = StartPuppetsBattle({});
    // Sent before the client is there. It can learn of the drawn pistol just from what it is told
    // on joining.
    tiger.SendToBattle(Command::Input, KeyMessage{tiger.id(), static_cast<int>(KeyEvent::Weapon2), true});
    Kill(tiger, otter.id());
    standIn.Run(100);
    JoinRunningBattle(roomId);
    Run(1);
    EXPECT_FALSE(InputBlock::All);
    EXPECT_EQ(CharacterOf(tiger).GetKillCount(), 1);
    EXPECT_EQ(CharacterOf(tiger).Inven->CurrentWeapon->OriginName, "BerettaM92F");
    // Otter receives the newcomer's movements, so he really plays and does not merely watch.
    EXPECT_TRUE(otter.battle.Has(Command::Move_ACK));
}

TEST_F(BattleCourse, WithoutTeamsARespawnGoesToThePointThatTheServerNamesIfThereIsOne) {
    StartOnlineBattle({.mode = MODETYPE_SINGLE}, {&tiger});
    // The last value of each entry names a spawn point. 7 exists and is used; 200 does not, so
    // Tiger goes to point 1, his own place in the order of joining.
    standIn.tcp.Push(QV_USER_REVIVE_NOTICE, U8(2), SpawnEntry{me().Id, 0, 7}, SpawnEntry{tiger.id(), 0, 200});
    CatchUp();
    EXPECT_LT(DistanceOverGround(me(), *battle().IndividualSpawnPosition[7]), 0.01f);
    EXPECT_LT(DistanceOverGround(CharacterOf(tiger), *battle().IndividualSpawnPosition[1]), 0.01f);
}

TEST_F(BattleCourse, AnotherLateJoinerAppearsWithTheNextRound) {
    StartOnlineBattle({.mode = MODETYPE_TEAM}, {&tiger});
    JoinLate(otter, serverRoom().id);
    CatchUp();
    // In a round mode the newcomer has no character until the running round is over.
    EXPECT_FALSE(Character::Find(otter.id()));
    Kill(tiger, me().Id);
    Run(5.3f);
    EXPECT_THAT(battle().TeamInfo[REDTEAM], ElementsAre(&me(), &CharacterOf(otter)));
}

TEST_F(BattleCourse, APlayerWhoLeavesVanishesAndCanBeHitAfterRejoining) {
    StartOnlineBattle({}, {&tiger, &otter});
    Kill(tiger, otter.id());
    CatchUp();
    // Otter leaves while dead. Neither that state nor his death count may come back with him.
    LeaveBattle(otter);
    CatchUp();
    EXPECT_FALSE(Character::Find(otter.id()));
    // The client's player and Tiger remain.
    EXPECT_EQ(battle().TeamInfo[INDIVIDUAL].size(), 2u);

    JoinLate(otter, serverRoom().id);
    Run(1);
    Shoot(tiger, otter.id(), 30);
    CatchUp();
    EXPECT_EQ(battle().TeamInfo[INDIVIDUAL].size(), 3u);
    EXPECT_EQ(CharacterOf(otter).Status.Current.HP, 70);
    EXPECT_EQ(CharacterOf(otter).PlayData.DeadCount, 0);
}

TEST_F(BattleCourse, AfterSilenceTheClientEntersAgainFromANewSocket) {
    StartOnlineBattle({}, {&tiger});
    // The address under which the server knows the client, read anew at each call so that a change
    // shows.
    const auto address = [&] { return *server::MatchOf(serverRoom())->Find(me().Id)->address; };
    const Endpoint before = address();
    standIn.udp.ClearLog();
    // The server stops answering movements, latency questions and entry requests, which to the
    // client looks like a dead connection.
    for (const CommandId answered : {Command::Move, Command::NG_PLAY_LATENCY_REQ, Command::NG_ENTER_REQ})
        standIn.udp.Ignore(answered);
    // The client stays patient for 1.9 seconds and has asked once to enter again by the time 3
    // have passed.
    Run(1.9f);
    EXPECT_EQ(standIn.udp.Count(Command::NG_ENTER_REQ), 0u);
    Run(1.1f);
    EXPECT_EQ(standIn.udp.Count(Command::NG_ENTER_REQ), 1u);

    for (const CommandId answered : {Command::Move, Command::NG_PLAY_LATENCY_REQ, Command::NG_ENTER_REQ})
        standIn.udp.Heed(answered);
    Run(1.5f);
    // A hit from Tiger reaches the client, which shows that messages now go to the new address.
    Shoot(tiger, me().Id, 30);
    CatchUp();
    EXPECT_NE(address(), before);
    EXPECT_EQ(me().Status.Current.HP, 70);
    EXPECT_FALSE(IsOpen("TextUI"));
    // Entering again must not report the end of loading a second time.
    EXPECT_EQ(standIn.tcp.Count(QV_ENDDATALOADING_REQ), 1u);
}

TEST_F(BattleCourse, BeingDroppedLeadsBackToTheLobbyAndOutOfTheRoom) {
    StartOnlineBattle({}, {&tiger, &otter});
    // Neither a notice about another player nor one with false for the client may end the battle;
    // it takes the own id together with true.
    standIn.udp.Push(Command::NG_NETDISCON_ACK, tiger.id(), true);
    standIn.udp.Push(Command::NG_NETDISCON_ACK, me().Id, false);
    CatchUp();
    EXPECT_FALSE(IsOpen("TextUI"));
    standIn.udp.Push(Command::NG_NETDISCON_ACK, me().Id, true);
    CatchUp();
    ASSERT_TRUE(ShowsMessage(18, 2111));
    // The cursor has to be free, or the player could not press the button of the message.
    EXPECT_FALSE(Input::isCursorLocked());

    standIn.tcp.ClearLog();
    Tap("TextUI/okButton");
    // The order counts: the exit is sent first, then the wear of the equipment.
    EXPECT_THAT(standIn.tcp.commands(), ElementsAre(QV_EXITGAME_REQ, QV_SAVEEQUIPDURATIONINDB_REQ));
    EXPECT_TRUE(tiger.battle.Has(Command::EXIT_DURINGPLAY_ACK));
    // The client was captain, so after he leaves the room passes to Tiger.
    EXPECT_EQ(tiger.Expect(QV_CHANGEORDER_NOTICE).Read<std::uint16_t>(), tiger.id());
    WaitForLobby();
    // Pointers left from the battle would dangle in the lobby, so all three must be null.
    EXPECT_FALSE(Ingame::Instance || Network_Ingame::MyCharacter || Character::Player);
}

TEST_F(BattleCourse, TwoBattlesInARowEachEndAndSaveTheirResults) {
    // With a condition of 1 a single kill ends the battle.
    OpenRoom({.condition = 1}, {&tiger});
    for (int played = 1; played <= 2; ++played) {
        LoadBattle({&tiger});
        FinishLoading(tiger);
        AwaitStart();
        // In the second battle this shows that the counts of the first were not carried over.
        EXPECT_EQ(me().PlayData.DeadCount, 0);
        Kill(tiger, me().Id);
        Run(0.9f);
        EXPECT_FALSE(IsOpen("ResultUI"));
        // The results open about a second after the last kill: not yet at 0.9 seconds, but by 1.1.
        Run(0.2f);
        EXPECT_TRUE(InputBlock::All);
        EXPECT_FALSE(InGameSend::ReadyToSend);
        EXPECT_TRUE(IsOpen("ResultUI"));

        me().PlayData.RewardPoint = 600;
        Tap("ResultUI/exitButton");
        WaitForLobby();
        Wait("Lobby_EnterRoomUI");

        // Deaths add up in the server's record: 1 after the first battle, 2 after the second.
        EXPECT_EQ(robin().mainCharacter()->death, played);
        EXPECT_EQ(MyAccount().qv_character[0].exp, robin().mainCharacter()->exp);
        const auto wearOf = [&](std::size_t slot) {
            const std::int32_t serial = robin().loadouts[0].iware[slot];
            // The client's copy of the item must agree with the server's before the wear is worth
            // computing.
            EXPECT_EQ(MyAccount().qv_item.Find(serial)->duration, robin().FindItem(serial)->duration);
            return server::kFullDurability - robin().FindItem(serial)->duration;
        };
        // The main weapon loses 1000 in each battle, so 2000 after two, while the melee weapon
        // does not wear.
        EXPECT_EQ(wearOf(server::LoadoutSlot::Main), 1000 * played);
        EXPECT_EQ(wearOf(server::LoadoutSlot::Melee), 0);
    }
    Wait("Popup_RankUPUI");
    EXPECT_EQ(MyAccount().rank, 1);
    EXPECT_EQ(standIn.tcp.Last(QV_CLAN_USER_SAVEGAMEPOINT_REQ).body(), Bytes(71));
}

TEST_F(BattleCourse, ThePlayerIsFoundByIdAfterANewNickname) {
    OpenRoom({}, {&tiger});
    // The room still lists the player under the old nickname, so a search by name would fail.
    MyAccount().nick = "Renamed";
    LoadBattle({&tiger});
    EXPECT_EQ(me().Id, standIn.clientPlayer().id);
}

TEST_F(BattleCourse, WithoutAnOwnRecordThePlayerIsSentBack) {
    OpenRoom({}, {&tiger});
    MyAccount().nick = "Renamed";
    // With both nickname and id changed no member of the room matches the account, and the client
    // cannot tell which character is its own.
    MyAccount().id = 999;
    GetReady(tiger);
    // Sent directly, because no battle will open that a helper could wait for.
    SendToGameServer(QV_GAMESTART_REQ);
    Wait("TextUI", 30);
    ASSERT_TRUE(ShowsMessage(18, 2111));
    Tap("TextUI/okButton");
    WaitForLobby();
    EXPECT_THAT(standIn.udp.commands(), IsEmpty());
}

TEST_F(BattleCourse, TrainingHasItsDummiesAndSendsNoDatagram) {
    StartTraining();
    Hold(Key::W, 3);
    Shot("training");
    // Ten dummies, with the ids 65000 to 65009.
    EXPECT_TRUE(Character::Find(65009));
    EXPECT_FALSE(Character::Find(65010));
    EXPECT_THAT(standIn.udp.commands(), IsEmpty());
}

TEST_F(BattleCourse, TheMemberTableFollowsTheRoom) {
    StartOnlineBattle({}, {&tiger});
    standIn.tcp.Push(QV_ENTERROOM_NOTICE, Hex("6300 4100 05 00 00 00 00 00 07 00 0000 00000000 00000000 00"
                                              "00000000 00000000 00000000 00000000 03000000 02 01000000"
                                              "ff000000 04000000"));
    standIn.tcp.Push(QV_CHANGEORDER_NOTICE, U16(99), true);
    // 98 is not in the room and stands before 99. It must be passed over without adding a member
    // and without losing the entry behind it.
    standIn.tcp.Push(QV_ALLUSERSTATE_NOTICE, U8(2), U16(98), U8(1), U16(99), U8(5));
    Step();
    const QV_GAMEROOM_USERINFO& member = *MyRoom().room_userdata.Find(99);
    // The expected values all differ, so a field read from the wrong place would show.
    EXPECT_EQ(std::tuple(member.pos, member.rank, member.nCode, member.rainbow_type, member.rainbow_pos[0]),
              std::tuple(5, 7, 3, 2, 4));
    EXPECT_EQ(std::tuple(member.captain, member.team_viproom, member.ready), std::tuple(true, true, 5));
    // The captaincy moves: naming 99 takes it from the client's player.
    EXPECT_FALSE(MyRoom().room_userdata.Find(me().Id)->captain);
    EXPECT_FALSE(MyRoom().room_userdata.contains(98));
}

TEST_F(BattleCourse, AShotOrThrowWithAWeaponNotInHandDrawsItAndHurtsNobody) {
    StartOnlineBattle({}, {&tiger});
    Run(1);
    const auto held = [&] { return CharacterOf(tiger).Inven->CurrentWeapon->OriginName; };
    // The ray claims 30 damage to the client's player. As the shot comes from a weapon Tiger does
    // not hold, health must stay at 100.
    const ShotRay ray{.attackedId = me().Id, .damage = 30, .hitboxName = "Bip01 Spine2"};
    tiger.SendToBattle(Command::Fire, ShotMessage{tiger.id(), "BerettaM92F", {ray}});
    Run(1);
    EXPECT_EQ(held(), "BerettaM92F");
    EXPECT_EQ(me().Status.Current.HP, 100);

    // The same for a throw: a fire animation of the grenade type has to bring the grenade into his
    // hand.
    tiger.SendToBattle(Command::Animation, tiger.id(), I32(PlayerAnimator::AnimationType::Fire),
                       I32(PlayerAnimator::ThirdType::Grenade));
    Run(0.7f);
    EXPECT_EQ(CharacterOf(tiger).Inven->CurrentWeapon->WeaponType, PlayerAnimator::ThirdType::Grenade);
    EXPECT_EQ(CharacterOf(tiger).AnimatorManager->GetCurrent(), PlayerAnimator::AnimationType::Fire);
}

TEST_F(BattleCourse, ALateJoinersViewIsForHimAloneAndStopsAtAStranger) {
    StartOnlineBattle({}, {&tiger, &otter});
    const auto show = [&](std::uint16_t targetId, int kills) {
        // An unknown id stands between the two puppets. Reading ends there, so Tiger gets his
        // kills and Otter, who comes after it, does not.
        const BattleViewMessage view{targetId, 60, {{tiger.id(), 100, {}, kills}, {999}, {otter.id(), 100, {}, kills}}};
        standIn.udp.Push(Command::NG_GAME_PROTOCOL_ALL_AROUND_ACK, U8(ALLAROUND_PACKET_ID::USER_DATA_FOR_NEWUSER),
                         view);
    };
    show(me().Id, 3);
    // Addressed to Otter, so the client must ignore it and Tiger keeps 3 kills instead of 4.
    show(otter.id(), 4);
    CatchUp();
    EXPECT_EQ(CharacterOf(tiger).GetKillCount(), 3);
    EXPECT_EQ(CharacterOf(otter).GetKillCount(), 0);
}

TEST_F(BattleCourse, HostileMessagesChangeNothing) {
    StartOnlineBattle({}, {&tiger});
    const Vec3 place = CharacterOf(tiger).object().position();
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    // NaN fails every comparison, so a plain distance or range check could let it through and
    // spoil the position for good.
    standIn.udp.Push(Command::Move_ACK, MoveMessage{.id = tiger.id(), .position = {notANumber, 0, 0}});
    // The other broken messages are a negative number of rays, a team that does not exist and a
    // round start without a body.
    standIn.udp.Push(Command::Fire_ACK, tiger.id(), std::string("M4A1"), I32(-1));
    standIn.tcp.Push(QV_ENDGAMEROUND_REQ, U8(200));
    standIn.tcp.Push(QV_ROUNDSTART_NOTICE);
    // A template that is looked for and missing would be a warning, which fails the test.
    for (const std::string name : {"../Scenes/Lobby", "Nothing", ""}) {
        tiger.SendToBattle(Command::ThrowGrenade, ThrowMessage{.id = tiger.id(), .name = name});
        standIn.udp.Push(Command::Bomb_ACK, BlastMessage{.id = tiger.id(), .effect = name});
        tiger.SendToBattle(Command::NG_GAME_PROTOCOL_ALL_AROUND_REQ, U8(ALLAROUND_PACKET_ID::PickUp), tiger.id(),
                           me().Id, name);
    }
    Run(1);
    EXPECT_LT(glm::distance(CharacterOf(tiger).object().position(), place), 0.2f);
    EXPECT_EQ(CharacterOf(tiger).Inven->CurrentWeapon->OriginName, "M4A1");
    // This mode keeps no team scores, so an entry here would come from the made-up team 200.
    EXPECT_THAT(battle().TeamPlayInfo, IsEmpty());
}

TEST_F(BattleCourse, SurvivesNoiseAboutARealCharacter) {
    StartOnlineBattle({.mode = MODETYPE_TEAM}, {&tiger});
    // A fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 random(9);
    for (int round = 0; round < 30; ++round) {
        for (CommandId command = Command::Fire_ACK; command <= Command::DAMAGE_ACK; ++command) {
            Bytes noise(random() % 60);
            // Three bytes in four are below 20, which makes believable counts and kinds frequent,
            // so that the noise gets further than the first check.
            std::ranges::generate(noise,
                                  [&] { return static_cast<std::uint8_t>(random() % 4 ? random() % 20 : random()); });
            // This message tells of a player leaving, and the test needs its characters to stay.
            if (command != Command::EXIT_DURINGPLAY_ACK)
                standIn.udp.Push(command, round % 2 ? tiger.id() : me().Id, noise);
        }
        CatchUp();
    }
}

} // namespace
} // namespace corvane
