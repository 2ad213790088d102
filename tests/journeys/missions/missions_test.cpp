#include "battle/camera/player_camera.h"
#include "battle/input/input_manager.h"
#include "battle/pools/pooling_manager.h"
#include "battle/protocol/network_ingame.h"
#include "battle_scene/hud/in_game_ui.h"
#include "battle_scene/missions/mission_manager.h"
#include "battle_scene/missions/mission_ui.h"
#include "battle_scene/voice/text_to_speech_ui.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/platform/speech.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/widgets.h"
#include "foundation/records/user_info.h"
#include "foundation/texts/language_manager.h"
#include "support/battle_journey.h"
#include "support/bytes.h"
#include "support/drive_process.h"

namespace corvane {
namespace {

using enum EGameModeType;
using enum eTEAMFLAG;
using enum ALLAROUND_PACKET_ID;
using Command = IngameProtocol;

constexpr std::array kSides{Vec3{1, 0, 0}, Vec3{-1, 0, 0}, Vec3{0, 0, 1}, Vec3{0, 0, -1}};

/// The client is red and the captain; Tiger is blue, Otter the client's red team mate.
class Missions : public BattleJourney {
protected:
    static MissionManager& missions() { return MissionManager::Instance(); }
    // Dereferences the current in-game UI, so it may be called only while a battle is on screen.
    // missions() has no such limit and is still used after the battle is left.
    static MissionUI& display() { return *InGameUI::current()->missionUI; }

    // The panel's active state decides, not its text: a hidden panel reads as empty whatever was
    // last written in it.
    static std::string Message() {
        return display().ResultMessage->active()
                   ? display().ResultMessage->FindDescendant("resultText")->GetComponent<Text>()->text()
                   : std::string{};
    }
    static std::string TextOf(int id) { return TLanguageManager::GetText(TextId{id}); }

    /// Stands the player on a free side of the object, looking at it from within reach of its collider.
    void StepUpTo(const Object& target, float distance, float aimHeight, float reach = mission::kReach) {
        const Vec3 middle = target.position() + Vec3{0, aimHeight, 0};
        // A side is good when Aim finds something within reach after five steps, which let the
        // view follow the move. With a distance of 1.75 the player tries x + 1.75 first, then x -
        // 1.75, z + 1.75 and z - 1.75.
        for (const Vec3& side : kSides) {
            me().SetPosition(target.position() + side * distance, Vec3{0});
            Step(5);
            AimAt(middle);
            if (mission::Aim(reach))
                return;
        }
        // FAIL returns from this helper alone, so the calling test carries on with the failure
        // recorded.
        FAIL() << "cannot reach " << target.name() << " at " << target.position().x << "," << target.position().y << ","
               << target.position().z << " active " << target.activeInTree();
    }

    // Cuts the id down to its low byte, because the tests read the sub-id from the packet as one
    // byte. An id of 0x0102 would have to be compared as 2.
    static std::uint16_t Sub(ALLAROUND_PACKET_ID id) { return static_cast<std::uint8_t>(id); }

    Puppet tiger{standIn, "Tiger"};
    Puppet otter{standIn, "Otter"};
};

TEST_F(Missions, ARedPlantAtSiteTwoCountsDownInColourAndTheExplosionWinsTheRound) {
    StartOnlineBattle({.mode = MODETYPE_TEAM, .map = MAP_INDEX::MAP_DESERTCAMP}, {&tiger, &otter});
    BlastingMission& bomb = missions()._BlastingMission;
    ASSERT_TRUE(missions().RunningBomb());
    EXPECT_TRUE(bomb.BombArea1->active() && bomb.BombArea2->active());

    StepUpTo(*bomb.BombArea2, 1.75f, 1.6f);
    EXPECT_TRUE(display().BombInstall->object().active());
    // Let go early: the bar starts again from nothing.
    Hold(Key::E, 1);
    EXPECT_FALSE(display().Red_BlastingMissionBar->object().active());
    EXPECT_EQ(display().Red_BlastingMissionBar->value(), 0);
    EXPECT_EQ(standIn.udp.Count(Command::MISSIONOBJ_INSTALL_REQ), 0u);

    // A hold of 4.3 s completes the plant where 1 s did not. CatchUp has to follow, since the
    // message and the change of the sites wait for the server's announcement.
    Hold(Key::E, 4.3f);
    CatchUp();
    // The extra parentheses keep the comma in Read's template list from splitting the macro's
    // arguments.
    EXPECT_EQ((standIn.udp.Last(Command::MISSIONOBJ_INSTALL_REQ).Read<std::uint16_t, std::int32_t>()),
              (std::tuple(me().Id, 2)));
    EXPECT_EQ((tiger.battle.Expect(Command::MISSIONOBJ_INSTALL_ACK).Read<std::uint16_t, std::int32_t>()),
              (std::tuple(me().Id, 2)));
    EXPECT_EQ(Message(), TextOf(1622));
    EXPECT_FALSE(bomb.BombArea1->active());
    EXPECT_TRUE(bomb.BombArea2->active());
    EXPECT_EQ(bomb.BombArea2->GetComponentInChildren<MeshRenderer>()->material(), bomb.BombInstall);
    EXPECT_EQ(display().T_sec->text(), "45");
    Shot("bomb-planted");

    // Each call runs on from where the last one ended, so the checks fall about 19.5, 20.5 and
    // 35.5 s after the plant. Of 45 s that leaves 25.5, 24.5 and 9.5, shown rounded up as 26, 25
    // and 10.
    const auto colourAt = [&](float seconds) {
        Run(seconds);
        return display().BombTimerBg->color();
    };
    EXPECT_EQ(colourAt(19.5f), Color::FromRgb(0xE8EDF2));
    EXPECT_EQ(display().T_sec->text(), "26");
    EXPECT_EQ(colourAt(1), Color::FromRgb(0xFFB020));
    EXPECT_EQ(display().T_sec->text(), "25");
    EXPECT_EQ(colourAt(15), Color::FromRgb(0xE5484D));
    EXPECT_EQ(display().T_sec->text(), "10");
    Shot("bomb-last-seconds");
    EXPECT_EQ(standIn.udp.Count(Command::MISSIONOBJ_EXPLOSION_REQ), 0u);

    // 35.5 + 11 = 46.5 s is past the end of the 45 s countdown, and the client itself then sends
    // the explosion request, exactly once.
    Run(11);
    CatchUp();
    EXPECT_EQ(standIn.udp.Count(Command::MISSIONOBJ_EXPLOSION_REQ), 1u);
    EXPECT_EQ(Message(), TextOf(1625));
    EXPECT_EQ(battle().TeamPlayInfo.at(REDTEAM), 1);
    EXPECT_EQ(me().PlayData.MissionCount, 1);
}

TEST_F(Missions, DyingWhilePlantingEndsTheHoldAndTakesThePromptAway) {
    StartOnlineBattle({.mode = MODETYPE_TEAM, .map = MAP_INDEX::MAP_DESERTCAMP}, {&tiger, &otter});
    BlastingMission& bomb = missions()._BlastingMission;
    StepUpTo(*bomb.BombArea1, 1.75f, 1.6f);
    InputFeed::SetKey(Key::E, true);
    Run(2);
    ASSERT_TRUE(display().Red_BlastingMissionBar->object().active());
    Kill(tiger, me().Id);
    CatchUp();
    ASSERT_TRUE(me().Status.IsDeath());
    // The key stays down across the death. 2 + 4 s is longer than a whole plant takes, so a hold
    // that outlived the player would have sent its request by now.
    Run(4);
    InputFeed::SetKey(Key::E, false);
    Step();
    EXPECT_FALSE(display().Red_BlastingMissionBar->object().active());
    EXPECT_FALSE(display().BombInstall->object().active());
    EXPECT_FALSE(bomb.CheckInstallBomb);
    EXPECT_EQ(standIn.udp.Count(Command::MISSIONOBJ_INSTALL_REQ), 0u);
}

TEST_F(Missions, ADefuseStopsTheTickingWinsForBlueAndTheNextRoundHasBothSitesReady) {
    StartOnlineBattle({.mode = MODETYPE_TEAM, .map = MAP_INDEX::MAP_DESERTCAMP}, {&tiger, &otter});
    BlastingMission& bomb = missions()._BlastingMission;
    StepUpTo(*bomb.BombArea1, 1.75f, 1.6f);
    Hold(Key::E, 4.3f);
    CatchUp();
    ASSERT_TRUE(bomb.countdown);
    // A second announcement of the round starts no second countdown.
    standIn.udp.Push(Command::MISSIONOBJ_INSTALL_ACK, otter.id(), std::int32_t{2});
    CatchUp();
    EXPECT_TRUE(bomb.BombArea1->active());
    EXPECT_FALSE(bomb.BombArea2->active());

    Run(5);
    tiger.SendToBattle(Command::MISSIONOBJ_DISMANTLING_REQ, tiger.id());
    CatchUp();
    EXPECT_EQ(Message(), TextOf(1624));
    EXPECT_FALSE(bomb.countdown);
    EXPECT_FALSE(bomb.EffSoundC4.isHeld());
    EXPECT_EQ(battle().TeamPlayInfo.at(BLUETEAM), 1);
    // Red may not plant again in this round.
    Hold(Key::E, 4.3f);
    // The one request is the plant from the start of the test, so this second full hold sent
    // nothing.
    EXPECT_EQ(standIn.udp.Count(Command::MISSIONOBJ_INSTALL_REQ), 1u);

    Run(6);
    CatchUp();
    EXPECT_EQ(battle().CurrentRound, 2);
    EXPECT_TRUE(bomb.BombArea1->active() && bomb.BombArea2->active());
    EXPECT_EQ(bomb.BombArea1->GetComponentInChildren<MeshRenderer>()->material(), bomb.BombReady);
    EXPECT_FALSE(bomb.CheckInstallBomb);
    EXPECT_EQ(bomb.tmpID, 0);
    EXPECT_FALSE(display().BlastingMissionTimer->active());
}

TEST_F(Missions, OnlyALivingRedPlayerEscapesIntoTheSafeZone) {
    StartOnlineBattle({.mode = MODETYPE_TEAM, .map = MAP_INDEX::MAP_SHANGHAI}, {&tiger, &otter});
    EscapeMission& escape = missions()._EscapeMission;
    ASSERT_TRUE(missions().RunningEscape());
    Kill(tiger, me().Id);
    CatchUp();
    me().SetPosition(escape.SafeZone->position() + Vec3{0, 0.2f, 0}, Vec3{0});
    Run(1);
    // Tiger receives what the server relays, so an inbox without this packet means the dead client
    // reported no escape.
    EXPECT_FALSE(tiger.battle.Has(Command::NG_GAME_PROTOCOL_ALL_AROUND_ACK));

    // Otter is red's last living player, so his death ends the round, and the client is alive
    // again in the next one.
    Kill(tiger, otter.id());
    Run(6);
    CatchUp();
    ASSERT_TRUE(me().Status.IsAlive());
    Run(3);
    StepUpTo(*escape.SafeZone, 2.2f, 1.6f);
    Run(0.5f);
    CatchUp();
    // Taking the packets out also clears the way for round 3, where the inbox has to be empty at
    // first.
    auto relayed = tiger.battle.TakeAll(Command::NG_GAME_PROTOCOL_ALL_AROUND_ACK);
    ASSERT_FALSE(relayed.empty());
    Packet& first = relayed.front();
    EXPECT_EQ((first.Read<std::uint8_t, bool>()), (std::tuple(Sub(ESCAPE_DATA_RESULT), true)));
    EXPECT_EQ(Message(), TextOf(1631));
    EXPECT_EQ(me().PlayData.MissionCount, 1);
    EXPECT_EQ(battle().TeamPlayInfo.at(REDTEAM), 1);
    Shot("escaped");

    // The escape still counts for the first 3 s of the next round.
    RunUntil([] { return battle().CurrentRound == 3; });
    StepUpTo(*escape.SafeZone, 2.2f, 1.6f);
    Run(1);
    CatchUp();
    EXPECT_TRUE(tiger.battle.TakeAll(Command::NG_GAME_PROTOCOL_ALL_AROUND_ACK).empty());
    // The player does not move between the two checks; only time passes. The escape is then
    // reported from where he already stands, and his count goes on from 1 to 2.
    Run(2);
    CatchUp();
    EXPECT_FALSE(tiger.battle.TakeAll(Command::NG_GAME_PROTOCOL_ALL_AROUND_ACK).empty());
    EXPECT_EQ(me().PlayData.MissionCount, 2);
}

TEST_F(Missions, AMateTakesUpTheDroppedObjectAndDeliversIt) {
    StartOnlineBattle({.mode = MODETYPE_TEAM, .map = MAP_INDEX::MAP_NERVEGAS}, {&tiger, &otter});
    PlunderMission& plunder = missions()._PlunderMission;
    ASSERT_TRUE(missions().RunningPlunder());
    const Vec3 start = plunder.initPosition;
    MoveTo(otter, start);
    otter.SendToBattle(Command::NG_GAME_PROTOCOL_ALL_AROUND_REQ, U8(PLUNDER_DATA_RUN),
                       PlunderRunMessage{true, otter.id()});
    CatchUp();
    EXPECT_EQ(Message(), TextOf(1626));
    // A mate's pickup reaches the client as a packet: the object in the scene disappears, the
    // delivery point shows, and P_Obj holds the copy that is carried.
    EXPECT_FALSE(plunder.Object->active());
    EXPECT_TRUE(plunder.StartingPoint->active());
    ASSERT_TRUE(plunder.P_Obj);

    Kill(tiger, otter.id());
    standIn.Run(1.5);
    CatchUp();
    EXPECT_EQ(Message(), TextOf(1628));
    EXPECT_TRUE(plunder.Object->active());
    EXPECT_FALSE(plunder.P_Obj);
    Run(1);

    StepUpTo(*plunder.Object, 1.6f, 0.4f, mission::kPickUpReach);
    EXPECT_TRUE(display().PlunderObjBtn->object().active());
    Press(Key::E);
    Press(Key::E);
    CatchUp();
    // Counts what the client sent, so Otter's earlier request is not in it. The second press came
    // before any CatchUp and must not ask again.
    EXPECT_EQ(standIn.udp.Count(Command::NG_GAME_PROTOCOL_ALL_AROUND_REQ), 1u);
    // RealGetObject is this client's own claim and GlobalGetObject is true whoever carries the
    // object, so both are set only when the client is the carrier.
    EXPECT_TRUE(plunder.RealGetObject && plunder.GlobalGetObject);
    EXPECT_TRUE(display().PlunderImg->object().active());
    Shot("carrying");

    StepUpTo(*plunder.StartingPoint, 1.9f, 1.6f);
    Run(0.3f);
    CatchUp();
    EXPECT_EQ(Message(), TextOf(1629));
    EXPECT_EQ(battle().TeamPlayInfo.at(REDTEAM), 1);
    auto seen = tiger.battle.TakeAll(Command::NG_GAME_PROTOCOL_ALL_AROUND_ACK);
    ASSERT_FALSE(seen.empty());
    // The relayed pickups have the same packet type and come earlier in the list, so the result is
    // the last one.
    Packet& result = seen.back();
    EXPECT_EQ((result.Read<std::uint8_t, bool>()), (std::tuple(Sub(PLUNDER_DATA_RESULT), true)));
}

TEST_F(Missions, APhraseIsSpokenOnceAndShownToTheSenderAndHisMatesOnly) {
    StartOnlineBattle({.mode = MODETYPE_TEAM, .map = MAP_INDEX::MAP_DESERTCAMP}, {&tiger, &otter});
    std::vector<std::string> said;
    // Serves as the owner of the callback. It is declared after the vector the callback writes to,
    // so it is destroyed first, while that vector still exists.
    struct Listener : Referable {
    } listener;
    Speech::onSaid().Add(&listener, [&](const std::string& text) { said.push_back(text); });
    TextToSpeechUI& voice = *InGameUI::current()->textToSpeechUI;

    Press(Key::V);
    ASSERT_TRUE(voice.ttsDisplay->object().active());
    Shot("quick-voice");
    Tap("phrases/ttsPhrase(Clone)");
    CatchUp();
    const std::string phrase = TextOf(7170);
    EXPECT_EQ(said, std::vector{phrase});
    EXPECT_FALSE(voice.ttsDisplay->object().active());
    EXPECT_EQ(voice.text->text(), "[" + MyAccount().nick + "] " + phrase);
    // The leading byte is 7 from the red players here, and 8 from blue Tiger below and from the
    // player without a team in the next test.
    EXPECT_EQ((standIn.tcp.Last(QV_CHATINROOMALL_REQ).Read<std::uint8_t, std::string>()), (std::tuple(7, phrase)));
    EXPECT_EQ((otter.Expect(QV_CHATINROOMALL_ACK).Read<std::uint8_t, std::string, std::string>()),
              (std::tuple(7, MyAccount().nick, phrase)));
    Run(2.1f);
    EXPECT_FALSE(voice.ttsMsg->active());

    otter.Send(QV_CHATINROOMALL_REQ, U8(7), std::string{"<speak>Push <b>left</b></speak>"});
    tiger.Send(QV_CHATINROOMALL_REQ, U8(8), std::string{"Blue only"});
    CatchUp();
    // Two phrases were sent and one was added, so Tiger's stayed unheard. Tags are left out of the
    // speech, while the shown text keeps them as they came.
    EXPECT_EQ(said.size(), 2u);
    EXPECT_EQ(said.back().find('<'), std::string::npos);
    EXPECT_EQ(voice.text->text(), "[Otter] <speak>Push <b>left</b></speak>");
    Run(2.1f);
    EXPECT_FALSE(voice.ttsMsg->active());
    voice.ttsDisplay->ReqTTS(99);
    EXPECT_EQ(said.size(), 2u);

    // A tap anywhere else closes the panel and sends nothing.
    Press(Key::V);
    ASSERT_TRUE(voice.ttsDisplay->object().active());
    Tap("uiNickName");
    EXPECT_FALSE(voice.ttsDisplay->object().active());
    EXPECT_EQ(standIn.tcp.Count(QV_CHATINROOMALL_REQ), 1u);
    EXPECT_TRUE(Input::isCursorLocked());
}

TEST_F(Missions, APlayerWithoutATeamSendsHisPhraseAsTheOthersKindAndHearsNone) {
    StartOnlineBattle({.mode = MODETYPE_SINGLE, .map = MAP_INDEX::MAP_DESERTCAMP}, {&tiger});
    ASSERT_EQ(me().GetTeamFlag(), INDIVIDUAL);
    Press(Key::V);
    Tap("phrases/ttsPhrase(Clone)");
    CatchUp();
    EXPECT_EQ(standIn.tcp.Last(QV_CHATINROOMALL_REQ).Read<std::uint8_t>(), 8);
    // Lets the client's own phrase leave the display first; otherwise an active ttsMsg at the end
    // would not have to be Tiger's.
    Run(2.1f);
    tiger.Send(QV_CHATINROOMALL_REQ, U8(8), std::string{"Over here"});
    CatchUp();
    EXPECT_FALSE(InGameUI::current()->textToSpeechUI->ttsMsg->active());
}

} // namespace
} // namespace corvane

namespace corvane {
namespace {

TEST_F(Missions, WhereTheMapLacksTheMissionOrTheModeHasNoneNothingRunsAndAnnouncementsAreIgnored) {
    StartOnlineBattle({.mode = MODETYPE_TEAMSLAYER, .map = MAP_INDEX::MAP_DESERTCAMP}, {&tiger, &otter});
    EXPECT_FALSE(missions().RunningBomb());
    // The player's mission mode reads BLASTING although nothing runs, so whether a mission is on
    // has to be asked of RunningBomb.
    EXPECT_EQ(me().GetMISSIONMODE(), eMISSIONMODE::BLASTING);
    EXPECT_FALSE(missions()._BlastingMission.BombArea1->active());
    standIn.udp.Push(Command::MISSIONOBJ_INSTALL_ACK, tiger.id(), std::int32_t{1});
    CatchUp();
    EXPECT_EQ(Message(), "");
    EXPECT_FALSE(missions()._BlastingMission.countdown);

    // A plunder battle on a map without its object, as the unchoosable map 3 would be.
    missions().eGameModeType = MODETYPE_TEAM;
    me().PlayData.eMISSIONMODE = eMISSIONMODE::PLUNDER;
    // The mode and the mission have to be set before this call, which works out from them what
    // runs. The desert camp has no plunder object, so the pickup announced next would have nothing
    // to act on.
    missions().SettingInit();
    EXPECT_FALSE(missions().RunningPlunder());
    standIn.udp.Push(Command::NG_GAME_PROTOCOL_ALL_AROUND_ACK, U8(PLUNDER_DATA_RUN),
                     PlunderRunMessage{true, tiger.id()});
    CatchUp();
    EXPECT_EQ(Message(), "");
}

TEST_F(Missions, ADeadPlayersSpectatorCameraNeitherOffersNorTakesTheObject) {
    StartOnlineBattle({.mode = MODETYPE_TEAM, .map = MAP_INDEX::MAP_NERVEGAS}, {&tiger, &otter});
    PlunderMission& plunder = missions()._PlunderMission;
    StepUpTo(*plunder.Object, 1.6f, 0.4f, mission::kPickUpReach);
    ASSERT_TRUE(display().PlunderObjBtn->object().active());
    Kill(tiger, me().Id);
    CatchUp();
    ASSERT_TRUE(me().Status.IsDeath());
    EXPECT_FALSE(display().PlunderObjBtn->object().active());
    // The object lies right in front of the camera that circles the body.
    Run(1);
    const Ray view = me()._PlayerCamera->GetRay();
    // Places the object 1.2 units along the view and 0.4 lower, the aim height used above, so that
    // the ray meets its body and not its foot.
    plunder.Object->SetPosition(view.origin + view.direction * 1.2f - Vec3{0, 0.4f, 0});
    Step();
    // Proves that the object can be reached from here, so the missing prompt and request below
    // come from the death and not from a poor aim.
    ASSERT_TRUE(mission::Aim(mission::kPickUpReach));
    Press(Key::E);
    CatchUp();
    EXPECT_FALSE(display().PlunderObjBtn->object().active());
    EXPECT_FALSE(plunder.RealGetObject || plunder.GlobalGetObject);
    EXPECT_EQ(standIn.udp.Count(Command::NG_GAME_PROTOCOL_ALL_AROUND_REQ), 0u);
}

TEST_F(Missions, WhenTwoReachForTheObjectAtOnceOnlyTheOneNamedCarriesItAndItFollowsHim) {
    StartOnlineBattle({.mode = MODETYPE_TEAM, .map = MAP_INDEX::MAP_NERVEGAS}, {&tiger, &otter});
    PlunderMission& plunder = missions()._PlunderMission;
    StepUpTo(*plunder.Object, 1.6f, 0.4f, mission::kPickUpReach);
    // The server has the mate's request first.
    standIn.udp.Ignore(Command::NG_GAME_PROTOCOL_ALL_AROUND_REQ);
    Press(Key::E);
    EXPECT_TRUE(plunder.RealGetObject);
    const Vec3 away = plunder.initPosition + Vec3{-3, 0, 0};
    MoveTo(otter, away);
    otter.SendToBattle(Command::NG_GAME_PROTOCOL_ALL_AROUND_REQ, U8(PLUNDER_DATA_RUN),
                       PlunderRunMessage{true, otter.id()});
    // Has to come before CatchUp, so that Otter's request is answered while the client's, ignored
    // at the press, stays without an answer and its early claim is taken back.
    standIn.udp.Heed(Command::NG_GAME_PROTOCOL_ALL_AROUND_REQ);
    CatchUp();
    Run(0.2f);
    EXPECT_TRUE(plunder.GlobalGetObject);
    EXPECT_FALSE(plunder.RealGetObject);
    EXPECT_FALSE(display().PlunderImg->object().active());
    ASSERT_TRUE(plunder.P_Obj);
    // Otter stands 3 units from the object's start, so a copy that had stayed there would miss
    // this limit by far.
    EXPECT_LT(glm::distance(plunder.P_Obj->object().position(), CharacterOf(otter).object().position()), 0.01f);
    EXPECT_EQ(PoolingManager::Pooling.GetList(std::string_view{"PlunderObj"}).size(), 1u);

    // The client took nothing, so it delivers nothing.
    StepUpTo(*plunder.StartingPoint, 1.9f, 1.6f);
    Run(0.3f);
    // The one request is the ignored press, which is counted all the same; reaching the delivery
    // point added none.
    EXPECT_EQ(standIn.udp.Count(Command::NG_GAME_PROTOCOL_ALL_AROUND_REQ), 1u);

    LeaveBattle(otter);
    standIn.Run(1.5);
    CatchUp();
    EXPECT_EQ(Message(), TextOf(1628));
    EXPECT_FALSE(plunder.P_Obj);
    EXPECT_TRUE(plunder.Object->active());
}

} // namespace
} // namespace corvane

namespace corvane {
namespace {

/// Three puppets' room, which the client joins late in slot 3, on blue's side.
class BlueMissions : public Missions {
protected:
    void JoinAsBlue(MAP_INDEX map) {
        const std::uint16_t roomId = CreateRoom(tiger, {.mode = MODETYPE_TEAM, .map = map});
        EnterRoom(otter, roomId);
        EnterRoom(fox, roomId);
        GetReady(otter);
        GetReady(fox);
        StartBattle(tiger);
        for (Puppet* puppet : {&tiger, &otter, &fox})
            FinishLoading(*puppet);
        JoinRunningBattle(roomId);
        ASSERT_EQ(me().GetTeamFlag(), BLUETEAM);
        // The late joiner plays from the next round on.
        Kill(otter, tiger.id());
        // Tiger and Fox are red in this room, so their deaths end the round in blue's favour, and
        // the next one begins with the client alive. Tests that count points start from 1.
        Kill(otter, fox.id());
        Run(5.5f);
        CatchUp();
        ASSERT_TRUE(me().Status.IsAlive());
        tiger.battle.Clear();
    }

    Puppet fox{standIn, "Fox"};
};

TEST_F(BlueMissions, ABluePlayerDefusesWithHisOwnBarAndWins) {
    JoinAsBlue(MAP_INDEX::MAP_DESERTCAMP);
    BlastingMission& bomb = missions()._BlastingMission;
    ASSERT_TRUE(missions().RunningBomb());
    StepUpTo(*bomb.BombArea1, 1.75f, 1.6f);
    EXPECT_FALSE(display().BombInstall->object().active());
    EXPECT_FALSE(display().BombRemoval->object().active());
    Hold(Key::E, 1);
    EXPECT_FALSE(display().Blue_BlastingMissionBar->object().active());

    tiger.SendToBattle(Command::MISSIONOBJ_INSTALL_REQ, tiger.id(), std::int32_t{1});
    CatchUp();
    EXPECT_EQ(Message(), TextOf(1622));
    Run(3);
    EXPECT_TRUE(display().BombRemoval->object().active());
    InputFeed::SetKey(Key::E, true);
    Run(2);
    EXPECT_TRUE(display().Blue_BlastingMissionBar->object().active());
    EXPECT_EQ(display().Blue_BlastingMissionMessage->text(), TextOf(1623));
    Shot("defusing");
    // 2 + 4.3 = 6.3 s of holding in all, enough to finish the defuse.
    Run(4.3f);
    InputFeed::SetKey(Key::E, false);
    CatchUp();
    EXPECT_EQ(standIn.udp.Last(Command::MISSIONOBJ_DISMANTLING_REQ).Read<std::uint16_t>(), me().Id);
    EXPECT_EQ(Message(), TextOf(1624));
    // One point is from the round that JoinAsBlue ended, the other from this defuse.
    EXPECT_EQ(battle().TeamPlayInfo.at(BLUETEAM), 2);
    EXPECT_EQ(me().PlayData.MissionCount, 1);
    EXPECT_FALSE(display().BombRemoval->object().active());
}

TEST_F(BlueMissions, BlueInTheSafeZoneReportsNothingAndReadsTheEnemysEscape) {
    JoinAsBlue(MAP_INDEX::MAP_SHANGHAI);
    // Standing in the zone, blue reports nothing.
    StepUpTo(*missions()._EscapeMission.SafeZone, 2.2f, 1.6f);
    Run(1);
    EXPECT_EQ(standIn.udp.Count(Command::NG_GAME_PROTOCOL_ALL_AROUND_REQ), 0u);
    tiger.SendToBattle(Command::NG_GAME_PROTOCOL_ALL_AROUND_REQ, U8(ESCAPE_DATA_RESULT), true);
    CatchUp();
    EXPECT_EQ(Message(), TextOf(1634));
}

TEST_F(BlueMissions, BlueSeesTheObjectTakenAndCarriedOff) {
    JoinAsBlue(MAP_INDEX::MAP_NERVEGAS);
    PlunderMission& plunder = missions()._PlunderMission;
    StepUpTo(*plunder.Object, 1.6f, 0.4f, mission::kPickUpReach);
    EXPECT_FALSE(display().PlunderObjBtn->object().active());
    Press(Key::E);
    EXPECT_EQ(standIn.udp.Count(Command::NG_GAME_PROTOCOL_ALL_AROUND_REQ), 0u);

    tiger.SendToBattle(Command::NG_GAME_PROTOCOL_ALL_AROUND_REQ, U8(PLUNDER_DATA_RUN),
                       PlunderRunMessage{true, tiger.id()});
    CatchUp();
    // The text depends on the reader's side: for a pickup by red, a red client reads 1626 and blue
    // 1627, and for the delivery 1629 and 1630.
    EXPECT_EQ(Message(), TextOf(1627));
    Run(1);
    tiger.SendToBattle(Command::NG_GAME_PROTOCOL_ALL_AROUND_REQ, U8(PLUNDER_DATA_RESULT), true);
    CatchUp();
    EXPECT_EQ(Message(), TextOf(1630));
    // The first message's 3 s end the panel, the later one's text with it.
    Run(2.2f);
    // 1 + 2.2 = 3.2 s have passed since the pickup's message, but only 2.2 s since the delivery's.
    EXPECT_EQ(Message(), "");
}

} // namespace
} // namespace corvane

namespace corvane {
namespace {

TEST_F(Missions, LeavingTheBattleStopsTheCountdownAndLetsGoOfTheScene) {
    StartOnlineBattle({.mode = MODETYPE_TEAM, .map = MAP_INDEX::MAP_DESERTCAMP}, {&tiger, &otter});
    BlastingMission& bomb = missions()._BlastingMission;
    StepUpTo(*bomb.BombArea2, 1.75f, 1.6f);
    Hold(Key::E, 4.3f);
    CatchUp();
    ASSERT_TRUE(bomb.countdown);

    standIn.udp.Push(Command::NG_NETDISCON_ACK, me().Id, true);
    CatchUp();
    Tap("TextUI/okButton");
    WaitForLobby();
    // The manager is still there once the scene is gone, so it has to let go of every object,
    // material and widget it took from it.
    EXPECT_FALSE(missions().RunningBomb());
    EXPECT_FALSE(bomb.countdown || bomb.EffSoundC4.isHeld() || bomb.CheckInstallBomb);
    EXPECT_FALSE(bomb.BombArea1 || bomb.BombArea2 || bomb.BombReady || bomb.bar || bomb.Btn_BombInstall);
    EXPECT_FALSE(missions()._PlunderMission.P_Obj || missions()._EscapeMission.SafeZone);
}

} // namespace
} // namespace corvane

namespace corvane {
namespace {

using TwoClientMissions = Missions;

TEST_F(TwoClientMissions, BothScreensShowThePlantAndOnlyRedHearsRedsPhrase) {
    OpenRoom({.mode = MODETYPE_TEAM, .map = MAP_INDEX::MAP_DESERTCAMP});
    DriveProcess rival({"account=rival"}, [this] { Step(); });
    StartWithRival(rival);

    StepUpTo(*missions()._BlastingMission.BombArea2, 1.75f, 1.6f);
    Hold(Key::E, 4.3f);
    CatchUp();
    EXPECT_EQ(Message(), TextOf(1622));
    rival.Do({"run 0.5"});
    EXPECT_THAT(rival.Texts(), testing::IsSupersetOf({TextOf(1622), std::string{"00"}}));

    Press(Key::V);
    Tap("phrases/ttsPhrase(Clone)");
    rival.Do({"run 0.5"});
    // Shows that the phrase was said at all; without this, its absence from the rival's screen
    // would prove nothing.
    EXPECT_EQ(InGameUI::current()->textToSpeechUI->text->text(), "[Robin] " + TextOf(7170));
    EXPECT_THAT(rival.Texts(), testing::Not(testing::Contains("[Robin] " + TextOf(7170))));
    EXPECT_EQ(rival.Ask("dump")["warnings"].items().size(), 0u);
}

} // namespace
} // namespace corvane

namespace corvane {
namespace {

TEST_F(Missions, ASoundThatHasEndedByItselfIsNotTakenFromWhoeverHasItNext) {
    StartOnlineBattle({.mode = MODETYPE_TEAM, .map = MAP_INDEX::MAP_DESERTCAMP}, {&tiger, &otter});
    mission::HeldEffect planting;
    planting.Start("Sound3D", "bombplant");
    ASSERT_TRUE(planting.isHeld());
    Run(6);
    EXPECT_FALSE(planting.isHeld());
    Effect* next = Effect::Create("Sound3D", "bombdefuse");
    ASSERT_TRUE(next);
    // Comes after the sound has ended by itself. Were the old hold still acting, it could switch
    // off the effect created since, which may have been given the same pooled object.
    planting.Remove();
    Step();
    EXPECT_TRUE(next->object().active());
}

} // namespace
} // namespace corvane
