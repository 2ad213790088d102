/*
 * Checks the daily mission and the supply box through the requests a client sends, with the
 * account behind it prepared or inspected directly. Battles are not fought: FinishBattle raises
 * the hook that a saved result would raise. The mission record carries the day it belongs to, so
 * tests stamp it with the server's own date before relying on its progress.
 */
#include "server/features/battle/results.h"
#include "server/features/events/daily_mission.h"
#include "server/features/events/event_rewards.h"
#include "server/features/shop/goods.h"
#include "support/bytes.h"
#include "support/puppet.h"

namespace corvane {
namespace {

constexpr std::int32_t kSupplyCoinPack = 252166;
constexpr std::int32_t kSupplyCoinKind = 6;
constexpr std::uint8_t kShopTab = 7;

class EventsServer : public testing::Test {
protected:
    // Looked up anew on each call and returned by reference, so a write changes the record the
    // server works with.
    server::DailyMission& mission() { return robin.account().data.Get<server::DailyMission>(); }

    // Replaces the whole record, so rewarded falls back to its default. Today's date is needed,
    // because a record from another day gives way to the next mission.
    void SetMission(std::int32_t number, std::int32_t progress = 0) {
        mission() = {.day = server::DayKey(standIn.server().utcToday()), .mission = number, .progress = progress};
    }

    // Kills and the win travel in the Outcome, but headshots only in the result message, so both
    // have to be filled.
    void FinishBattle(int kills, bool hasWon, int headshots = 0) {
        BattleResultMessage result;
        result.headshotKills = headshots;
        server::BattleHooks::Of(standIn.server())
            .resultSaved.Raise(robin.player(), server::Outcome{.hasWon = hasWon, .kills = kills}, result);
    }

    StandIn standIn;
    Puppet robin{standIn, "Robin"};
};

TEST_F(EventsServer, BattlesAdvanceTodaysMissionAndANewDayBringsTheNext) {
    struct Case {
        std::int32_t mission;
        int kills;
        bool hasWon;
        int headshots;
        std::int32_t progress;
    };
    // Each mission picks its own count: with 4 kills and 3 headshots, mission 2 moves by 3.
    // Mission 3 moves by 1 even for a lost battle without a kill, and mission 4 ignores a lost
    // one.
    for (const Case& c : {Case{0, 4, false, 1, 4}, Case{1, 4, true, 1, 1}, Case{2, 4, false, 3, 3},
                          Case{3, 0, false, 0, 1}, Case{4, 2, false, 0, 0}}) {
        SetMission(c.mission);
        FinishBattle(c.kills, c.hasWon, c.headshots);
        EXPECT_EQ(mission().progress, c.progress) << "mission " << c.mission;
    }

    // Yesterday's record is left rewarded, so stale flags or progress would show up after the day
    // changes.
    SetMission(3, 1);
    mission().rewarded = true;
    standIn.SkipDays(1);
    Packet info = robin.Ask(QV_DAILYMISSION_INFO_REQ, QV_DAILYMISSION_INFO_ACK);
    const auto [rewarded, complete] = info.Read<bool, bool>();
    EXPECT_FALSE(rewarded);
    EXPECT_FALSE(complete);
    EXPECT_EQ(mission().progress, 0);
    EXPECT_EQ(mission().day, server::DayKey(standIn.server().utcToday()));
}

TEST_F(EventsServer, AMissionRewardIsGrantedOnceAndOnlyWhenComplete) {
    // One short of the 10 that completes mission 0. FEFFFFFF is -2, low byte first, and the same
    // code later answers a second claim.
    SetMission(0, 9);
    EXPECT_EQ(robin.Ask(QV_DAILYMISSION_REWARD_REQ, QV_DAILYMISSION_REWARD_ACK, I32(20251231)).body(), Hex("FEFFFFFF"));
    mission().progress = 10;
    EXPECT_EQ(robin.Ask(QV_DAILYMISSION_REWARD_REQ, QV_DAILYMISSION_REWARD_ACK, I32(20251231)).body(), Hex("01000000"));
    const QV_ITEM* weapon = server::FindItemByCode(robin.account(), "A1113");
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->duration, 10000);
    // Drops the notice of the first claim, which would otherwise satisfy the Has check below.
    robin.Clear();
    EXPECT_EQ(robin.Ask(QV_DAILYMISSION_REWARD_REQ, QV_DAILYMISSION_REWARD_ACK, I32(20251231)).body(), Hex("FEFFFFFF"));
    EXPECT_FALSE(robin.Has(QV_DAILYMISSION_REWARD_ITEM_NOTICE));
}

TEST_F(EventsServer, SupplyCoinsAreToldAsTheBoxsCountsOnlyUntilTheShopIsOpened) {
    // The two amounts differ so that the answers can be told apart: 7 can only be the coupon sp.
    robin.account().cash = 1000;
    server::CouponsOf(robin.account()).sp = 7;
    robin.Ask(QV_SUPPLYBOX_ENTER, QV_SUPPLY_COIN_KEY_COUNT_NOTICE, I32(1909));
    Packet fromBox = robin.Ask(QV_BUY_COIN_REQ, QV_BUY_COIN_ACK, I32(kSupplyCoinKind), I32(kSupplyCoinPack));
    EXPECT_EQ(fromBox.Read<std::uint8_t>(), 1);
    fromBox.Skip<std::int32_t>();
    // One pack's worth of coins: the two purchases together leave 2000.
    EXPECT_EQ(fromBox.Read<std::int32_t>(), 1000);

    // Opening the shop tab switches what the third field of the same answer means.
    robin.Send(QV_ENTERFORCESETTING_REQ, U8(0), U8(0), U8(kShopTab), U8(0));
    Packet fromShop = robin.Ask(QV_BUY_COIN_REQ, QV_BUY_COIN_ACK, I32(kSupplyCoinKind), I32(kSupplyCoinPack));
    fromShop.Skip<std::uint8_t>();
    fromShop.Skip<std::int32_t>();
    EXPECT_EQ(fromShop.Read<std::int32_t>(), 7);
    EXPECT_EQ(server::CouponsOf(robin.account()).supplyCoins, 2000);
}

TEST_F(EventsServer, ADrawTakesTwoKeysAndAnEmptiedBoxRefuses) {
    // Three keys allow one draw and leave one. The refused second draw, answered with -9, does not
    // touch that last key.
    robin.account().supplyKeys = 3;
    robin.Ask(QV_SUPPLYBOX_ENTER, QV_SUPPLY_COIN_KEY_COUNT_NOTICE, I32(1909));
    Packet drawn = robin.Ask(QV_SUPPLYBOX_USE_REQ, QV_SUPPLYBOX_USE_ACK, I32(1909));
    EXPECT_EQ(drawn.Read<std::int32_t>(), 0);
    EXPECT_EQ(drawn.Read<std::uint32_t>(), 1u);
    EXPECT_TRUE(robin.Has(QV_SUUPLYBOX_UPDATEITEMCOUNT_NOTICE));
    EXPECT_TRUE(robin.Has(QV_SUUPLYBOX_REWARD_ITEM_NOTICE));
    robin.Clear();
    EXPECT_EQ(robin.Ask(QV_SUPPLYBOX_USE_REQ, QV_SUPPLYBOX_USE_ACK, I32(1909)).body(), Hex("F7FFFFFF"));
    EXPECT_EQ(robin.account().supplyKeys, 1);
    EXPECT_FALSE(robin.Has(QV_SUUPLYBOX_REWARD_ITEM_NOTICE));
}

} // namespace
} // namespace corvane
