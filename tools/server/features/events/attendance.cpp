// The month's attendance: one reward a day, in the order of the table, counted afresh each UTC month.

#include "server/accounts/stored.h"
#include "server/core/server.h"
#include "server/core/tables.h"
#include "server/feature.h"
#include "server/features/events/event_rewards.h"
#include "server/features/shop/goods.h"

namespace corvane::server {
namespace {

constexpr std::int32_t kRewardDays = 28;
constexpr std::int32_t kClaimed = 0;
constexpr std::int32_t kRefused = -1;
constexpr std::int32_t kItemTypeWebItem = 2;
constexpr std::int32_t kItemTypeWeapon = 1;
/// A reward kept for good tells this many days.
constexpr std::uint32_t kForGood = 15000;

struct Attendance {
    static constexpr auto kKey = "attendance";
    /// yyyymm of the month that `count` belongs to.
    std::int32_t month = 0;
    std::int32_t count = 0;
    /// yyyymmdd of the last claim.
    std::int32_t lastDay = 0;
};
STORED_FIELDS(Attendance, month, count, lastDay)

/// The account's attendance, begun afresh in a new month.
Attendance& AttendanceOf(Player& player) {
    Attendance& attendance = player.account.data.Get<Attendance>();
    const std::int32_t month = DayKey(player.server.utcToday()) / 100;
    if (attendance.month != month)
        attendance = {.month = month};
    return attendance;
}

std::int32_t RewardIdOf(std::int32_t day) {
    const auto& rows = ClientTable("AttendanceItem").rows;
    return rows.empty() ? 0 : rows[static_cast<std::size_t>(day - 1) % rows.size()].Int("ITEMID", 0);
}

void SendInfo(Player& player, Packet&) {
    const Attendance& attendance = AttendanceOf(player);
    PacketWriter rows;
    for (std::int32_t day = 1; day <= kRewardDays; ++day) {
        const std::int32_t id = RewardIdOf(day);
        const bool isWeapon = std::holds_alternative<WeaponReward>(RewardOf("AttendanceItem", id));
        rows.Write(QV_ATTENDANCE_INFO{day, isWeapon ? kItemTypeWeapon : kItemTypeWebItem, id});
    }
    const bool isToday = attendance.lastDay == DayKey(player.server.utcToday());
    player.Send(QV_ATTENDANCE_INFO_ACK, attendance.count, isToday, kRewardDays, U32(kRewardDays),
                ByteView(rows.bytes()));
}

void Grant(Player& player, const EventReward& reward) {
    if (const auto* webItem = std::get_if<WebItemReward>(&reward)) {
        GrantWebItem(player, webItem->code, 0);
        player.Send(QV_ATTENDANCE_REWARD_ITEM_NOTICE, Unused<std::int32_t>(), Unused<std::uint8_t, 2>{}, kRewardWebItem,
                    kCountedWebItem, webItem->code, kForGood, kForGood);
    } else if (const auto* weapon = std::get_if<WeaponReward>(&reward)) {
        const QV_ITEM item = GrantItem(player.account, weapon->code, kWeaponRewardDays);
        player.Send(QV_ATTENDANCE_REWARD_ITEM_NOTICE, Unused<std::int32_t>(), Unused<std::uint8_t, 2>{}, kRewardItem,
                    item.iasn, item.itemcode, U32(item.timeleft), U32(kWeaponRewardDays));
    }
}

// The client names the day it claims and its own month; only the server's calendar counts.
void Claim(Player& player, Packet& packet) {
    const auto day = packet.Read<std::int32_t>();
    Attendance& attendance = AttendanceOf(player);
    const std::int32_t today = DayKey(player.server.utcToday());
    if (packet.truncated() || attendance.lastDay == today || day != attendance.count + 1 || day > kRewardDays)
        return player.Send(QV_ATTENDANCE_CHECK_ACK, kRefused);
    attendance.count = day;
    attendance.lastDay = today;
    player.Send(QV_ATTENDANCE_CHECK_ACK, kClaimed, attendance.count);
    Grant(player, RewardOf("AttendanceItem", RewardIdOf(day)));
}

const Feature kAttendance("events attendance", [](Routes& routes) {
    routes.player.On(QV_ATTENDANCE_INFO_REQ, SendInfo);
    routes.player.On(QV_ATTENDANCE_CHECK_REQ, Claim);
});

} // namespace
} // namespace corvane::server
