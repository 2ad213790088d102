/*
 * Checks the sale popup that opens by itself in the lobby: its prices, the choice not to see it
 * again today, a purchase at the reduced price and a list that does not make a full sale. The
 * choice lives in two stored preferences, a flag and a day key. They hold back the automatic
 * opening through EventPagePopup but not the discount button.
 */
#include "engine/core/clock.h"
#include "engine/platform/preferences.h"
#include "events/date_key.h"
#include "foundation/records/user_info.h"
#include "lobby/main_page/lobby_main_ui.h"
#include "support/lobby_journey.h"

namespace corvane {
namespace {

class Sale : public LobbyJourney {
protected:
    Sale() {
        // A choice stored earlier the same day would keep the popup shut, and the waits for it in
        // the tests would fail.
        Preferences::Delete("EventItemOpenCheck");
        Preferences::Delete("EventItemOpenDate");
    }
};

TEST_F(Sale, NotTodayKeepsThePopupShutUntilTheNextDayButTheDiscountButtonOpensIt) {
    EnterLobby();
    Wait("Popup_Event");
    Run(0.5f);
    Shot("sale");
    EXPECT_EQ(TextOf("itemName0"), "Kriss Viper Pack");
    EXPECT_EQ(TextOf("itemPrice0"), "480");
    EXPECT_EQ(TextOf("itemDiscount0"), "-25%");
    // 25% off 480 leaves 360.
    EXPECT_EQ(TextOf("itemDPrice0"), "360");
    EXPECT_EQ(TextOf("itemDPrice2"), "4,200");
    EXPECT_FALSE(IsShown("itemPossesion0"));

    Tap("checkButton");
    EXPECT_TRUE(IsShown("checkOn"));
    Tap("confirmButton");
    EXPECT_FALSE(IsOpen("Popup_Event"));
    // A ticked box is stored as 0 here, and the default of -1 stands for no entry at all.
    EXPECT_EQ(Preferences::GetInt("EventItemOpenCheck", -1), 0);
    EXPECT_EQ(Preferences::GetInt("EventItemOpenDate"), TodayKey());

    Lobby_MainUI::EventPagePopup();
    Run(0.5f);
    EXPECT_FALSE(IsOpen("Popup_Event"));

    Tap("discountButton");
    Wait("Popup_Event");
    Run(0.5f);
    EXPECT_EQ(TextOf("itemName1"), "New Identity Kit");
    EXPECT_TRUE(IsShown("checkOn"));
    // Two taps leave the box ticked as it was, so confirming does not withdraw the choice before
    // the date moves on.
    Tap("checkButton");
    Tap("checkButton");
    Tap("confirmButton");

    // Only the clock changes. The stored day key is now yesterday's, and that alone has to bring
    // the popup back.
    Time::InjectDate(Time::utcNow() + std::chrono::days{1});
    Lobby_MainUI::EventPagePopup();
    Run(0.5f);
    EXPECT_TRUE(IsOpen("Popup_Event"));
}

TEST_F(Sale, ASaleIsBoughtAtItsOwnPriceAndMarkedOwned) {
    robin().cash = 1000;
    EnterLobby();
    Wait("Popup_Event");
    Run(0.5f);
    Tap("buyButton0");
    Wait("Popup_Info");
    Run(0.5f);
    Tap("Popup_Info/buyButton");
    Run(1);
    // 640 must remain. Charging the full price of 480 would leave 520.
    EXPECT_EQ(robin().cash, 1000 - 360);
    Run(1);
    EXPECT_TRUE(IsShown("itemPossesion0"));
}

TEST_F(Sale, AListOfOtherThanThreeOffersClosesThePopup) {
    EnterLobby();
    Wait("Popup_Event");
    Run(0.5f);
    // Two rows of one group make one offer, and a second group a second: one short of a sale.
    standIn.tcp.Push(QV_PLATFORM_DISCOUNT_ITEM_LIST_ACK, U16(3), I32(1363), I32(25), I32(360), I32(1), I32(0),
                     I32(5022), I32(30), I32(250), I32(1), I32(1), I32(5021), I32(30), I32(4200), I32(2), I32(0));
    // The fourth field of each row is the group: 1, 1 and 2, so three rows make only two offers.
    Run(0.5f);
    EXPECT_FALSE(IsOpen("Popup_Event"));
}

} // namespace
} // namespace corvane
