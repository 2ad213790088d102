/*
 * Fills one day cell of an attendance calendar and sends its claim. Init serves the month's
 * calendar and ExchangeEventInit an event's; each sets its own parent and clears the other, and
 * that choice later decides where a click goes. A month claim is handed to the page, while an
 * event claim goes straight to the server, guarded by flags that all cells of the popup share.
 * MarkReceived and ReceiveSetting then switch a cell to its taken state without filling it again.
 */
#include "events/attendance/attendance_item.h"

#include "engine/core/clock.h"
#include "engine/ui/widgets.h"
#include "events/event_page/lobby_event_page_ui.h"
#include "foundation/tables/csv_manager.h"
#include "foundation/widgets/button_animation.h"
#include "network/send.h"

#include <fmt/chrono.h>

namespace corvane {
namespace {

constexpr std::string_view kHighlightDay = "<color=#ffe90b>{}</color>";
constexpr std::string_view kPlainDay = "<color=#69ffeb>{}</color>";
constexpr std::string_view kEventDayType = "Event_Attendance_Day";
constexpr std::string_view kEventItemType = "Event_Attendance_Item";

std::string Row(CSVList table, std::int32_t id, std::string_view column) {
    return CSVManager::GetStringItem(table, "ITEMID", id, column);
}

} // namespace

REGISTER_COMPONENT(AttendanceItem);

void AttendanceItem::BindWidgets() {
    // Both Created and the two filling methods come here, in either order; without this check a
    // second pass would add the click handler twice.
    if (std::exchange(isBound_, true))
        return;
    Bind(nameText, "nameText");
    Bind(dayText, "dayText");
    Bind(dayImage, "dayImage");
    Bind(receiveDayText, "receiveDayText");
    Bind(receiveOK, "receiveOK");
    Bind(itemImage, "itemImage");
    Bind(receiveButton, "receiveButton");
    Bind(todayItem, "todayItem");
    animation = receiveButton->GetComponent<ButtonAnimation>();
    // The kind of calendar is looked up at the time of the click, so a cell can be filled again
    // for the other kind without new handlers.
    receiveButton->clicked.Add(this, [this] {
        if (eventParent)
            OnClick_ReceiveXMas();
        else
            OnClick_Receive();
    });
}

void AttendanceItem::OptionReset() {
    receiveOK->SetActive(false);
    receiveButton->SetInteractable(false);
    todayItem->SetActive(false);
    nameText->SetColor(kWhite);
}

void AttendanceItem::SetAnimated(bool isAnimated) {
    if (animation)
        animation->SetEnabled(isAnimated);
    rect().SetProperty("claimable", isAnimated);
}

void AttendanceItem::Init(const QV_ATTENDANCE_INFO& row, std::int32_t attend_count, bool attend_today,
                          Lobby_EventPageUI& page, int count) {
    BindWidgets();
    OptionReset();
    parent = page;
    info_ = row;
    eventParent = nullptr;
    SetAnimated(false);
    const std::int32_t day = row.reward_day;
    bool isHighlighted = false;
    // With attend_count 3 and today's claim made, days 1 to 3 are ticked and day 3 is highlighted.
    // With today's claim still open, days 1 to 3 are ticked and day 4 is highlighted, animated and
    // the only one that can be pressed.
    if (attend_today) {
        receiveOK->SetActive(day <= attend_count);
        isHighlighted = day == attend_count;
    } else {
        receiveOK->SetActive(day < attend_count + 1);
        if (day == attend_count + 1) {
            receiveButton->SetInteractable(true);
            todayItem->SetActive(true);
            SetAnimated(true);
            isHighlighted = true;
        }
    }
    receiveDayText->SetText(std::to_string(day));
    itemName_ = Row(CSVList::AttendanceItem, row.item_id, "ITEM_NAME");
    // An item without a name keeps the uncoloured day number set above, and its name and picture
    // aren't touched.
    if (itemName_.empty())
        return;
    receiveDayText->SetText(fmt::format(fmt::runtime(isHighlighted ? kHighlightDay : kPlainDay), day));
    nameText->SetText(itemName_);
    itemImage->SetSprite(UIBase::GetShopImage(Row(CSVList::AttendanceItem, row.item_id, "IMAGE_TYPE"),
                                              Row(CSVList::AttendanceItem, row.item_id, "IMAGE_LOAD_NAME"), true));
    dayText->SetText(std::to_string(count));
}

void AttendanceItem::OnClick_Receive() {
    if (!parent)
        return;
    // The page must know the chosen item before the claim starts. Its reward number counts from 0,
    // so day 5 is stored as 4.
    parent->selectAttendanceItem = itemName_;
    parent->selectAttendanceItemID = info_.item_id;
    parent->attendanceRewardNum = info_.reward_day - 1;
    parent->ReceiveAttendance(info_.reward_day);
}

void AttendanceItem::MarkReceived() {
    receiveOK->SetActive(true);
    todayItem->SetActive(false);
    receiveButton->SetInteractable(false);
    SetAnimated(false);
    nameText->SetColor(kWhite);
}

bool AttendanceItem::isReceived() const {
    return receiveOK->active();
}

bool AttendanceItem::isClaimable() const {
    return receiveButton->interactable();
}

bool AttendanceItem::isToday() const {
    return todayItem->active();
}

// Gives null when no popup is set or when the popup isn't an EventAttendanceOwner, so callers have
// to check.
EventAttendanceOwner* AttendanceItem::eventOwner() const {
    return dynamic_cast<EventAttendanceOwner*>(eventParent.get());
}

void AttendanceItem::ExchangeEventInit(const QV_EVENTATTENDANCE_INFO& entry, UIBase& popup) {
    BindWidgets();
    eventParent = popup;
    parent = nullptr;
    eventAttendanceInfo_ = entry;
    itemName_ = Row(CSVList::XMasAttendanceItem, entry.item_id, "ITEM_NAME");
    if (itemName_.empty())
        return;
    dayImage->SetSprite(
        UIBase::GetShopImage(kEventDayType, fmt::format("{}{}", kEventDayType, entry.attend_id), false));
    itemImage->SetSprite(UIBase::GetShopImage(kEventItemType, itemName_, false));
    nameText->SetText(Row(CSVList::XMasAttendanceItem, entry.item_id, "IMAGE_NAME"));

    // Cell numbers start at 1: with attend_count 3, cell 3 is received (2 < 3) and cell 4 is not
    // (3 < 3 fails).
    const bool isReceived = entry.attend_id - 1 < entry.attend_count;
    receiveOK->SetActive(isReceived);
    receiveButton->SetInteractable(!isReceived);

    EventAttendanceOwner* owner = eventOwner();
    // Before the first claim the today mark belongs to cell 1, and the owner's flag isn't needed.
    if (entry.attend_count == 0) {
        todayItem->SetActive(entry.attend_id == 1);
        return;
    }
    // The first unreceived cell to be filled takes the mark and raises the flag, and later cells
    // stop here. The cells therefore have to be filled in day order.
    if (!owner || owner->toDayCheck)
        return;
    // A claim was already made today, so even the next open day can't be pressed until the UTC
    // date changes.
    if (entry.last_date == Get_Day()) {
        receiveButton->SetInteractable(false);
        todayItem->SetActive(false);
        return;
    }
    if (isReceived)
        return;
    todayItem->SetActive(true);
    owner->toDayCheck = true;
}

void AttendanceItem::OnClick_ReceiveXMas() {
    EventAttendanceOwner* owner = eventOwner();
    if (!owner || owner->attendanceDoubleClickCheck)
        return;
    // Raised before sending, so another press on any cell of this popup does nothing while it
    // stays up. The request itself names no day.
    owner->attendanceDoubleClickCheck = true;
    SendToGameServer(QV_PLATFORM_EVENT_ATTENDENCE_REWARD_REQ);
}

void AttendanceItem::ReceiveSetting() {
    receiveOK->SetActive(true);
    receiveButton->SetInteractable(false);
    todayItem->SetActive(false);
}

// Month and day are padded with zeros, because the result is compared as a whole with last_date.
std::string AttendanceItem::Get_Day() {
    return fmt::format("{:%Y%m%d}", std::chrono::sys_days{Time::utcToday()});
}

} // namespace corvane
