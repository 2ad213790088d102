/*
 * Follows a sale from its raw event rows to the offer in the shop. MergeByGroup folds rows into
 * entries with several prices, IsOwned judges such an entry, and LoadOffer looks its cid up in the
 * tables and builds a shop item with one or two periods. MayShowToday stands apart and compares
 * dates written as plain yyyymmdd numbers.
 */
#include "events/sale/event_sale.h"
#include "foundation/tables/csv_table.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

constexpr const char* kHeader = "CID,ITEMID,ITEMCODE,NAME,INFO,ITEMTYPE,PRICE,PRICE_TYPE,DURATION,DURATION_TYPE,"
                                "ADD_SP,ISPAYMENT,EXPOSURE\n";

TEST(SaleRules, RowsOfAGroupBecomeThePeriodsOfOneOffer) {
    // The first two rows share group 1, so they fold into one entry that keeps the first row's
    // cid, 101, and appends price and state in row order.
    const std::vector<Event_Item> rows{
        {101, 10, {900}, 1, {0}}, {102, 10, {800}, 1, {1}}, {201, 20, {500}, 2, {0}}, {301, 30, {700}, 3, {0}}};
    const std::vector<Event_Item> merged = sale::MergeByGroup(rows);
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_EQ(merged[0].cid, 101);
    EXPECT_EQ(merged[0].prices, (std::vector<std::int32_t>{900, 800}));
    EXPECT_EQ(merged[0].state, (std::vector<std::int32_t>{0, 1}));
    // One period with a nonzero state is enough to own the whole offer; here it is the second,
    // bought at 800.
    EXPECT_TRUE(sale::IsOwned(merged[0], "", false));
    EXPECT_FALSE(sale::IsOwned(merged[1], "", false));
    EXPECT_TRUE(sale::IsOwned(merged[1], "A5787", true));
    EXPECT_EQ(sale::PackageWeapon("E1363"), "A5787");
    EXPECT_EQ(sale::PackageWeapon("E5021"), "");
}

TEST(SaleRules, ANotTodayChoiceHoldsUntilTheNextDay) {
    struct Case {
        std::optional<int> mayOpen;
        int savedDate;
        bool mayShow;
    };
    // Only a saved date before today lifts a refusal. A date after today, as when the clock was
    // set back, still hides the page, and a value such as 2 counts as a refusal too.
    const Case cases[] = {{std::nullopt, 0, true}, {1, 20260305, true},  {0, 20260305, false},
                          {0, 20260304, true},     {0, 20260306, false}, {2, 20260305, false}};
    for (const Case& c : cases)
        EXPECT_EQ(sale::MayShowToday(c.mayOpen, c.savedDate, 20260305), c.mayShow) << c.savedDate;
}

TEST(SaleRules, APeriodicOfferTakesTheNextRowOnlyForTheSameItemAndASecondPrice) {
    const CsvTable items = CsvTable::Parse(std::string{kHeader} + "7,1,E7,Old,0,1,100,C,7,P,0,0,1\n"
                                                                  "7,2,E7,Hidden,0,1,100,C,7,P,0,0,0\n"
                                                                  "7,10,E7,Week,5,1,100,C,7,P,0,0,1\n"
                                                                  "7,11,E7,Month,5,1,300,C,30,P,0,0,1\n"
                                                                  "8,20,E8,Eight,0,1,100,s,7,p,0,0,1\n"
                                                                  "9,30,E9,Nine,0,2,100,S,0,E,0,0,1\n");
    // No rows at all, so each offer below has to come from the item table.
    const CsvTable money = CsvTable::Parse(kHeader);

    // An absent offer comes back as an empty list.
    const auto periods = [&](const Event_Item& entry) {
        std::vector<std::pair<std::string, int>> found;
        const std::optional<sale::SaleOffer> offer = sale::LoadOffer(entry, money.rows, items.rows);
        if (offer) {
            for (const OfferPeriod& period : std::get<ItemShopItem>(*offer).periods)
                found.emplace_back(period.itemID, period.price);
        }
        return found;
    };
    using Periods = std::vector<std::pair<std::string, int>>;
    // The last shown row of the id is the offer.
    EXPECT_EQ(periods({.cid = 7, .prices = {50, 150}, .group = 1}), (Periods{{"11", 50}}));
    // The row after item 20 carries E9 instead of E8, so the second price, 160, finds no period
    // and is dropped.
    EXPECT_EQ(periods({.cid = 8, .prices = {60, 160}, .group = 2}), (Periods{{"20", 60}}));
    EXPECT_EQ(periods({.cid = 9, .prices = {70}, .group = 3}), (Periods{{"30", 70}}));
    EXPECT_TRUE(periods({.cid = 99, .prices = {1}, .group = 4}).empty());

    // The second row has cid 6 but the same ITEMCODE, E7: the further period is found by its place
    // after the first and its item code, not by cid.
    const CsvTable week = CsvTable::Parse(std::string{kHeader} + "7,10,E7,Week,5,1,100,C,7,P,0,0,1\n"
                                                                 "6,11,E7,Month,5,1,300,C,30,P,0,0,1\n");
    const std::optional<sale::SaleOffer> twoPeriods =
        sale::LoadOffer({.cid = 7, .prices = {50, 150}, .group = 1}, money.rows, week.rows);
    ASSERT_TRUE(twoPeriods);
    const ItemShopItem& offer = std::get<ItemShopItem>(*twoPeriods);
    ASSERT_EQ(offer.periods.size(), 2u);
    EXPECT_EQ(offer.periods[1].itemID, "11");
    // The price is the entry's own second one, not the 300 in the table; the days do come from the
    // table row.
    EXPECT_EQ(offer.periods[1].price, 150);
    EXPECT_EQ(offer.periods[1].days, 30);
    EXPECT_TRUE(offer.isCash && offer.isPeriod);
    // With a single price the matching second row is left out.
    EXPECT_EQ(std::get<ItemShopItem>(*sale::LoadOffer({.cid = 7, .prices = {50}, .group = 1}, money.rows, week.rows))
                  .periods.size(),
              1u);
}

} // namespace
} // namespace corvane
