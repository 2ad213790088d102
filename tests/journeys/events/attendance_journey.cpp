#include "engine/core/clock.h"
#include "engine/ui/widgets.h"
#include "events/attendance/attendance_item.h"
#include "events/event_page/lobby_event_page_ui.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "network/send.h"
#include "support/bytes.h"
#include "support/lobby_journey.h"

namespace corvane {
namespace {

constexpr std::uint32_t kRepairCoupon = 4136;

class Attendance : public LobbyJourney {
protected:
    static Lobby_EventPageUI& page() { return *UIManager::FindUI<Lobby_EventPageUI>(); }
    static AttendanceItem& day(int number) { return *page().dayCells().at(static_cast<std::size_t>(number - 1)); }

    void OpenEventPage() {
        Tap("eventButton");
        Wait("Lobby_EventPageUI");
        Run(0.3f);
    }

    void SignInAgain() {
        standIn.DropClient();
        SendToGameServer(QV_CHECKBALANCE_REQ);
        Wait("TextUI");
        Tap("okButton");
        EnterLobby();
    }
};

TEST_F(Attendance, TheDaysClaimIsGrantedOnceAndStaysClaimedAcrossALogin) {
    // The middle of a month, so that the next day's claim still counts to it on the servers' calendar and the device's.
    using namespace std::chrono;
    Time::InjectDate(sys_days{2026y / June / 10} + 12h);
    robin().webItems.push_back({kRepairCoupon, 15000, 2});
    EnterLobby();
    EXPECT_TRUE(IsShown("attendanceNoticeObj"));
    EXPECT_FALSE(UIManager::IsOpen<Lobby_EventPageUI>());

    OpenEventPage();
    Shot("attendance");
    ASSERT_EQ(page().dayCells().size(), 28u);
    EXPECT_TRUE(day(1).isClaimable() && day(1).isToday());
    EXPECT_FALSE(day(2).isClaimable() || day(2).isReceived());
    EXPECT_EQ(TextOf("eventRemainingWork"), "28 LEFT TO CLAIM");

    Tap(*day(1).object().FindDescendant("receiveButton"));
    Run(0.3f);
    PacketReader claim(standIn.tcp.Last(QV_ATTENDANCE_CHECK_REQ).body());
    EXPECT_EQ(claim.Read<std::int32_t>(), 1);
    EXPECT_EQ(claim.Read<std::int32_t>(), Lobby_EventPageUI::Get_Month());
    Shot("attendance-reward");
    EXPECT_EQ(TextOf("itemText"), "<color=#ffffff>Repair Coupon 1 pc</color>");
    // The grant and the reward notice both show the reward, in one popup.
    EXPECT_EQ(std::ranges::count(Driver::OpenScreens(), "Popup_RewardResultMessageUI"), 1);
    EXPECT_FALSE(IsOpen("Popup_LoadingUI"));
    EXPECT_TRUE(day(1).isReceived());
    EXPECT_FALSE(day(1).isClaimable());
    EXPECT_FALSE(IsShown("attendanceNoticeObj"));
    EXPECT_EQ(TextOf("eventRemainingWork"), "27 LEFT TO CLAIM");
    EXPECT_EQ(MyAccount().qv_webitem.Find(kRepairCoupon)->item_count, 3);
    Tap("Popup_RewardResultMessageUI/okButton");
    EXPECT_FALSE(IsOpen("Popup_RewardResultMessageUI"));

    // A second claim on the same day is turned down, whatever the client sends.
    SendToGameServer(QV_ATTENDANCE_CHECK_REQ, I32(2), Lobby_EventPageUI::Get_Month());
    standIn.Settle();
    ASSERT_EQ(robin().webItems.size(), 1u);
    EXPECT_EQ(robin().webItems.front().item_count, 3);
    EXPECT_EQ(MyAccount().qv_webitem.Find(kRepairCoupon)->item_count, 3);

    SignInAgain();
    EXPECT_FALSE(IsShown("attendanceNoticeObj"));
    OpenEventPage();
    EXPECT_TRUE(day(1).isReceived());
    EXPECT_FALSE(day(2).isClaimable());

    standIn.SkipDays(1);
    SignInAgain();
    EXPECT_TRUE(IsShown("attendanceNoticeObj"));
    OpenEventPage();
    EXPECT_TRUE(day(2).isClaimable());
    Tap(*day(2).object().FindDescendant("receiveButton"));
    Run(0.3f);
    EXPECT_EQ(TextOf("itemText"), "<color=#ffffff>Supply Voucher 1 pc</color>");
    EXPECT_TRUE(day(2).isReceived());
}

TEST_F(Attendance, AListBuiltAgainReusesItsCellsAndStopsAtAnEmptyReward) {
    EnterLobby();
    OpenEventPage();
    Tap("exitBtn");
    Run(0.3f);
    EXPECT_EQ(standIn.tcp.Last(QV_SUPPLYBOX_LEAVE).body(), Hex("75070000"));

    // Days 1, 2, an empty one and 4; day 2 twice, of which the second counts.
    // The count claims far more rows than the body holds: the list ends with the body.
    standIn.tcp.Override(QV_ATTENDANCE_INFO_ACK, I32(5), true, I32(0x7fffffff), U32(30), I32(1), I32(2), I32(204136),
                         I32(2), I32(2), I32(201040), I32(2), I32(2), I32(201031), I32(3), I32(2), I32(0), I32(4),
                         I32(2), I32(201018));
    OpenEventPage();
    EXPECT_EQ(page().dayCells().size(), 28u);
    const auto shown = std::ranges::count_if(page().dayCells(), [](auto& cell) { return cell->object().active(); });
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(day(2).itemName(), "Nickname Colour");
    EXPECT_TRUE(day(1).isReceived() && day(2).isReceived());
    EXPECT_FALSE(day(2).isClaimable());
    EXPECT_EQ(TextOf("eventRemainingWork"), "25 LEFT TO CLAIM");

    Tap("attendanceCouponButton");
    EXPECT_TRUE(ShowsMessage(1772, 1773));

    // Counts at the edges of their fields are told as they are, without overflowing on the way.
    Tap("TextUI/okButton");
    Tap("exitBtn");
    Run(0.3f);
    standIn.tcp.Override(QV_ATTENDANCE_INFO_ACK, I32(0x7f000000), true, I32(0), U32(0xcf000000));
    OpenEventPage();
    EXPECT_EQ(TextOf("eventRemainingWork"), "1342177280 LEFT TO CLAIM");
}

} // namespace
} // namespace corvane
