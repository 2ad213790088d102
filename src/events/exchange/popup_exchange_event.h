#pragma once

#include "events/attendance/attendance_item.h"
#include "foundation/screens/ui_base.h"
#include "network/wire/records.h"

namespace corvane {

/// One exchange button: what it costs in event coins and what it gives.
struct EVENTEXCHANGEITEM_INFO {
    Ref<Object> socksBtnDisable;
    Ref<Button> socksBtns;
    std::int32_t socksBuyAmount = 0;
    Ref<Object> itemBuyComplete;
    std::int32_t itemID = 0;
};

/// The exchange event: an attendance calendar that grants event coins, and the items those coins buy.
class Popup_ExchangeEvent final : public UIBase, public EventAttendanceOwner {
public:
    void OnCreate() override;

    void AttendanceInit(std::vector<QV_EVENTATTENDANCE_INFO> info);
    void Event_Attendence_Reward_ACK(std::int32_t item_id);
    void Exchange_Object_Info_ACK(std::int32_t _objectAmount);
    void Set_CoinTextImg(std::int32_t amount);
    void ExchangeItemSetting();
    void ExchageComplete(std::span<const std::int32_t> item_IDs);
    void OnClick_PageChange(int pageNum);
    void OnClick_BuySocksItem(int itemNum);
    void OnClick_PopupOffButton(bool startCheck);
    void GetOpenData();
    void SetOpenData();
    static int GetToday();
    bool CheckOpen();
    void OnClick_Close();

    std::int32_t mySocksAmount = 0;
    bool boxCheck = true;
    bool buyItemDoubleClickCheck = false;
    int savedDate = 0;

    const std::vector<QV_EVENTATTENDANCE_INFO>& days() const { return attendanceInfo; }
    const std::vector<Ref<AttendanceItem>>& dayItems() const { return dayCells; }

private:
    /// The popup's frame.
    Ref<Object> menu;
    std::vector<Ref<Object>> pages;
    std::vector<Ref<Object>> selects;
    Ref<ScrollView> dayList;
    Ref<Object> attendanceItem;
    std::vector<Ref<AttendanceItem>> dayCells;
    std::vector<Ref<Image>> coinTextImg;
    std::vector<EVENTEXCHANGEITEM_INFO> socksItem_Info;
    Ref<Object> checkOn;
    std::vector<QV_EVENTATTENDANCE_INFO> attendanceInfo;
    bool isSetUp = false;
};

/// Tells the player how many event coins arrived.
class Popup_EventItemGet final : public UIBase {
public:
    static constexpr eUItype kType = eUItype::Popup_WarhorseCoinGet;

    void OnCreate() override;
    void Init(int eventItemNum);
    void OnClick_OK() { OnClose(); }

    TextId TextLanguageNum{3352};

private:
    Ref<Text> itemText;
};

/// The season's own notice of socks found; nothing opens it.
class Popup_XmasSocksAcquisition final : public UIBase {
public:
    void OnCreate() override;
    void Init(int socksNum);
    void OnClick_OK() { OnClose(); }

private:
    Ref<Text> itemText;
};

} // namespace corvane
