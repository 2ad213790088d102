#pragma once

#include "engine/ui/widget_owner.h"
#include "foundation/screens/ui_base.h"
#include "network/wire/records.h"

namespace corvane {

class ButtonAnimation;
class Lobby_EventPageUI;

/// What a popup whose calendar is made of day cells keeps for them: one today mark, and one claim at a time.
struct EventAttendanceOwner {
    bool toDayCheck = false;
    bool attendanceDoubleClickCheck = false;
};

/// One day of an attendance calendar: the month's on the event page, or an event's.
class AttendanceItem final : public WidgetOwner {
public:
    void Init(const QV_ATTENDANCE_INFO& row, std::int32_t attend_count, bool attend_today, Lobby_EventPageUI& page,
              int count);
    void OptionReset();
    void OnClick_Receive();

    /// `popup` is a screen that is also an `EventAttendanceOwner`.
    void ExchangeEventInit(const QV_EVENTATTENDANCE_INFO& entry, UIBase& popup);
    void OnClick_ReceiveXMas();
    /// The event has granted this day.
    void ReceiveSetting();
    /// Today's UTC date as yyyyMMdd.
    static std::string Get_Day();

    /// Marks the day as taken.
    void MarkReceived();

    const QV_ATTENDANCE_INFO& info() const { return info_; }
    const QV_EVENTATTENDANCE_INFO& eventAttendanceInfo() const { return eventAttendanceInfo_; }
    const std::string& itemName() const { return itemName_; }
    bool isReceived() const;
    bool isClaimable() const;
    bool isToday() const;

private:
    void Created() override { BindWidgets(); }
    /// A cell made under a hidden page is filled before it is first shown.
    void BindWidgets();
    bool isBound_ = false;
    void SetAnimated(bool isAnimated);
    EventAttendanceOwner* eventOwner() const;

    Ref<Text> nameText;
    Ref<Text> dayText;
    Ref<Image> dayImage;
    Ref<Text> receiveDayText;
    Ref<Object> receiveOK;
    Ref<Image> itemImage;
    Ref<Button> receiveButton;
    Ref<Object> todayItem;
    Ref<ButtonAnimation> animation;

    std::string itemName_;
    Ref<Lobby_EventPageUI> parent;
    QV_ATTENDANCE_INFO info_;
    QV_EVENTATTENDANCE_INFO eventAttendanceInfo_;
    Ref<UIBase> eventParent;
};

} // namespace corvane
