#pragma once

#include "engine/core/clock.h"

namespace corvane {

/// A day as the number yyyyMMdd, which once-a-day choices store.
inline int DateKey(std::chrono::year_month_day day) {
    return int{day.year()} * 10000 + static_cast<int>(unsigned{day.month()} * 100 + unsigned{day.day()});
}

/// Today in UTC, whatever the device's language and date format.
inline int TodayKey() {
    return DateKey(Time::utcToday());
}

} // namespace corvane
