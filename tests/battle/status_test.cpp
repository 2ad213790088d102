/*
 * Checks how StatusManager builds a life's values from a member's equipment and how damage changes
 * them. Set takes the member once, and Init then starts each life from it.
 */
#include "battle/character/in_game_object.h"
#include "foundation/tables/csv_manager.h"
#include "network/wire/records.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(Status, EveryLifeStartsWithWhatCostumesAndItemsAdd) {
    CSVManager::ReadAllCsv();
    QV_GAMEROOM_USERINFO member;
    // Breacher armour, ranger pants, sprint boots, a helmet, and an id that no table knows.
    member.character_equip_itemcode = {2013, 0, 2020, 2024, 2002, 99999};
    member.title_id = 99999;
    member.change_speed = true;
    StatusManager status;
    status.Set(member);

    // The first life ends with changed values on purpose. The second must read the same as the
    // first, which shows that Init replaces the values and does not add the bonuses again.
    for (int life = 0; life < 2; ++life) {
        status.Init();
        const StatusCharacter& now = status.Current;
        EXPECT_EQ(std::tuple(now.HP, now.MoveAccel, now.JumpPower), std::tuple(100, 5, 7));
        EXPECT_FLOAT_EQ(now.MoveSpeed, 7.4f);
        EXPECT_EQ(std::tuple(now.ProtectHead, now.ProtectUpper, now.ProtectLeg), std::tuple(10, 12, 12));
        EXPECT_TRUE(now.IsWeaponChangeSpeedUp);
        EXPECT_FALSE(now.IsWeaponSupport || now.Invincibility);
        status.Current.Invincibility = true;
        status.Damage(100);
    }
}

TEST(Status, DamageStopsAtZeroAndSparesTheLivingBetweenRounds) {
    StatusManager status;
    // The cases share one HP, so their order matters: 100 - 30 = 70, and -10 heals to 80. A
    // blocked 1000 leaves 80, an unblocked one stops at 0.
    for (const auto& [isBlocked, damage, left] :
         {std::tuple{false, 30, 70}, {false, -10, 80}, {true, 1000, 80}, {false, 1000, 0}, {true, 5, 0}}) {
        InGameObject::DeathBlock = isBlocked;
        status.Damage(damage);
        EXPECT_EQ(status.Current.HP, left);
    }
}

} // namespace
} // namespace corvane
