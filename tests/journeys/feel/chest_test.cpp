/*
 * Fires rounds at the chest bone of a standing or crouched figure and checks which hit box they
 * strike. A test stands the figure on the range, puts a weapon in its hands and fires by key
 * press. The struck box is read from the last shot message, while the fall in the figure's health
 * tells when the round has landed. Angle and crouch come from the test's parameter, so each test
 * runs once per facing.
 */
#include "battle/movement/player_sit.h"
#include "engine/ui/window.h"
#include "journeys/weapons/weapon_journey.h"

#include <fmt/format.h>

namespace corvane {
namespace {

/// A figure at 12 m, turned by this many degrees from facing the player, upright or crouched.
struct Facing {
    float degrees;
    const char* name;
    bool crouched = false;
};

/// Rounds at the middle of a standing figure's chest land on the chest, not on the arm that holds the weapon.
class Chest : public WeaponJourney, public testing::WithParamInterface<Facing> {
protected:
    Chest() { Window::Resize(1600, 900); }

    void Hold(std::string_view name) {
        foe.SendToBattle(Command::NG_GAME_PROTOCOL_ALL_AROUND_REQ, U8(ALLAROUND_PACKET_ID::PickUp), foe.id(), U16(0),
                         std::string(name));
        CatchUp();
        Run(0.5f);
        // A failed assertion leaves only this method; the test that called it runs on.
        ASSERT_EQ(HeldBy(foe).OriginName, name);
    }
    void Stand(float distance = 12) {
        // A heading of 180 faces the player, so a figure turned by 45 stands at 225.
        MoveTo(foe, OnRange(0, distance), 180 + GetParam().degrees);
        CatchUp();
        CharacterOf(foe)._PlayerSit->IsSit = GetParam().crouched;
        Run(GetParam().crouched ? 1 : 0.3f);
    }
    /// One round at the chest's middle; the hit box that it struck.
    std::string FireAtChest() {
        AimAt(foe, "Bip01 Spine2");
        AwaitReady();
        // Read before the trigger is pressed, as the wait below ends on the fall from this value.
        const int before = HpOf(foe);
        Press(Key::MouseLeft);
        RunUntil([&] { return HpOf(foe) < before; }, 0.5f);
        CatchUp();
        const ShotMessage shot = LastShot();
        return shot.rays.empty() ? std::string("nothing") : shot.rays.front().hitboxName;
    }
};

INSTANTIATE_TEST_SUITE_P(Facings, Chest,
                         testing::Values(Facing{0, "Front"}, Facing{45, "Turned45"}, Facing{0, "FrontCrouched", true},
                                         Facing{45, "Turned45Crouched", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(Chest, ARoundAtTheChestOfAFigureHoldingEachKindOfWeaponStrikesTheChest) {
    EnterRange(EGameModeType::MODETYPE_SINGLE);
    Stand();
    // One figure takes a round for each of six weapons and nothing in the loop restores its
    // health, so the damage is kept low.
    held()._Data.Damage = 10;
    for (const char* weapon : {"AK74", "MP5", "AWP", "BerettaM92F", "M9", "M67_Grenade"}) {
        SCOPED_TRACE(weapon);
        Hold(weapon);
        // Near only for the picture; the next Stand() puts the figure back at 12 m before the
        // round is fired.
        Stand(3);
        AimAt(OnRange(1, 3, 1));
        Shot(fmt::format("holding-{}-{}", weapon, GetParam().name));
        Stand();
        EXPECT_EQ(FireAtChest(), "Bip01 Spine2");
    }
}

TEST_P(Chest, TheAK74DropsAFreshFigureInFourRoundsAtItsChest) {
    EnterRange(EGameModeType::MODETYPE_SINGLE);
    Stand();
    Hold("AK74");
    me().Inven->PickUp("AK74");
    CatchUp();
    AwaitReady();
    ASSERT_EQ(held().OriginName, "AK74");
    ASSERT_EQ(HpOf(foe), 100);
    int rounds = 0;
    // The limit of 12 ends the loop when rounds do no harm.
    while (HpOf(foe) > 0 && rounds < 12) {
        const std::string struck = FireAtChest();
        ++rounds;
        EXPECT_EQ(struck, "Bip01 Spine2") << "round " << rounds;
    }
    // With equal rounds, four empty 100 points only if each takes at least 25 and no more than 33.
    EXPECT_EQ(rounds, 4);
}

} // namespace
} // namespace corvane
