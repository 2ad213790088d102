#pragma once

#include "foundation/screens/ui_base.h"
#include "network/wire/records.h"

#include <optional>

namespace corvane {

class AttendanceItem;
class InputField;
class LobbyTopUI;
class ScrollView;
class Slider;
class SupplyBoxItem;
struct LobbyUserData;

/// The event page: the month's attendance, the supply box and the daily mission, one tab each.
class Lobby_EventPageUI final : public UIBase {
public:
    enum Tab { kAttendance, kSupplyBox, kDailyMission, kTabCount };

    void OnCreate() override;
    void OnOpen(const UIArgs& args = {}) override;
    void OnClose() override;

    void OnClick_PageSelect(int num);
    /// Shows that tab; the supply box and the mission call it when their answer has come.
    void PageSetting(int num);
    void OnClick_ItemListPopup(bool check);
    void OnClick_UseCoupon(bool isAttendance);
    /// The top bar's money and the supply box's counters.
    void RefreshUI();

    // Attendance.
    void Get_Attendance_Info(OrderedMap<std::int32_t, QV_ATTENDANCE_INFO> info, std::int32_t attend_count,
                             bool attend_today, std::uint32_t reward_size);
    /// The claim has been granted.
    void Get_Item(std::int32_t attend_count);
    /// The claimed reward has arrived; the code is not needed, since the claimed cell names it.
    void Get_Item(std::string_view item_code, std::uint32_t increaseday);
    void Get_WebItem(std::uint32_t item_code, std::uint32_t increaseday);
    void ReceiveAttendance(std::int32_t count);
    void AttendanceReset();
    /// The device's local month as yyyymm.
    static std::int32_t Get_Month();
    /// Today's UTC date as yyyymmdd.
    static std::int32_t Get_Day();

    // Supply box.
    void Onclick_SupplyBoxTab();
    void Get_SupplyBox_Item_Info(std::vector<QV_SUPPLYBOX_ITEM_INFO> info);
    void Get_SupplyBox_Full_Item_Info(std::vector<QV_SUPPLYBOX_FULL_ITEM_INFO> info);
    /// A prize's remaining count has changed.
    void ItemRefreshUI(std::int32_t item_id, std::int32_t remain_count);
    void OnClick_OpenSupplyBox();
    void OnClick_SupplyBox_Refresh();
    /// A board cell has started to flash for the refresh under way.
    void SupplyBoxFlashStarted();
    /// One board cell's flash has ended.
    void SupplyBoxRefreshChecker();
    /// A refresh or an open was turned down: the buttons work again.
    void SupplyBoxRefused(bool isRefresh);
    void SupplyBoxRefreshCost(std::int32_t cost);
    void Receive_OpenSupplyBox(const QV_ITEM& item, std::uint32_t increaseday);
    void Receive_OpenSupplyBox(const QV_WEBITEM_DATA& item, std::uint32_t increaseday, bool isCount);
    void GoodsRefreshUI();
    void OnClick_Buy_SupplyBox_Coin();
    void Buy_SupplyBox_Coin(int num);
    void OnClick_SlotMove(bool isleft);
    void GoTargetSlotPos();
    void OnClick_PercentageButton();
    void OnClick_ItemList(int typeNum);
    void OnClick_RareItemListOnOff(bool check);
    void OnClick_CommonItemListOnOff(bool check);

    // Daily mission.
    void OnClick_Get_DailyMission_Info();
    void DailyMissionInfo(bool rewarded, bool complete, std::int32_t mission, std::int32_t rewardItemId,
                          std::int32_t rewardPeriod, std::int32_t progress);
    void OnClick_MissionClear();
    void DailyMission_Reward_Ack(std::int32_t result);

    // What the tabs hold, for the handlers and for tests.
    const std::vector<Ref<AttendanceItem>>& dayCells() const { return attendanceObjList; }
    const std::vector<Ref<SupplyBoxItem>>& boardCells() const { return sItemList; }
    const std::vector<Ref<SupplyBoxItem>>& prizeCells() const { return sfullItemList; }
    bool isRefreshing() const { return supplyboxRefreshCheck; }
    bool isOpening() const { return openSupplyBox; }

    // What the claimed day's cell tells the page.
    std::string selectAttendanceItem;
    std::int32_t selectAttendanceItemID = 0;
    std::int32_t attendanceRewardNum = 0;

private:
    void ShowRemainingDays(std::int32_t attend_count);
    Routine AttendancePageSetting();
    void SupplyboxItemSet(std::vector<QV_SUPPLYBOX_ITEM_INFO> info);
    /// Shows a changed count in the cells of one prize, or of one board row.
    void RefreshFullItemInfo(const QV_SUPPLYBOX_FULL_ITEM_INFO& prize);
    void RefreshItemInfo(const QV_SUPPLYBOX_ITEM_INFO& row);
    Routine MoveImage(bool isleft);
    SupplyBoxItem& TakeBoardCell();
    /// The grade and count that the prize list gives an item; none gives 0 and 0.
    std::pair<std::uint16_t, std::int32_t> PrizeOf(std::int32_t item_id) const;
    void ShowMissionClaimed();

    std::array<Ref<Object>, kTabCount> pages;
    std::array<Ref<Button>, kTabCount> tabs;
    std::array<Ref<InputField>, 2> couponInputField;
    Ref<Text> eventRemainingWork;
    Ref<ScrollView> attendanceList;
    Ref<Object> attendanceItem;
    Ref<Object> itemListPopup;
    Ref<Object> missionClearNoticeObj;

    OrderedMap<std::int32_t, QV_ATTENDANCE_INFO> attendance_info;
    std::vector<Ref<AttendanceItem>> attendanceObjList;
    std::uint32_t attendanceReward_size = 0;
    std::int32_t nowRewardDay = 0;
    bool isFirstShowing = true;

    // Supply box.
    Ref<Object> slot;
    Ref<Rect> slotView;
    Ref<Object> supplyBoxItem;
    Ref<Object> supplyBoxViewItem;
    std::array<Ref<Object>, 3> prizeContent;
    std::array<Ref<Text>, 2> goodsText;
    std::array<Ref<Object>, 2> Type_ItemList;
    std::array<Ref<Button>, 2> itemListSelectBtn;
    std::vector<QV_SUPPLYBOX_ITEM_INFO> supplybox_item_info;
    /// A board that came before the first prize list.
    std::optional<std::vector<QV_SUPPLYBOX_ITEM_INFO>> pendingBoard;
    std::vector<QV_SUPPLYBOX_FULL_ITEM_INFO> supplybox_full_item_info;
    std::vector<Ref<SupplyBoxItem>> sItemList;
    std::vector<Ref<SupplyBoxItem>> sfullItemList;
    bool fullItemSetCheck = false;
    bool refreshCheck = false;
    bool supplyboxRefreshCheck = false;
    int supplyboxCount = 0;
    /// Flashes started by the refresh under way; only these are waited for.
    int supplyboxFlashes = 0;
    bool openSupplyBox = false;
    float slotWidthSize = 0;
    float moveSpeed = 1000;
    int maxMoveNum = 0;
    int nextMoveNum = 0;
    float movePosX = 0;
    float targetPosX = 0;
    RoutineHandle routine;

    // Daily mission.
    std::array<Ref<Text>, 2> missionText;
    Ref<Slider> percentSlider;
    Ref<Image> percentSlider2;
    Ref<Text> percentText;
    Ref<Image> rewardItemImage;
    Ref<Object> missionClearObj;
    Ref<Text> missionClearText;
    Ref<Object> missionCompleteObj;
    Ref<Button> missionCompleteBtn;
    bool complete_mission = false;
    std::string dailyMissionRewardItemName;
    std::int32_t dailyMissionRewardItemID = 0;
};

} // namespace corvane
