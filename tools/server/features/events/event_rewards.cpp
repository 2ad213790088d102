/*
 * Turns a row of an event table into the web item or weapon it grants, and dates into sortable
 * numbers for the daily records.
 */
#include "server/features/events/event_rewards.h"

#include "server/core/tables.h"

namespace corvane::server {

// An empty result means that the row, its weapon or its web item was not found; callers must
// handle it.
EventReward RewardOf(const std::string& table, std::int32_t itemId) {
    const CsvRow* row = FindRow(table, "ITEMID", itemId);
    if (!row)
        return {};
    if (row->Text("IMAGE_TYPE") == "Weapon") {
        for (const CsvRow& weapon : ClientTable("Weapon").rows) {
            if (weapon.Text("NAME") == row->Text("IMAGE_LOAD_NAME"))
                return WeaponReward{weapon.Text("ITEMCODE")};
        }
        return {};
    }
    if (const CsvRow* webItem = FindRow("Webitems", "ITEMID", itemId))
        return WebItemReward{static_cast<std::uint32_t>(webItem->Int("CID", 0))};
    return {};
}

std::int32_t DayKey(std::chrono::sys_days day) {
    const std::chrono::year_month_day date{day};
    // 7 March 2031 becomes 20310000 + 300 + 7 = 20310307.
    return static_cast<int>(date.year()) * 10000 + static_cast<int>(static_cast<unsigned>(date.month())) * 100 +
           static_cast<int>(static_cast<unsigned>(date.day()));
}

} // namespace corvane::server
