// The event page's frame and its attendance tab.

#include "events/event_page/lobby_event_page_ui.h"

#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "engine/ui/widgets.h"
#include "events/attendance/attendance_item.h"
#include "events/supply_box/supply_box_item.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/rewards/popup_reward_result_message_ui.h"
#include "lobby/top_bar/lobby_top_ui.h"
#include "network/game_net.h"
#include "network/send.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <ctime>
#include <limits>

namespace corvane {
namespace {

// Holds the page's frame, which binds the widgets for the three tabs and switches between them,
// and the attendance tab. Attendance shows at once from data the page already holds, while the
// other two tabs send a request and are shown when the answer comes. Get_Attendance_Info fills the
// day cells and records the days left, from which AttendancePageSetting places the list. For a
// claim, the select fields and attendanceRewardNum must be filled in first, because both forms of
// Get_Item read them to show the reward and mark its cell.
constexpr TextId kDaysLeft{1774};
constexpr TextId kCouponTitle{1772};
constexpr TextId kCouponIsEmpty{1773};
constexpr Color kSelectedTab{1, 1, 1, 1};
constexpr Color kOtherTab = Color::FromBytes(161, 161, 161);

// Where the day list stands for the days that are left: the first rows, a little down, or the end.
constexpr std::int32_t kFewDaysLeft = 4;
// With 4 days left or fewer the list stands at 0, with 5 to 16 at about 0.167, and with 17 or more
// at 1.
constexpr std::int32_t kSomeDaysLeft = 16;
constexpr float kListStart = 0;
constexpr float kListMiddle = 0.16732369f;
constexpr float kListEnd = 1;

} // namespace

REGISTER_COMPONENT(Lobby_EventPageUI);

// The order inside the arrays carries meaning: OnClick_UseCoupon takes field 0 for attendance, and
// the prize list uses the grade minus 1 as the index into prizeContent. Pages and tabs must both
// follow the order of Tab, since PageSetting uses one index for both.
void Lobby_EventPageUI::OnCreate() {
    UIBase::OnCreate();
    Bind(pages, "pages");
    Bind(tabs, "tabs");
    Bind(couponInputField[0], "attendanceCoupon");
    Bind(couponInputField[1], "couponField");
    Bind(eventRemainingWork, "eventRemainingWork");
    Bind(attendanceList, "attendanceList");
    Bind(attendanceItem, "attendanceItem");
    Bind(itemListPopup, "itemListPopup");
    Bind(missionClearNoticeObj, "missionClearNoticeObj");
    BindClicks("tabs", &Lobby_EventPageUI::OnClick_PageSelect);
    BindClick("attendanceCouponButton", &Lobby_EventPageUI::OnClick_UseCoupon, true);
    BindClick("couponButton", &Lobby_EventPageUI::OnClick_UseCoupon, false);

    Bind(slot, "slot");
    Bind(slotView, "slotView");
    Bind(supplyBoxItem, "supplyBoxItem");
    Bind(supplyBoxViewItem, "supplyBoxViewItem");
    Bind(prizeContent[0], "uniquePrizes");
    Bind(prizeContent[1], "rarePrizes");
    Bind(prizeContent[2], "commonPrizes");
    Bind(goodsText, "goodsText");
    Bind(Type_ItemList, "Type_ItemList");
    Bind(itemListSelectBtn, "itemListSelectBtn");
    BindClick("openButton", &Lobby_EventPageUI::OnClick_OpenSupplyBox);
    BindClick("refreshButton", &Lobby_EventPageUI::OnClick_SupplyBox_Refresh);
    BindClick("coinButton", &Lobby_EventPageUI::OnClick_Buy_SupplyBox_Coin);
    BindClick("slotLeftButton", &Lobby_EventPageUI::OnClick_SlotMove, false);
    BindClick("slotRightButton", &Lobby_EventPageUI::OnClick_SlotMove, true);
    BindClick("percentageButton", &Lobby_EventPageUI::OnClick_PercentageButton);
    BindClick("prizeListButton", &Lobby_EventPageUI::OnClick_ItemListPopup, true);
    BindClick("itemListPopup/closeButton", &Lobby_EventPageUI::OnClick_ItemListPopup, false);
    BindClicks("itemListSelectBtn", &Lobby_EventPageUI::OnClick_ItemList);

    Bind(missionText, "missionText");
    Bind(percentSlider, "percentSlider");
    Bind(percentSlider2, "percentSlider2");
    Bind(percentText, "percentText");
    Bind(rewardItemImage, "rewardItemImage");
    Bind(missionClearObj, "missionClearObj");
    Bind(missionClearText, "missionClearText");
    Bind(missionCompleteObj, "missionCompleteObj");
    Bind(missionCompleteBtn, "missionCompleteBtn");
    BindClick("missionCompleteBtn", &Lobby_EventPageUI::OnClick_MissionClear);
}

// Each opening starts on the attendance tab with the prize popup closed. The top bar may be
// missing, in which case the mission notice stays hidden.
void Lobby_EventPageUI::OnOpen(const UIArgs& args) {
    UIBase::OnOpen(args);
    OnClick_PageSelect(kAttendance);
    itemListPopup->SetActive(false);
    LobbyTopUI* topBar = UIManager::GetUI<LobbyTopUI>();
    missionClearNoticeObj->SetActive(topBar && topBar->missionNoticeCheck);
    UIManager::CloseWaiting();
    // The exchange returns the old value, so what follows runs on the first opening only.
    if (!std::exchange(isFirstShowing, false))
        return;
    if (topBar)
        topBar->UpdateMoney();
    MyAccount().location = MY_CURRENT_LOCATION::EVENT;
    // One step of the board is a cell and the gap after it.
    slotWidthSize =
        supplyBoxItem->GetComponent<Rect>()->width() + slot->GetComponent<Rect>()->property("spacing").AsFloat();
}

// The leave message is sent whichever tab was shown. The slide is stopped before the strip is set
// to its target, so that a page closed in mid-slide does not open again with the strip between two
// cells.
void Lobby_EventPageUI::OnClose() {
    SendToGameServer(QV_SUPPLYBOX_LEAVE, GameNet::eventserial);
    routine.Stop();
    GoTargetSlotPos();
    UIBase::OnClose();
}

// Only attendance calls PageSetting here. For the other two the old tab stays in view until the
// server has answered.
void Lobby_EventPageUI::OnClick_PageSelect(int num) {
    switch (num) {
    case kAttendance:
        PageSetting(kAttendance);
        StartRoutine(AttendancePageSetting());
        break;
    case kSupplyBox: Onclick_SupplyBoxTab(); break;
    case kDailyMission: OnClick_Get_DailyMission_Info(); break;
    default: break;
    }
}

// Exactly one page is shown for a valid number; a number outside the tabs would hide them all. A
// tab may have no caption.
void Lobby_EventPageUI::PageSetting(int num) {
    for (int i = 0; i < kTabCount; ++i) {
        pages[i]->SetActive(i == num);
        tabs[i]->SetSelected(i == num);
        if (Text* caption = tabs[i]->caption())
            caption->SetColor(i == num ? kSelectedTab : kOtherTab);
    }
}

void Lobby_EventPageUI::OnClick_ItemListPopup(bool check) {
    itemListPopup->SetActive(check);
}

void Lobby_EventPageUI::OnClick_UseCoupon(bool isAttendance) {
    // Codes are redeemed elsewhere; the field only reports that it is empty.
    if (couponInputField[isAttendance ? 0 : 1]->text().empty())
        UIManager::OpenTextUI(GetLanguageText(kCouponTitle), GetLanguageText(kCouponIsEmpty));
}

// The top bar is updated only if it is open; the supply box counters are written in either case.
void Lobby_EventPageUI::RefreshUI() {
    if (auto* topBar = UIManager::IfOpen<LobbyTopUI>())
        topBar->UpdateMoney();
    GoodsRefreshUI();
}

void Lobby_EventPageUI::AttendanceReset() {
    for (const Ref<AttendanceItem>& cell : attendanceObjList)
        cell->object().SetActive(false);
}

// The size is unsigned and the count signed, so the size is widened first: 28 days with 5 attended
// give 23, and 5 with 7 attended give -2 instead of a huge number. attendanceReward_size must be
// set before the call.
void Lobby_EventPageUI::ShowRemainingDays(std::int32_t attend_count) {
    eventRemainingWork->SetText(fmt::format("{} {}", static_cast<std::int64_t>(attendanceReward_size) - attend_count,
                                            GetLanguageText(kDaysLeft, Capitals::Yes)));
}

void Lobby_EventPageUI::Get_Attendance_Info(OrderedMap<std::int32_t, QV_ATTENDANCE_INFO> info,
                                            std::int32_t attend_count, bool attend_today, std::uint32_t reward_size) {
    // Hides the cells of the previous list so that the loop below can take them again from the
    // first one on.
    AttendanceReset();
    attendance_info = std::move(info);
    attendanceReward_size = reward_size;
    ShowRemainingDays(attend_count);
    // Both come from the server: the difference is taken wide and kept within range, so that no pair of them overflows.
    nowRewardDay =
        static_cast<std::int32_t>(std::clamp(static_cast<std::int64_t>(reward_size) - attend_count,
                                             static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min()),
                                             static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max())));
    int k = 0;
    for (const auto& [day, row] : attendance_info) {
        // The map runs in day order, and the first day without an item ends the list, even if
        // later days have one.
        if (row.item_id == 0)
            break;
        ++k;
        // Since the cells were hidden together and the first hidden one is taken, the cell for row
        // k stands at index k - 1 of attendanceObjList. Get_Item(std::int32_t) looks up a cell by
        // its index there. New cells are cloned only when the month needs more than there are.
        auto hidden = std::ranges::find_if(attendanceObjList,
                                           [](const Ref<AttendanceItem>& cell) { return !cell->object().active(); });
        AttendanceItem* cell = nullptr;
        if (hidden != attendanceObjList.end()) {
            cell = *hidden;
            cell->object().SetActive(true);
        } else {
            cell = &CloneCell<AttendanceItem>(*attendanceItem, attendanceList->content().object());
            cell->object().SetLocalScale(Vec3{1});
            attendanceObjList.emplace_back(cell);
        }
        cell->Init(row, attend_count, attend_today, *this, k);
    }
}

// Sends the local month as yyyymm with the count. Get_Item(std::int32_t) closes the waiting popup
// opened here.
void Lobby_EventPageUI::ReceiveAttendance(std::int32_t count) {
    SendToGameServer(QV_ATTENDANCE_CHECK_REQ, count, Get_Month());
    if (!UIManager::IsOpen(eUItype::Popup_LoadingUI))
        UIManager::OpenWaiting();
}

void Lobby_EventPageUI::Get_Item(std::int32_t attend_count) {
    UIManager::EnsureOpen<Popup_RewardResultMessageUI>()->Init(selectAttendanceItem, selectAttendanceItemID);
    const auto index = static_cast<std::size_t>(attendanceRewardNum);
    // The index is checked against the list, and the item id against the cell, because the list
    // may have been filled anew since the claim. If they do not match, the popup still appears but
    // no cell is marked.
    if (attendanceRewardNum >= 0 && index < attendanceObjList.size() &&
        attendanceObjList[index]->info().item_id == selectAttendanceItemID) {
        attendanceObjList[index]->MarkReceived();
        ShowRemainingDays(attend_count);
    }
    UIManager::CloseWaiting();
}

// Finds the cell by the name of the claimed item and marks the first match. The waiting popup is
// not touched here.
void Lobby_EventPageUI::Get_Item(std::string_view, std::uint32_t increaseday) {
    UIManager::EnsureOpen<Popup_RewardResultMessageUI>()->Init(selectAttendanceItem, increaseday);
    for (const Ref<AttendanceItem>& cell : attendanceObjList) {
        if (cell->itemName() == selectAttendanceItem) {
            cell->MarkReceived();
            break;
        }
    }
}

void Lobby_EventPageUI::Get_WebItem(std::uint32_t item_code, std::uint32_t increaseday) {
    // The text serves to choose the overload that takes a string; that parameter is unnamed and
    // not read.
    Get_Item(std::to_string(item_code), increaseday);
}

Routine Lobby_EventPageUI::AttendancePageSetting() {
    // The position is set one frame later, and nowRewardDay is read only then, so a value that
    // arrives in between is used.
    co_await NextFrame();
    attendanceList->SetPosition(nowRewardDay <= kFewDaysLeft    ? kListStart
                                : nowRewardDay <= kSomeDaysLeft ? kListMiddle
                                                                : kListEnd);
}

std::int32_t Lobby_EventPageUI::Get_Month() {
    const std::time_t now = Time::utcNow().time_since_epoch().count();
    std::tm local{};
    localtime_r(&now, &local);
    // The year and month are joined as digits and read as one number, so July 2031 gives 203107.
    return std::stoi(fmt::format("{:%Y%m}", local));
}

std::int32_t Lobby_EventPageUI::Get_Day() {
    // std::stoi throws if the text does not begin with a number, so AttendanceItem::Get_Day has to
    // keep returning digits.
    return std::stoi(AttendanceItem::Get_Day());
}

} // namespace corvane
