// The daily mission: one task for each UTC day, advanced by the battles that the player finishes, and one reward.

#include "server/features/events/daily_mission.h"

#include "server/accounts/stored.h"
#include "server/core/server.h"
#include "server/core/tables.h"
#include "server/feature.h"
#include "server/features/battle/results.h"
#include "server/features/events/event_rewards.h"
#include "server/features/shop/goods.h"

namespace corvane::server {

STORED_FIELDS(DailyMission, day, mission, progress, rewarded)

namespace {

// These two are the only replies to a claim; the reward itself travels in a separate notice.
constexpr std::int32_t kRewarded = 1;
constexpr std::int32_t kRefused = -2;

/// The missions in the client's order, and how far each must go.
enum class Task { Kills, Wins, Headshots, Battle, Win };
// Indexed by Task, so both lists must keep the same order and length. The length also sets the
// cycle of days in MissionOf.
constexpr std::array kGoals{10, 5, 10, 1, 1};

/// Today's mission; a new day brings the next one.
DailyMission& MissionOf(Player& player) {
    DailyMission& mission = player.account.data.Get<DailyMission>();
    const std::chrono::sys_days today = player.server.utcToday();
    // Every reader and writer comes through here, so the change of day needs no timer. The first
    // access on a new day replaces the whole record, dropping old progress and any reward left
    // unclaimed.
    if (mission.day != DayKey(today)) {
        const auto daysSinceEpoch = today.time_since_epoch().count();
        // The mission follows from the date alone and is the same for every account: day 20003
        // since the epoch gives 20003 % 5 = 3, Task::Battle, with a goal of 1.
        mission = {.day = DayKey(today), .mission = static_cast<std::int32_t>(daysSinceEpoch % kGoals.size())};
    }
    return mission;
}

// The mission number comes from saved data, so its range is checked before it indexes kGoals.
// Progress may run past the goal.
bool IsComplete(const DailyMission& mission) {
    return mission.mission >= 0 && static_cast<std::size_t>(mission.mission) < kGoals.size() &&
           mission.progress >= kGoals[static_cast<std::size_t>(mission.mission)];
}

std::int32_t RewardIdOf(const DailyMission& mission) {
    const auto& rows = ClientTable("DailyMission").rows;
    // The modulo wraps missions round a table with fewer rows than there are tasks; an empty table
    // yields id 0.
    return rows.empty() ? 0 : rows[static_cast<std::size_t>(mission.mission) % rows.size()].Int("ITEMID", 0);
}

void SendInfo(Player& player, Packet&) {
    const DailyMission& mission = MissionOf(player);
    const std::int32_t rewardId = RewardIdOf(mission);
    const EventReward reward = RewardOf("DailyMission", rewardId);
    const bool isWeapon = std::holds_alternative<WeaponReward>(reward);
    player.Send(QV_DAILYMISSION_INFO_ACK, mission.rewarded, IsComplete(mission), mission.mission, rewardId,
                I32(isWeapon ? kWeaponRewardDays : 0), U8(isWeapon ? 'A' : 'E'), mission.progress);
}

// The two notices differ in their last field: a web item sends a 32-bit 0, a weapon its 16-bit
// rental days. An empty reward grants and sends nothing, but Claim has refused that case already.
void Grant(Player& player, const EventReward& reward) {
    if (const auto* webItem = std::get_if<WebItemReward>(&reward)) {
        GrantWebItem(player, webItem->code, 0);
        player.Send(QV_DAILYMISSION_REWARD_ITEM_NOTICE, Unused<std::uint8_t>(), Unused<std::int32_t>(),
                    Unused<std::uint8_t>(), kRewardWebItem, kCountedWebItem, webItem->code, U32(0));
    } else if (const auto* weapon = std::get_if<WeaponReward>(&reward)) {
        const QV_ITEM item = GrantItem(player.account, weapon->code, kWeaponRewardDays);
        player.Send(QV_DAILYMISSION_REWARD_ITEM_NOTICE, Unused<std::uint8_t>(), Unused<std::int32_t>(),
                    Unused<std::uint8_t>(), kRewardItem, item.iasn, item.itemcode, U32(item.timeleft),
                    U16(kWeaponRewardDays));
    }
}

// The client sends its own date; the server's decides.
void Claim(Player& player, Packet&) {
    DailyMission& mission = MissionOf(player);
    const EventReward reward = RewardOf("DailyMission", RewardIdOf(mission));
    // A reward that the tables can't resolve is refused here, before the mission is marked, so the
    // claim stays open.
    if (!IsComplete(mission) || mission.rewarded || std::holds_alternative<std::monostate>(reward))
        return player.Send(QV_DAILYMISSION_REWARD_ACK, kRefused);
    // Marked through the reference into the account's data, so a second claim on the same day is
    // refused.
    mission.rewarded = true;
    Grant(player, reward);
    player.Send(QV_DAILYMISSION_REWARD_ACK, kRewarded);
}

// Runs for each saved battle result, and counts it towards the mission of the day on which it is
// saved. Negative counts are raised to 0 so that progress never falls.
void Advance(Player& player, const Outcome& outcome, const BattleResultMessage& result) {
    DailyMission& mission = MissionOf(player);
    switch (static_cast<Task>(mission.mission)) {
    case Task::Kills: mission.progress += std::max(outcome.kills, 0); break;
    case Task::Wins:
    case Task::Win: mission.progress += outcome.hasWon ? 1 : 0; break;
    case Task::Headshots: mission.progress += std::max(result.headshotKills, 0); break;
    // One battle is the whole goal, so this sets the progress and doesn't add to it.
    case Task::Battle: mission.progress = 1; break;
    }
}

const Feature kDailyMission("events daily mission", [](Routes& routes) {
    routes.player.On(QV_DAILYMISSION_INFO_REQ, SendInfo);
    routes.player.On(QV_DAILYMISSION_REWARD_REQ, Claim);
    // The hooks belong to a server, so they can be joined only once one has started.
    routes.started.Add([](Server& server) { BattleHooks::Of(server).resultSaved.Add(Advance); });
});

} // namespace
} // namespace corvane::server
