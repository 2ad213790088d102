/*
 * Throws grenades on the test range and checks their flight, their blast and who is hurt, with a
 * foe and a mate as the other players. A throw goes to the server first, and the grenade appears
 * here when the echo returns. The thrower's client reports the blast in two messages, which Blasts
 * reads back from the UDP log in the order they were sent: the first holds the thrower's own
 * entry, the second the other players who were hit. Tests that throw more than once clear the log
 * in between.
 */
#include "battle/input/input_manager.h"
#include "battle/pools/pooling_manager.h"
#include "battle/weapons/projectile_grenade.h"
#include "engine/physics/rigid_body.h"
#include "journeys/weapons/weapon_journey.h"
#include "support/bytes.h"

namespace corvane {
namespace {

using enum EGameModeType;
using server::LoadoutSlot;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class Grenades : public WeaponJourney {
protected:
    // Null when no grenade is flying, so RunUntil can also take it as a condition that turns true
    // with the first one.
    static ProjectileGrenade* InFlight() {
        const auto projectiles = PoolingManager::Pooling.GetList<ProjectileGrenade>();
        return projectiles.empty() ? nullptr : projectiles.front();
    }

    std::vector<BlastMessage> Blasts() {
        std::vector<BlastMessage> blasts;
        for (const Bytes& body : standIn.udp.Bodies(Command::Bomb)) {
            Packet packet = HexPacket(ToHex(body));
            blasts.push_back(BlastMessage::Read(packet).value());
        }
        return blasts;
    }

    /// Throws, and then lets the grenade drop at that spot.
    void ThrowTo(Vec3 spot) {
        // The grenade exists only after the echo, hence the wait. Both velocities are then set to
        // zero, or it would fly and roll on from the chosen spot.
        Throw();
        RunUntil(InFlight);
        InFlight()->object().SetPosition(spot + kUp * 0.1f);
        InFlight()->GetComponent<RigidBody>()->SetVelocity(Vec3{0});
        InFlight()->GetComponent<RigidBody>()->SetAngularVelocity(Vec3{0});
    }
};

TEST_F(Grenades, AThrowIsEchoedBouncesAndGoesOffAfterThreeSeconds) {
    EnterRange();
    Draw(Key::Digit4);
    // Holds the echo back from this client alone; the foe still receives the throw and can be
    // asked for it.
    standIn.udp.Withhold(Command::ThrowGrenade_ACK);
    Throw();
    CatchUp();
    EXPECT_FALSE(InFlight());
    const auto thrown = foe.battle.Expect(Command::ThrowGrenade_ACK).Read<ThrowMessage>();
    EXPECT_EQ(thrown.name, "M67_Grenade");
    EXPECT_EQ(thrown.kind, GrenadeKind::Bomb);
    EXPECT_LT(glm::distance(thrown.velocity, Vec3{0, 5.04f, 18}), 0.01f);
    EXPECT_EQ(Heard("fireinthehole_man"), 1);

    standIn.udp.Release(Command::ThrowGrenade_ACK);
    RunUntil(InFlight);
    const RigidBody& body = *InFlight()->GetComponent<RigidBody>();
    Run(1.2f);
    // Falling faster than 5 here and rising again 0.2 seconds later means that it hit the ground
    // in between. The forward speed drops from 18 to under 10 on the way.
    EXPECT_LT(body.velocity().y, -5);
    Run(0.2f);
    EXPECT_GT(body.velocity().y, 1);
    EXPECT_LT(body.velocity().z, 10);
    Run(1.5f);
    // 2.9 seconds after it appeared, and 0.25 more take it past the three seconds of the fuse.
    EXPECT_THAT(Blasts(), IsEmpty());
    Run(0.25f);
    EXPECT_EQ(Blasts().size(), 2u);
    EXPECT_EQ(Running("Bomb3"), 1u);
    EXPECT_FALSE(InFlight());
}

TEST_F(Grenades, ABlastHurtsThoseInTheOpenAndTheLastOneDrawsThePrimaryWeapon) {
    EnterRange(MODETYPE_SINGLE);
    Place(foe, OnRange(6, 20));
    Place(mate, OnRange(-3, 20));
    // The mate is nearer to the blast than the foe, 3 against 6, but this wall at -2 stands
    // between them. The foe loses 46 of 100 and keeps 54.
    AddWall(OnRange(-2, 20, 1.5f), {0.2f, 3, 4});
    Draw(Key::Digit4);
    ThrowTo(OnRange(0, 20));
    Run(3.2f);
    ASSERT_EQ(Blasts().size(), 2u);
    EXPECT_THAT(Blasts()[1].hits, ElementsAre(BlastHit{foe.id(), 46}));
    EXPECT_EQ(HpOf(foe), 54);
    EXPECT_EQ(HpOf(mate), 100);
    EXPECT_EQ(held().OriginName, "M67_Grenade");

    standIn.udp.ClearLog();
    // A grenade that falls on the "Sea" layer disappears without a blast. It was also the last
    // one, so the primary weapon comes to hand and key 4 has nothing left to draw.
    AddWall(OnRange(30, 0), {4, 0.1f, 4}, "Sea");
    ThrowTo(OnRange(30, 0, 0.5f));
    Run(3.5f);
    EXPECT_THAT(Blasts(), IsEmpty());
    EXPECT_FALSE(InFlight());
    EXPECT_EQ(held().OriginName, "M4A1");
    Draw(Key::Digit4);
    EXPECT_EQ(held().OriginName, "M4A1");
}

TEST_F(Grenades, TheTeamKillItemShieldsATeamMateButNeverTheThrower) {
    EnterRange();
    Place(mate, OnRange(1, 12));
    CharacterOf(mate).Status.Current.IsTeamKillPrevention = true;
    me().Status.Current.IsTeamKillPrevention = true;
    Draw(Key::Digit4);
    // Six in front of the thrower and about as far from the mate, so both are in reach. The
    // thrower loses 46, like the foe at that distance in the test before.
    ThrowTo(OnRange(0, 6));
    Run(3.2f);
    EXPECT_THAT(Blasts().at(0).hits, ElementsAre(Field(&BlastHit::id, me().Id)));
    EXPECT_EQ(me().Status.Current.HP, 54);
}

TEST_F(Grenades, SmokeAndFlashHurtNobody) {
    EnterRange();
    Place(foe, OnRange(0, 12));
    // Smoke comes first, so flashUI must still be hidden in that round, and the picture after the
    // loop shows the flash.
    for (const auto& [key, kind, effect] :
         {std::tuple{Key::Digit5, GrenadeKind::Smoke, "Smoke"}, {Key::Digit6, GrenadeKind::Flash, "FlashBurst"}}) {
        standIn.udp.ClearLog();
        Draw(key);
        ThrowTo(OnRange(0, 10));
        Run(3.1f);
        EXPECT_EQ(standIn.udp.Last(Command::ThrowGrenade).Read<ThrowMessage>().kind, kind);
        ASSERT_EQ(Blasts().size(), 2u);
        // The first message has an entry although nobody loses health; the second must be empty
        // with the foe only two away.
        EXPECT_EQ(Blasts()[0].hits.size(), 1u);
        EXPECT_THAT(Blasts()[1].hits, IsEmpty());
        EXPECT_EQ(Blasts()[1].kind, kind);
        EXPECT_EQ(Running(effect), 1u);
        EXPECT_EQ(IsShown("flashUI"), kind == GrenadeKind::Flash);
    }
    Shot("whiteout");
    EXPECT_EQ(HpOf(foe), 100);
}

TEST_F(Grenades, AnotherPlayersGrenadeFliesHereButIsHisToReport) {
    EnterRange();
    foe.SendToBattle(Command::ThrowGrenade,
                     ThrowMessage{foe.id(), GrenadeKind::Bomb, OnRange(0, 9, 2), {0, 0, -2}, "M67_Grenade", 100});
    Run(2);
    ASSERT_TRUE(InFlight());
    const Vec3 rest = InFlight()->object().position();
    EXPECT_LT(glm::distance(rest, OnRange(0, 7)), 1);
    Run(1.2f);
    EXPECT_FALSE(InFlight());
    // The grenade has gone off on this screen, but this client must not report it. Damage comes
    // with the owner's message below: 100 - 30 = 70.
    EXPECT_THAT(Blasts(), IsEmpty());

    foe.SendToBattle(Command::Bomb, BlastMessage{foe.id(), GrenadeKind::Bomb, {{me().Id, 30}}, "", "Bomb3", rest});
    CatchUp();
    EXPECT_EQ(me().Status.Current.HP, 70);
    EXPECT_EQ(Heard("explosion"), 1);
}

TEST_F(Grenades, TheLastGrenadeOfASetWithoutAPrimaryWeaponLocksNothing) {
    Arm(robin(), LoadoutSlot::Main, "");
    EnterRange();
    Draw(Key::Digit4);
    // Two grenades are the whole set. With no primary weapon to return to, the player must still
    // be able to draw the pistol.
    for (int grenade = 0; grenade < 2; ++grenade) {
        Throw();
        AwaitReady();
    }
    Draw(Key::Digit2);
    EXPECT_EQ(held().OriginName, "BerettaM92F");
}

TEST_F(Grenades, TheStartingPointsBuyTheGasWhichBurstsOnceAndTicksFortyTimes) {
    EnterRange(MODETYPE_EVENT);
    Draw(Key::Digit4);
    EXPECT_EQ(held().OriginName, "M67_Grenade");
    EXPECT_FALSE(me().m_event->Buy(GrenadeType::Death));
    ASSERT_TRUE(me().m_event->Buy(GrenadeType::SickSheep));
    EXPECT_EQ(me().m_event->Point, 0);

    Place(foe, OnRange(0, 26));
    Draw(Key::Digit3);
    Throw();
    Run(1.5f);
    // The gas has burst after 1.5 seconds, half the fuse of the ordinary grenade.
    EXPECT_EQ(Blasts().size(), 2u);
    EXPECT_EQ(Running("GasCloud"), 1u);
    // Pressed while the cloud is ticking; the counts below show that this neither throws nor
    // bursts another.
    Press(Key::MouseLeft);
    Run(4.8f);
    EXPECT_EQ(Blasts().size(), 2u);
    EXPECT_EQ(standIn.udp.Count(Command::ThrowGrenade), 1u);
    // Forty ticks at 3 points make 120 in all, enough to bring the foe down to 0.
    EXPECT_EQ(standIn.udp.Count(Command::DAMAGE_REQ), 40u);
    const auto tick = standIn.udp.Last(Command::DAMAGE_REQ).Read<DamageMessage>();
    EXPECT_EQ(std::tuple(tick.attackedId, tick.damage, tick.weapon), std::tuple(foe.id(), 3, "SHEEP M67_Grenade"));
    EXPECT_EQ(HpOf(foe), 0);
    EXPECT_EQ(me().m_event->Point, 100);

    Run(1);
    Throw();
    EXPECT_EQ(held().CurrentMagazine, 1);
}

} // namespace
} // namespace corvane
