/*
 * Hands small accounts to `RepairEquipment`, which changes them in place, and checks what is left
 * of costume slots, loadouts, grenades and badges. An item counts as owned when the account's
 * `qv_item` holds its serial, and most cases turn on one that is missing.
 */
#include "lobby/equipment_repair.h"

#include "foundation/records/lobby_user_data.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

using testing::ElementsAre;

// Items are stored under their own serial, so key and `iasn` agree.
LobbyUserData AccountOwning(std::initializer_list<std::int32_t> serials) {
    LobbyUserData account;
    for (const std::int32_t serial : serials)
        account.qv_item[serial] = {.iasn = serial, .duration = 100};
    return account;
}

TEST(EquipmentRepair, EmptiesCostumeSlotsWhoseItemIsGoneAndPassesOverWideValues) {
    // 2^32 + 7: cut to 32 bits it would be 7, a serial the account owns. It has to come through
    // whole, neither emptied nor shortened.
    constexpr std::int64_t kWide = 0x1'0000'0007;
    LobbyUserData account = AccountOwning({7});
    QV_CHARACTER& character = account.qv_character.emplace_back();
    character.equip_status = {8, 7, kWide};
    character.character_equip_item = {{.iasn = 8}, {.iasn = 7}};

    RepairEquipment(account);

    // The unowned 8 becomes 0 and keeps its slot, whereas the list of worn items below loses the
    // entry altogether.
    EXPECT_EQ(character.equip_status, (std::array<std::int64_t, 20>{0, 7, kWide}));
    const auto onlySeven = ElementsAre(testing::Field(&QV_ITEM::iasn, 7));
    EXPECT_THAT(character.character_equip_item, onlySeven);
    EXPECT_THAT(WornItems(account, character), onlySeven);
}

TEST(EquipmentRepair, TheExtraLoadoutsComeAndGoWithTheirItem) {
    const struct {
        bool ownsItem;
        std::size_t before;
        std::size_t after;
    } cases[] = {{true, 2, 4}, {true, 4, 4}, {true, 3, 3}, {true, 0, 2}, {false, 4, 2}, {false, 3, 2}, {false, 0, 0}};
    for (const auto& [ownsItem, before, after] : cases) {
        LobbyUserData account;
        account.qv_ware.resize(before);
        if (ownsItem)
            account.qv_webitem[1017].item_code = 1017;
        RepairEquipment(account);
        EXPECT_EQ(account.qv_ware.size(), after) << ownsItem << " " << before;
    }
}

TEST(EquipmentRepair, TheLoadoutInUseFallsBackOnTheFirstWhenItIsGone) {
    // The account lacks the item, so its four loadouts shrink to two. Index 1 still exists; 2 and
    // 3 are gone and -1 was no loadout, so these become 0.
    for (const auto& [inUse, after] : {std::pair{1, 1}, {2, 0}, {3, 0}, {-1, 0}}) {
        LobbyUserData account;
        account.qv_ware.resize(4);
        account.weaponType = account.nowViewWeaponType = inUse;
        RepairEquipment(account);
        EXPECT_EQ(account.weaponType, after) << inUse;
        EXPECT_EQ(account.nowViewWeaponType, after) << inUse;
    }
}

TEST(EquipmentRepair, ExtraLoadoutsShareTheFirstOnesGrenadesAsFarAsTheyAreOwned) {
    LobbyUserData account = AccountOwning({1, 2, 4});
    account.qv_webitem[1017].item_code = 1017;
    account.qv_ware.resize(2);
    // Serials 3, 50, 51 and 99 are not owned.
    account.qv_ware[0].iware = {1, 99, 0, 0, 0, 50, 0, 0, 0, 0, 2, 3, 4, 51};

    RepairEquipment(account);

    using Slots = std::array<std::int32_t, 17>;
    // 50, 3 and 51 are emptied, while 99 in the second slot stays although it is not owned.
    EXPECT_EQ(account.qv_ware[0].iware, (Slots{1, 99, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 4}));
    EXPECT_EQ(account.qv_ware[1].iware, Slots{});
    // The added loadouts take over 2 and 4 in the same slots as the first, but not its weapons.
    // Loadout 1 was there before and stays empty.
    EXPECT_EQ(account.qv_ware[2].iware, (Slots{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 4}));
    EXPECT_EQ(account.qv_ware[3].iware, account.qv_ware[2].iware);
}

TEST(EquipmentRepair, TakesOffBadgesThatCannotExist) {
    // 10000 is kept, while 10001 and a negative number fall back to 0.
    for (const auto& [before, after] : {std::pair{10000, 10000}, {10001, 0}, {-1, 0}}) {
        LobbyUserData account;
        account.current_emblem_define_id = account.current_title_define_id = before;
        RepairEquipment(account);
        EXPECT_EQ(account.current_emblem_define_id, after);
        EXPECT_EQ(account.current_title_define_id, after);
    }
}

} // namespace
} // namespace corvane
