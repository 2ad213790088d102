/*
 * Pushes reward notices at the client as packets and checks how each changes the items held. The
 * constructor gives the player a worn rifle and three web items before the lobby is entered, so
 * the merges start from known values. Attendance, daily mission and supply box notices are
 * compared, since they differ in what they do to duration, time and count and in whether the
 * reward popup opens. The steps of the first test build on each other, because counts and times
 * carry over from one notice to the next, so moving a step changes the numbers expected after it.
 */
#include "events/event_page/lobby_event_page_ui.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "support/bytes.h"
#include "support/lobby_journey.h"

namespace corvane {
namespace {

constexpr std::uint32_t kCounted = 1029;
constexpr std::uint32_t kTimed = 1031;
constexpr std::uint32_t kFullStack = 1040;
constexpr std::uint32_t kNew = 4136;

class RewardNotices : public LobbyJourney {
protected:
    RewardNotices() {
        QV_ITEM& rifle = robin().AddItem("A1115", 5);
        // Below the 10000 of a whole weapon, so that a repair can be told from a notice that
        // leaves the duration alone.
        rifle.duration = 3000;
        // AddItem gives out the serial, and a notice has to name it to reach this rifle and not
        // add another one.
        serial = rifle.iasn;
        // The values are code, time left and count. A time of 15000 marks an item that is kept for
        // good.
        robin().webItems.push_back({kCounted, 15000, 2});
        robin().webItems.push_back({kTimed, 30, 1});
        // One more on top of 255 would wrap round to 0 in a single byte, which makes this the
        // count to test the limit with.
        robin().webItems.push_back({kFullStack, 15000, 255});
    }

    // The client reads the fields by their widths, so the I32, U8 and U16 wrappers have to match
    // the layout of the command. The two frames let the notice be handled before the caller checks
    // its effect.
    void Push(CommandId command, const auto&... fields) {
        standIn.tcp.Push(command, fields...);
        Step(2);
    }

    // Clears the popup between notices, so that a later IsOpen check does not see one left from an
    // earlier notice. It does nothing when none is open.
    void Dismiss() {
        if (IsOpen("Popup_RewardResultMessageUI"))
            Tap("Popup_RewardResultMessageUI/okButton");
    }

    // The serial has to be held already, because the result of the search is dereferenced at once.
    static const QV_ITEM& Item(std::int32_t serial) { return *MyAccount().qv_item.Find(serial); }
    static const QV_WEBITEM_DATA* WebItem(std::uint32_t code) { return MyAccount().qv_webitem.Find(code); }

    std::int32_t serial = 0;
};

TEST_F(RewardNotices, EachNoticeMergesItsItemByItsOwnRules) {
    EnterLobby();
    // A held weapon: the supply box repairs it, the attendance and the mission only set its time.
    Push(QV_ATTENDANCE_REWARD_ITEM_NOTICE, I32(0), U8(0), U8(0), U8(1), I32(serial), std::string("A1115"), U32(40),
         U32(7));
    EXPECT_EQ(Item(serial).duration, 3000);
    EXPECT_EQ(Item(serial).timeleft, 40);
    EXPECT_TRUE(IsOpen("Popup_RewardResultMessageUI"));
    Dismiss();
    Push(QV_DAILYMISSION_REWARD_ITEM_NOTICE, U8(0), I32(0), U8(0), U8(1), I32(serial), std::string("A1115"), U32(50),
         U16(7));
    EXPECT_EQ(Item(serial).duration, 3000);
    // The time is replaced and not added to: after 40 this notice gives 50, not 90.
    EXPECT_EQ(Item(serial).timeleft, 50);
    EXPECT_FALSE(IsOpen("Popup_RewardResultMessageUI"));
    Push(QV_SUUPLYBOX_REWARD_ITEM_NOTICE, U8(0), I32(0), U8(0), U8(1), I32(serial), std::string("A1115"), U32(60),
         U16(7));
    EXPECT_EQ(Item(serial).duration, 10000);
    EXPECT_EQ(Item(serial).timeleft, 60);
    Dismiss();

    // A new weapon from the mission is whole, not broken.
    Push(QV_DAILYMISSION_REWARD_ITEM_NOTICE, U8(0), I32(0), U8(0), U8(1), I32(9001), std::string("A1113"), U32(7),
         U16(7));
    EXPECT_EQ(Item(9001).duration, 10000);
    EXPECT_EQ(Item(9001).itemcode, "A1113");
    EXPECT_FALSE(IsOpen("Popup_RewardResultMessageUI"));
    // A new weapon has to enter the list of serials as well as the item map.
    EXPECT_EQ(MyAccount().qv_itemKey.back(), 9001);

    // Counted web items: the attendance stacks only what is kept for good.
    Push(QV_ATTENDANCE_REWARD_ITEM_NOTICE, I32(0), U8(0), U8(0), U8(2), U8(6), U32(kCounted), U32(7), U32(7));
    // The notice brought a time of 7, not 15000, so the count stays at 2. The same notice with
    // 15000 then raises it to 3.
    EXPECT_EQ(WebItem(kCounted)->item_count, 2);
    EXPECT_TRUE(IsOpen("Popup_RewardResultMessageUI"));
    Dismiss();
    Push(QV_ATTENDANCE_REWARD_ITEM_NOTICE, I32(0), U8(0), U8(0), U8(2), U8(6), U32(kCounted), U32(15000), U32(0));
    EXPECT_EQ(WebItem(kCounted)->item_count, 3);
    Dismiss();
    Push(QV_SUUPLYBOX_REWARD_ITEM_NOTICE, U8(0), I32(0), U8(0), U8(2), U8(6), U32(kCounted), U32(0));
    EXPECT_EQ(WebItem(kCounted)->item_count, 4);
    // The supply box notice ended in a 0, yet the item keeps its 15000. The new item below gets
    // 15000 from the same 0.
    EXPECT_EQ(WebItem(kCounted)->item_timeleft, 15000u);
    Dismiss();
    Push(QV_SUUPLYBOX_REWARD_ITEM_NOTICE, U8(0), I32(0), U8(0), U8(2), U8(6), U32(kNew), U32(0));
    EXPECT_EQ(WebItem(kNew)->item_count, 1);
    EXPECT_EQ(WebItem(kNew)->item_timeleft, 15000u);
    Dismiss();
    // A full stack stays full.
    Push(QV_DAILYMISSION_REWARD_ITEM_NOTICE, U8(0), I32(0), U8(0), U8(2), U8(6), U32(kFullStack), U32(0));
    EXPECT_EQ(WebItem(kFullStack)->item_count, 255);

    // Timed web items take the new time, and stack once kept for good.
    Push(QV_SUUPLYBOX_REWARD_ITEM_NOTICE, U8(0), I32(0), U8(0), U8(2), U8(4), U32(kTimed), U32(60), U32(30));
    EXPECT_EQ(WebItem(kTimed)->item_timeleft, 60u);
    EXPECT_EQ(WebItem(kTimed)->item_count, 1);
    Dismiss();
    Push(QV_ATTENDANCE_REWARD_ITEM_NOTICE, I32(0), U8(0), U8(0), U8(2), U8(4), U32(kTimed), U32(15000), U32(0));
    EXPECT_EQ(WebItem(kTimed)->item_timeleft, 15000u);
    EXPECT_EQ(WebItem(kTimed)->item_count, 2);
    Dismiss();
}

TEST_F(RewardNotices, ADrawOfAnUnknownKindLetsTheNextDrawGo) {
    robin().supplyKeys = 6;
    EnterLobby();
    Tap("eventButton");
    Wait("Lobby_EventPageUI");
    Tap("supplyBoxTab");
    Run(0.5f);
    // With the server silent, the draw stays under way until the pushed notice arrives.
    standIn.tcp.Ignore(QV_SUPPLYBOX_USE_REQ);
    Tap("openButton");
    EXPECT_TRUE(UIManager::FindUI<Lobby_EventPageUI>()->isOpening());
    // The packet ends right after the unknown kind 9, so there is no item to show. The draw must
    // end all the same, or isOpening would stay up and hold back the next one.
    Push(QV_SUUPLYBOX_REWARD_ITEM_NOTICE, U8(0), I32(0), U8(0), U8(2), U8(9));
    EXPECT_FALSE(UIManager::FindUI<Lobby_EventPageUI>()->isOpening());
    EXPECT_FALSE(IsOpen("Popup_RewardResultMessageUI"));
    EXPECT_FALSE(IsOpen("Popup_LoadingUI"));
}

} // namespace
} // namespace corvane
