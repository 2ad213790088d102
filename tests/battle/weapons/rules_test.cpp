/*
 * Checks the arithmetic of hits, the lookup of weapon rows, and the way Recoil grows with Fire and
 * changes with Advance. The recoil tests fill in Current by hand, so they do not depend on the
 * tables.
 */
#include "battle/weapons/hit_box.h"
#include "battle/weapons/weapon.h"
#include "foundation/tables/csv_manager.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr float kFrame = 0.01f;

TEST(HitDamage, FollowsThePartTheProtectionAndTheAssistance) {
    using enum HitBox::Part;
    // The part sets a share, protection takes its percentage off, and assistance leaves 0.6 of the
    // rest. 50 on the body is 27.5, less 10 percent 24.75, times 0.6 14.85, which reads 14 because
    // the fraction is dropped. Protection does nothing for None.
    const struct {
        int damage;
        HitBox::Part part;
        float protection;
        bool isAssisted;
        int expected;
    } cases[] = {
        {100, Head, 0, false, 80},  {100, Arm, 0, false, 30},    {100, Leg, 0, false, 25},
        {100, Body, 0, false, 55},  {100, None, 50, false, 100}, {100, Head, 0, true, 48},
        {100, Head, 20, false, 64}, {33, Arm, 0, false, 9},      {50, Body, 10, true, 14},
    };
    for (const auto& [damage, part, protection, isAssisted, expected] : cases)
        EXPECT_EQ(DamageOfHit(damage, part, protection, isAssisted), expected);
}

TEST(WeaponTables, MissingRowsReadAsZero) {
    CSVManager::ReadAllCsv();
    const Weapon::Data unknown = Weapon::GetData("no such weapon");
    EXPECT_EQ(std::tuple(unknown.Damage, unknown.Weight, unknown.Magazine, unknown.Zoom), std::tuple(0, 0, 0, 0.0f));
    EXPECT_EQ(Weapon::GetRecoil(1).Incline, 0);
    EXPECT_EQ(Weapon::GetData("AWP").Zoom, 4);
    EXPECT_GT(Weapon::GetRecoil(Weapon::GetData("AWP").Recoil).Incline, 0);
}

TEST(Recoil, KicksFastAndSettlesSlowly) {
    for (const auto& [rate, least, most] : {std::tuple{600, 0.5f, 1.0f}, {50, 5.0f, 10.0f}}) {
        Recoil recoil;
        recoil.Current.Incline = 1;
        recoil.Fire(rate);
        float highest = 0;
        for (int frame = 0; frame < 11; ++frame) {
            recoil.Advance(kFrame, {});
            // The kick is a negative y, so the sign is turned to compare heights.
            highest = std::max(highest, -recoil.GetRot().y);
        }
        EXPECT_THAT(highest, AllOf(Ge(least), Le(most)));
        EXPECT_GT(-recoil.GetRot().y, highest - 1);
        for (int frame = 0; frame < 210; ++frame)
            recoil.Advance(kFrame, {});
        // The comparison is exact, so the return has to land on zero and not merely approach it.
        EXPECT_EQ(recoil.GetRot(), Vec2{0});
    }
}

TEST(Recoil, ABurstSpreadsUpToTheLimitsAndClosesAgain) {
    Recoil recoil;
    recoil.Current = {.CrossMax = 20,
                      .CrossIncrease = 5,
                      .CrossDecrease = 1,
                      .CrossDiffer = 50,
                      .ImpactMax = 2,
                      .ImpactIncrease = 4,
                      .ImpactDecrease = 1};
    for (int shot = 0; shot < 30; ++shot) {
        recoil.Fire(600);
        recoil.Advance(kFrame, {});
    }
    // GetCross gives twice the spread, so 40 is the limit of 20. Thirty shots at 5 each would go
    // far beyond it without the cap.
    EXPECT_EQ(recoil.GetCross(), 40);
    EXPECT_EQ(recoil.Impact.current, 2);
    EXPECT_THAT(std::abs(recoil.GetImpact().x), AllOf(testing::Gt(0), Le(0.02f)));
    for (int frame = 0; frame < 110; ++frame)
        recoil.Advance(kFrame, {});
    EXPECT_EQ(recoil.GetCross(), 0);
    EXPECT_EQ(recoil.GetImpact(), Vec3{0});
}

TEST(Recoil, TheCrosshairFollowsTheStance) {
    const std::pair<Recoil::Stance, float> cases[] = {
        {{}, 4},
        {{.isCrouched = true}, 0},
        {{.isMoving = true}, 8},
        {{.isMoving = true, .isWalking = true}, 5},
        {{.isCrouched = true, .isMoving = true}, 1},
        {{.isMoving = true, .isAirborne = true}, 18},
        {{.isAirborne = true}, 4},
    };
    Recoil recoil;
    recoil.Current = {.Move = 4, .MoveValueIncrease = 4, .AddJump = 10, .AddWalk = 1};
    // Standing gives 4, crouching takes it to 0 and moving raises it to 8; walking adds 1 in place
    // of those 4, so 5. The jump's 10 counts only together with movement: 18, but 4 when airborne
    // alone. One Recoil runs through all cases, so no spread may linger from the stance before.
    for (const auto& [stance, spread] : cases) {
        recoil.Advance(1, stance);
        EXPECT_EQ(recoil.GetCross(), 2 * spread);
    }
}

} // namespace
} // namespace corvane
