/*
 * Checks which cells of a seven-day attendance calendar count as taken, as today's and as
 * claimable. Fill shows seven real cells for a number of days taken and the date of the last
 * claim, and the tests read the state back from the cells and their buttons. The cells share one
 * calendar, whose toDayCheck is put back to false before they are filled again.
 */
#include "events/attendance/attendance_item.h"

#include "engine/core/clock.h"
#include "engine/ui/widgets.h"
#include "foundation/tables/csv_manager.h"
#include "support/ui_test.h"

#include <fmt/chrono.h>

namespace corvane {
namespace {

/// Stands in for the exchange event's popup.
class Calendar final : public UIBase, public EventAttendanceOwner {};

// The tables are read before any cell is filled. The owner is switched off, as it only carries the
// calendar.
class EventCalendar : public UiTest {
protected:
    EventCalendar() {
        CSVManager::ReadAllCsv();
        owner.SetActive(false);
    }

    /// Seven days, of which the first `count` are taken, the last on `lastDate`.
    std::vector<AttendanceItem*> Fill(int count, const std::string& lastDate) {
        std::vector<AttendanceItem*> cells;
        for (int day = 1; day <= 7; ++day) {
            auto* cell = Show("UI/Lobby/AttendanceItem").GetComponent<AttendanceItem>();
            // Days count from 1 while the returned list counts from 0, so takenYesterday[2] is day
            // 3, with the number 206003.
            cell->ExchangeEventInit({count, lastDate, day, 206000 + day, "Event Coin", 1}, calendar);
            cells.push_back(cell);
        }
        return cells;
    }

    // Asks the button itself, so the check covers what a player could press.
    static bool CanClaim(const AttendanceItem& cell) {
        return cell.object().FindDescendant("receiveButton")->GetComponent<Button>()->interactable();
    }

    // Must stay above `calendar`, which is added to it: members are initialised in the order of
    // their declaration.
    Object& owner = Object::Create("Calendar");
    Calendar& calendar = owner.AddComponent<Calendar>();
};

TEST_F(EventCalendar, MarksOnlyTheFirstDayNotTakenAndNoneAfterTodaysClaim) {
    const std::string today = AttendanceItem::Get_Day();
    // The day is the UTC date as eight digits, year first, the form that Fill takes for
    // `lastDate`.
    EXPECT_EQ(today, fmt::format("{:%Y%m%d}", std::chrono::sys_days{Time::utcToday()}));
    const auto takenToday = Fill(2, today);
    EXPECT_TRUE(takenToday[0]->isReceived() && takenToday[1]->isReceived());
    EXPECT_FALSE(takenToday[2]->isReceived());
    for (const AttendanceItem* cell : takenToday) {
        EXPECT_FALSE(cell->isToday());
        EXPECT_FALSE(CanClaim(*cell));
    }

    // The calendar outlives the cells' filling, so its flag is cleared by hand to let the next
    // seven start afresh.
    calendar.toDayCheck = false;
    const auto takenYesterday = Fill(2, "20000101");
    EXPECT_FALSE(takenYesterday[1]->isToday());
    EXPECT_TRUE(takenYesterday[2]->isToday());
    EXPECT_FALSE(takenYesterday[3]->isToday());
    EXPECT_FALSE(CanClaim(*takenYesterday[1]));
    // Day 7 can be claimed too, although only day 3 is marked as today's.
    EXPECT_TRUE(CanClaim(*takenYesterday[2]) && CanClaim(*takenYesterday[6]));
    EXPECT_EQ(takenYesterday[2]->object().FindDescendant("nameText")->GetComponent<Text>()->text(), "15 Event Coins");

    calendar.toDayCheck = false;
    // Nothing taken and no date: the mark falls on day 1.
    const auto fresh = Fill(0, "");
    EXPECT_TRUE(fresh[0]->isToday());
    EXPECT_FALSE(fresh[1]->isToday());
}

} // namespace
} // namespace corvane
