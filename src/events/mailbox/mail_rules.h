#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace corvane::mail {

/// Whole days from `now` to the start of the expiry's date, the fraction dropped. The expiry begins "yyyy-MM-dd";
/// one that does not read as a date leaves 0 days.
int DaysLeft(std::string_view endDate, std::chrono::sys_seconds now);

/// What a mail of that kind calls its prize.
std::string PrizeName(int title, int itemId);

/// A number written in decimal, or 0.
int NumberOf(std::string_view text);

} // namespace corvane::mail
