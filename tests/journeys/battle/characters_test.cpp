/*
 * Plays battles in which puppets act as the other players and checks what the client makes of
 * their messages: costumes, team colours, poses, the camera after a death, assists and training
 * dummies. The usual path is to equip the puppets, start the battle, send or push messages, let
 * time run and then read the characters in the world. Many checks depend on how much time has
 * passed, so the lengths of the runs are part of what is tested.
 */
#include "battle/animation/player_animator.h"
#include "battle/camera/player_camera.h"
#include "battle/costume/equip3.h"
#include "battle/input/key_event.h"
#include "battle/movement/player_move.h"
#include "battle/weapons/weapon.h"
#include "engine/physics/playground.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "support/battle_journey.h"

namespace corvane {
namespace {

using playground::IsNear;
using testing::AllOf;
using testing::Gt;
using testing::Lt;

/// Open ground in the desert town, and a place from which it is seen.
const Vec3 kSquare{0, 0, -22};
const Vec3 kViewpoint{0, 0.1f, -26};

class Characters : public BattleJourney {
protected:
    void StartTeamBattle() {
        // The order decides the teams, which alternate from the client's player on: he is red, foe
        // blue, mate red, foe2 blue and mate2 red.
        StartOnlineBattle({.mode = EGameModeType::MODETYPE_TEAMSLAYER}, {&foe, &mate, &foe2, &mate2});
    }

    static void Equip(Puppet& puppet, std::uint16_t force, const std::vector<std::string>& itemCodes) {
        QV_CHARACTER& character = *puppet.account().mainCharacter();
        character.army = force;
        // The place of a code in the list is the equipment slot it goes to. The slots hold the
        // serial of the new item, not its code.
        for (std::size_t slot = 0; slot < itemCodes.size(); ++slot)
            character.equip_status[slot] = puppet.account().AddItem(itemCodes[slot]).iasn;
    }
    /// The name of the mesh that a slot draws; empty when it draws none.
    static std::string Worn(const Character& character, std::string_view slotName) {
        const SkinnedMeshRenderer& slot = *character.GetComponent<Equip3>()->FindSlot(slotName);
        // A material that just casts a shadow counts as not drawn, so a body hidden from its own
        // player's view gives an empty name.
        const bool isDrawn = slot.enabled() && slot.mesh() && slot.material()->shading != Shading::ShadowOnly;
        return isDrawn ? slot.mesh()->name : "";
    }
    static bool Shows(const Character& character, std::string_view part) {
        return character.object().FindDescendant(part, Hidden::Skip) != nullptr;
    }
    static float HeadHeight(const Character& character) {
        return character.Head->position().y - character.object().position().y;
    }
    static std::vector<std::string> ShownNames() {
        std::vector<std::string> names;
        for (const TextMesh* label : World::FindComponents<TextMesh>())
            names.push_back(label->text());
        return names;
    }

    Puppet foe{standIn, "Foe"};
    Puppet mate{standIn, "Mate"};
    Puppet foe2{standIn, "Foe2"};
    Puppet mate2{standIn, "Mate2"};
};

TEST_F(Characters, OthersWearTheirCostumesAndTeamColoursThroughARespawn) {
    // Equipment is set before the battle starts, so that the characters are dressed from the
    // accounts they join with.
    Equip(foe, 404, {"B2011", "B2003"});
    Equip(mate, 1004, {"B2006"});
    StartTeamBattle();
    me().SetPosition(kViewpoint, Vec3{0});
    MoveTo(foe, kSquare + kRight, 200);
    MoveTo(mate, kSquare - kRight, 150);
    Run(1);
    Shot("characters-dressed");

    EXPECT_EQ(Worn(CharacterOf(foe), "Chest"), "qv_c_sdu_desert_jacket_upperbody");
    EXPECT_EQ(Worn(me(), "Chest"), "");
    EXPECT_TRUE(Shows(CharacterOf(foe), "TeamBlue") && !Shows(CharacterOf(foe), "TeamRed"));
    EXPECT_TRUE(Shows(CharacterOf(mate), "TeamRed") && !Shows(CharacterOf(mate), "TeamBlue"));
    // Name labels appear over team mates, not over foes.
    EXPECT_THAT(ShownNames(), testing::UnorderedElementsAre("Mate", "Mate2"));

    Kill(foe, mate.id());
    // Long enough for the return of the dead, after which the costume must still be on.
    Run(5.5f);
    EXPECT_TRUE(CharacterOf(mate).Status.IsAlive());
    // The bear's head replaces the ordinary one, so the Head slot must draw nothing.
    EXPECT_EQ(Worn(CharacterOf(mate), "Head_Set"), "qv_c_deltaforce_bear");
    EXPECT_EQ(Worn(CharacterOf(mate), "Head"), "");
}

TEST_F(Characters, AnotherPlayerRunsOnCrouchesJumpsAndClimbsAsTheMessagesSay) {
    StartTeamBattle();
    me().SetPosition(kViewpoint, Vec3{0});
    const Character& other = CharacterOf(foe);
    // Yaw is fixed at 180, so the puppet faces the viewpoint and its own right is the world's
    // left.
    const auto send = [&](Vec3 position, Vec2 direction, float aim = 0) {
        foe.SendToBattle(IngameProtocol::Move, MoveMessage{foe.id(), position, 180, direction.x, direction.y, aim});
    };

    // One message is enough to keep the body running: it starts at 2 to the right and after 0.4
    // seconds is expected near 0.25, having gone on by itself in the direction sent.
    send(kSquare + kRight * 2.f, {1, 0}, -20);
    Run(0.4f);
    Shot("characters-strafing");
    EXPECT_THAT(other.object().position(), IsNear(kSquare + kRight * 0.25f, 0.25f));
    EXPECT_THAT(other.object().child(0)->forward(), IsNear(-kRight, 0.01f)) << "the legs run sideways";
    EXPECT_THAT(-other.RightHand->right(), IsNear(FromEuler(-16, 180, 0) * kForward, 0.2f)) << "the gun keeps its aim";

    send(kSquare, {0, 0});
    foe.SendToBattle(IngameProtocol::SitWalk, foe.id(), true, false);
    Run(0.6f);
    Shot("characters-crouching");
    // An upright head is at about 1.61, as the check after the rejoin shows.
    EXPECT_NEAR(HeadHeight(other), 1.05f, 0.03f);

    foe.SendToBattle(IngameProtocol::Input, KeyMessage{foe.id(), static_cast<int>(KeyEvent::Jump), true});
    Run(0.4f);
    EXPECT_NEAR(other.object().position().y, 1.38f, 0.05f);

    foe.SendToBattle(IngameProtocol::NG_GAME_PROTOCOL_ALL_AROUND_REQ, U8(17), foe.id(), true);
    // The message places the body at a height of 2, so passing 4 means that it went on climbing
    // without further messages.
    send(kSquare + kUp * 2.f, {0, 1});
    Run(1);
    EXPECT_GT(other.object().position().y, 4);

    // The next to get this body from the pool finds it upright and still.
    LeaveBattle(foe);
    CatchUp();
    JoinLate(foe, serverRoom().id);
    Run(0.5f);
    // Proves that the same body came back from the pool. With a fresh one the next checks would
    // say nothing about leftovers of the crouch and the climb.
    ASSERT_EQ(&CharacterOf(foe), &other);
    EXPECT_NEAR(HeadHeight(other), 1.61f, 0.03f);
    EXPECT_THAT(other.object().position(), IsNear(other.StartPosition->position(), 0.15f));
}

TEST_F(Characters, TheKilledPlayerSeesTheBodyThenLivingTeamMatesAndReturnsProtected) {
    StartTeamBattle();
    const PlayerCamera& camera = *me()._PlayerCamera;
    me().SetPosition(kSquare, Vec3{0});
    Shoot(foe, me().Id, 30);
    CatchUp();
    EXPECT_EQ(me().Status.Current.HP, 70);

    Kill(foe, me().Id);
    Run(1.5f);
    // A click this soon after the death must not leave the own body; the same click works once 0.6
    // seconds more have passed.
    Press(Key::MouseLeft);
    Shot("characters-own-body");
    EXPECT_EQ(camera.watched(), &me());
    // A standing head would be at about 1.61, so below 0.8 the body is lying down.
    EXPECT_LT(HeadHeight(me()), 0.8f);
    EXPECT_THAT(camera.Zoom->WorldToViewportPoint(me().Head->position()).y, AllOf(Gt(0.1f), Lt(0.9f)));
    // The own upper body is hidden while alive, but has to be drawn now that the camera looks at
    // it from outside.
    EXPECT_EQ(Worn(me(), "Chest"), "qv_c_deltaforce_upperbody");

    Run(0.6f);
    const auto watchNext = [&] {
        Press(Key::MouseLeft);
        return camera.watched()->Nickname;
    };
    EXPECT_EQ(watchNext(), "Mate2");
    EXPECT_EQ(watchNext(), "Mate");
    Shot("characters-spectating");
    // The camera keeps 2 metres from a point 1.7 above the feet of the one watched.
    EXPECT_NEAR(glm::distance(camera.object().position(), CharacterOf(mate).object().position() + kUp * 1.7f), 2,
                0.01f);
    Kill(foe, mate2.id());
    CatchUp();
    // With Mate2 dead, Mate is the one living team mate left, so the choice comes round to him
    // again.
    EXPECT_EQ(watchNext(), "Mate");

    RunUntil([] { return me().Status.IsAlive(); }, 4);
    // Protection lasts about three seconds from the return: it is still on after 2.9 and gone 0.2
    // later.
    Run(2.9f);
    Shot("characters-respawned");
    EXPECT_EQ(me().Status.Current.HP, 100);
    EXPECT_THAT(camera.object().position(), IsNear(me().StartPosition->position() + kUp * 1.51f, 0.1f));
    EXPECT_EQ(Worn(me(), "Chest"), "");
    EXPECT_TRUE(me().Status.Current.Invincibility);
    Run(0.2f);
    EXPECT_FALSE(me().Status.Current.Invincibility);
}

TEST_F(Characters, AHitOnSomeoneWhomAnotherKillsIsAnAssist) {
    StartTeamBattle();
    // The third value is the health left after the hit, not the damage done: 60 leaves foe at 60.
    standIn.udp.Push(IngameProtocol::DAMAGE_ACK, DamageMessage{me().Id, foe.id(), 60, "M4A1"});
    standIn.udp.Push(IngameProtocol::DAMAGE_ACK, DamageMessage{4242, me().Id, 97, "M4A1"});
    CatchUp();
    EXPECT_EQ(CharacterOf(foe).Status.Current.HP, 60);
    EXPECT_EQ(me().Status.Current.HP, 97) << "a hit by nobody known still counts";

    Kill(mate, foe.id());
    // The player never hit foe2, so this kill must bring him no assist.
    Kill(mate, foe2.id());
    // Gives foe time to return. The old hit must not count for his second death, so the total
    // stays 1.
    Run(8.5f);
    Kill(mate, foe.id());
    CatchUp();
    EXPECT_EQ(me().Status.Profile.Assist, 1);
}

TEST_F(BattleJourney, AShotDummyFallsAndStandsAgainOnItsOwnPoint) {
    StartTraining(30);
    const auto& points = battle().IndividualSpawnPosition;
    EXPECT_EQ(World::FindComponents<Character>().size(), points.size())
        << "the player, and a dummy on each other point";
    // Dummy ids count from 65000, so this is the fourth dummy, and it stands on point 4.
    Character& dummy = *Character::Find(65003);
    EXPECT_EQ(dummy.Nickname, "dummy3");
    EXPECT_THAT(dummy.object().position(), IsNear(points[4]->position(), 0.15f));

    const Vec3 facing = dummy.object().forward();
    // Puts the player 3 metres in front of the dummy and turns him towards it, so that level shots
    // meet the head.
    me().SetPosition(dummy.object().position() + facing * 3.f, ToEuler(LookRotation(-facing)));
    Run(1);
    Shot("dummy");
    driver.SetKey(Key::MouseLeft, true);
    RunUntil([&] { return dummy.Status.IsDeath(); }, 3);
    driver.SetKey(Key::MouseLeft, false);
    CatchUp();
    EXPECT_THAT(TextsIn("killLogUI"), testing::ElementsAre("Robin", "dummy3"));
    // Just short of the return: the dummy still lies there, and half a second later it stands with
    // full health.
    Run(4.7f);
    EXPECT_LT(dummy.Head->position().y - dummy.object().position().y, 0.8f);
    EXPECT_EQ(me().PlayData.HeadShotKill, 1);
    EXPECT_EQ(dummy.PlayData.DeadCount, 1);

    Run(0.5f);
    EXPECT_EQ(dummy.Status.Current.HP, 100);
    // Unlike a player, a dummy comes back without protection.
    EXPECT_FALSE(dummy.Status.Current.Invincibility);
    EXPECT_THAT(dummy.Head->position(), IsNear(points[4]->position() + kUp * 1.51f, 0.2f));
}

TEST_F(BattleJourney, AnActionsCuesRunOnceUnlessAnotherActionReplacesIt) {
    using enum PlayerAnimator::AnimationType;
    StartTraining(1);
    Run(1);
    PlayerAnimator& animator = *Character::Find(65000)->AnimatorManager;
    std::string heard;
    const auto reload = [&] {
        animator.Set(Reload, PlayerAnimator::ThirdType::Rifle);
        // Each cue adds its letter, so the string shows which cues ran and in what order. The last
        // is set far beyond the end of the reload.
        animator.Event(Reload, {{0.1f, [&] { heard += 'a'; }}, {1, [&] { heard += 'b'; }}, {9, [&] { heard += 'c'; }}});
        Run(1);
    };
    reload();
    EXPECT_EQ(std::pair(animator.GetCurrent(), heard), std::pair(Reload, std::string{"a"}));
    Run(3);
    // Taking the string also empties it, so the second reload starts with nothing heard.
    EXPECT_EQ(std::exchange(heard, ""), "abc") << "a cue beyond the end runs when the state is left";

    reload();
    // Another action replaces the reload before its end, which must drop b and c, even though c
    // would otherwise run on leaving the state.
    animator.Set(Fire, PlayerAnimator::ThirdType::Rifle);
    Run(4);
    EXPECT_EQ(heard, "a");
    RunUntil([] { return me().AnimatorManager->GetCurrent() == Idle2; }, 2);
}

} // namespace
} // namespace corvane
