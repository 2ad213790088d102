#pragma once

#include <cstdint>

namespace corvane::server {

/// An account's mission of one UTC day.
struct DailyMission {
    static constexpr auto kKey = "daily_mission";
    /// yyyymmdd of the day that the rest belongs to.
    std::int32_t day = 0;
    std::int32_t mission = 0;
    std::int32_t progress = 0;
    bool rewarded = false;
};

} // namespace corvane::server
