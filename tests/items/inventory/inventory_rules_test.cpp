/*
 * Tests the rules for repair prices, for removing an item from an account and for putting costumes
 * on. The first two work on plain values; the costume test loads the CSV tables, gives an account
 * four pieces and compares what is worn after a series of touches.
 */
#include "items/inventory/inventory_rules.h"

#include "foundation/tables/csv_manager.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

using testing::UnorderedElementsAreArray;

TEST(InventoryRules, RepairsCostWholeStepsOfSpOrTruncatedCash) {
    // Each full 1000 of lost durability costs 50 SP and a started step is free: 9500 has lost 500
    // and costs 0, while 8999 has lost 1001, which is one step, so 50.
    for (const auto& [durability, sp] : {std::pair{10000, 0}, {9500, 0}, {9000, 50}, {8999, 50}, {5000, 250}, {0, 500}})
        EXPECT_EQ(InventoryRules::RepairCost(durability), sp) << durability;
    // One cash per 200 missing, rounded down: 1199 / 200 is 5.995 and costs 5.
    for (const auto& [missing, cash] : {std::pair{400, 2}, {1000, 5}, {1199, 5}, {2000, 10}, {11000, 55}})
        EXPECT_EQ(InventoryRules::RepairAllCost(missing), cash) << missing;
}

TEST(InventoryRules, AForgottenItemLeavesTheAccountAndEveryLoadout) {
    LobbyUserData account;
    for (const std::int32_t serial : {7, 8}) {
        account.qv_item[serial] = {.iasn = serial};
        account.qv_itemKey.push_back(serial);
    }
    // Serial 7 stands several times in the second loadout, so clearing just the first match would
    // fail.
    account.qv_ware = {{.iware = {7, 0, 0, 0, 0, 8}}, {.iware = {8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 7}}};

    InventoryRules::ForgetItem(account, 7);

    EXPECT_FALSE(account.qv_item.contains(7));
    EXPECT_EQ(account.qv_itemKey, std::vector{8});
    using Slots = std::array<std::int32_t, 17>;
    // Emptied slots become 0 where they are. Serial 8 keeps index 5, because the index says what
    // the slot is for.
    EXPECT_EQ(account.qv_ware[0].iware, (Slots{0, 0, 0, 0, 0, 8}));
    EXPECT_EQ(account.qv_ware[1].iware, Slots{8});
}

class Outfits : public testing::Test {
protected:
    Outfits() {
        CSVManager::ReadAllCsv();
        for (const auto& [serial, code] : kOwned)
            account.qv_item[serial] = {.iasn = serial, .itemcode = code};
    }

    /// Touches the costumes in turn and gives the codes worn afterwards.
    std::vector<std::string> Touch(std::initializer_list<int> serials) {
        // The result of Find is dereferenced unchecked, so a serial must be one of those in
        // kOwned.
        for (const int serial : serials)
            InventoryRules::ToggleCostume(account, character, *account.qv_item.Find(serial));
        std::vector<std::string> worn;
        for (const QV_ITEM& item : character.character_equip_item)
            worn.push_back(item.itemcode);
        return worn;
    }

    static constexpr std::pair<int, const char*> kOwned[] = {
        {1, "B2001"}, // helmet
        {2, "B2003"}, // beret
        {3, "B2020"}, // trousers that bring their own boots
        {4, "B2023"}, // boots
    };
    LobbyUserData account;
    QV_CHARACTER character;
};

TEST_F(Outfits, OnePieceIsWornPerPartAndListedTrousersExcludeBoots) {
    // Touching a worn piece again takes it off, as {1, 1} shows. Where two pieces exclude each
    // other the later touch wins, so trousers and boots are tried in both orders.
    const struct {
        std::initializer_list<int> touched;
        std::vector<std::string> worn;
    } cases[] = {
        {{1, 2}, {"B2003"}}, {{1, 1}, {}}, {{1, 4}, {"B2001", "B2023"}}, {{3, 4}, {"B2023"}}, {{4, 3}, {"B2020"}},
    };
    for (const auto& [touched, worn] : cases) {
        // Each case starts undressed; the account is shared, since its items stay the same.
        character = {};
        EXPECT_THAT(Touch(touched), UnorderedElementsAreArray(worn)) << testing::PrintToString(worn);
    }
}

} // namespace
} // namespace corvane
