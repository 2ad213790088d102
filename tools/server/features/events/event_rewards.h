#pragma once

#include "server/core/player.h"

#include <variant>

namespace corvane::server {

/// What a reward of the attendance or daily mission tables grants: a web item by its code, or a weapon by its code.
struct WebItemReward {
    std::uint32_t code = 0;
};
struct WeaponReward {
    std::string code;
};
using EventReward = std::variant<std::monostate, WebItemReward, WeaponReward>;

/// How the reward notices of the event page name what they grant.
inline constexpr std::uint8_t kRewardItem = 1;
inline constexpr std::uint8_t kRewardWebItem = 2;
inline constexpr std::uint8_t kCountedWebItem = 6;

/// Weapons are rented for this long; web items are kept for good.
inline constexpr int kWeaponRewardDays = 7;

/// Looks the row up by its ITEMID: web items by the same id, weapons by the name of their picture.
EventReward RewardOf(const std::string& table, std::int32_t itemId);

/// The UTC date as yyyymmdd.
std::int32_t DayKey(std::chrono::sys_days day);

} // namespace corvane::server
