/*
 * Turns the text and number fields of a mail into what a row displays: numbers, days left and the
 * prize's name. The title number selects which table names the prize, and titles without a case of
 * their own go through the shop tables in turn.
 */
#include "events/mailbox/mail_rules.h"

#include "engine/core/strings.h"
#include "foundation/tables/csv_manager.h"

#include <charconv>

namespace corvane::mail {
namespace {

constexpr int kAttendanceMail = 201;
constexpr int kMissionMail = 202;
constexpr int kSniperMail = 203;
constexpr int kWeekLongMails[] = {206, 214};
constexpr std::string_view kSniperPrize = "AWP (7)";
constexpr std::string_view kWeekLong = " (7)";

std::string NameIn(CSVList table, std::string_view column, int itemId) {
    return CSVManager::GetStringItem(table, "ITEMID", itemId, column);
}

/// Account-wide items, then weapons, then money packs.
std::string ShopName(int itemId, bool isWeekLong) {
    // An empty name counts as not found here, so the order of the lookups decides which table wins
    // when several know the id.
    if (std::string name = NameIn(CSVList::Webitems, "NAME", itemId); !name.empty())
        return name;
    if (std::string name = NameIn(CSVList::WeaponShopList, "NAME", itemId); !name.empty())
        return name;
    std::string name = NameIn(CSVList::CashShopList, "NAME", itemId);
    if (isWeekLong)
        return name + std::string{kWeekLong};
    // A duration of 30 turns "Pack" into "Pack( 30 )"; without one the name stays bare.
    if (const std::string days = NameIn(CSVList::CashShopList, "DURATION", itemId); !days.empty())
        name += "( " + days + " )";
    return name;
}

} // namespace

int NumberOf(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be digits, with at most a leading minus: "12" gives 12, while "12a", "
    // 12", an empty text and a number too large for int all give 0.
    return error == std::errc{} && end == text.data() + text.size() ? number : 0;
}

int DaysLeft(std::string_view endDate, std::chrono::sys_seconds now) {
    constexpr std::size_t kDateLength = 10;
    // The length is checked first because the two separators are then read by position. Anything
    // after the tenth character, such as a time, is ignored.
    if (endDate.size() < kDateLength || endDate[4] != '-' || endDate[7] != '-')
        return 0;
    const int year = NumberOf(endDate.substr(0, 4));
    const int month = NumberOf(endDate.substr(5, 2));
    const int day = NumberOf(endDate.substr(8, 2));
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    // Year 0 is tested apart because chrono accepts it, while here it means unreadable text. ok()
    // rejects days that do not exist, such as February 30.
    if (year == 0 || !date.ok())
        return 0;
    const auto left = std::chrono::sys_days{date} - now;
    // The cast rounds toward zero: 30 hours ahead gives 1, 6 hours ahead or past gives 0, and 30
    // hours past gives -1.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::days>(left).count());
}

std::string PrizeName(int title, int itemId) {
    switch (title) {
    case kAttendanceMail:
        if (std::string name = NameIn(CSVList::AttendanceItem, "ITEM_NAME", itemId); !name.empty())
            return name;
        return NameIn(CSVList::XMasAttendanceItem, "ITEM_NAME", itemId);
    case kMissionMail: return NameIn(CSVList::DailyMission, "ITEM_NAME", itemId);
    // The same name for any item id; no table is read.
    case kSniperMail: return std::string{kSniperPrize};
    default: return ShopName(itemId, std::ranges::count(kWeekLongMails, title) > 0);
    }
}

} // namespace corvane::mail
