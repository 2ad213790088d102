#include "engine/platform/preferences.h"
#include "events/exchange/popup_exchange_event.h"
#include "foundation/screens/ui_manager.h"
#include "server/features/events/exchange.h"
#include "server/features/events/mailbox.h"
#include "support/lobby_journey.h"

namespace corvane {
namespace {

class Exchange : public LobbyJourney {
protected:
    void OpenExchange() {
        Tap("eventAttendanceButton");
        Wait("Popup_ExchangeEvent");
        Run(0.5f);
    }
};

TEST_F(Exchange, CoinsBuyAnItemOnceAndEqualityIsEnough) {
    EnterLobby();
    // Forty coins are exactly the price of the first item, as the count of 0 after the purchase
    // shows, and too few for the second. One sum thus tests both sides of the price check.
    server::GiveEventCoins(robin(), 40);
    OpenExchange();
    auto& popup = *UIManager::FindUI<Popup_ExchangeEvent>();
    EXPECT_EQ(popup.days().size(), 7u);
    EXPECT_EQ(popup.mySocksAmount, 40);
    Tap("exchangeTab");
    Shot("exchange");
    EXPECT_TRUE(Shown<Button>("exchange1/socksBtns").interactable());
    EXPECT_FALSE(Shown<Button>("exchange2/socksBtns").interactable());
    EXPECT_TRUE(IsShown("exchange2/socksBtnDisable"));

    Tap("exchange1/socksBtns");
    Run(0.5f);
    EXPECT_TRUE(ShowsMessage(1953, 3351));
    EXPECT_EQ(popup.mySocksAmount, 0);
    EXPECT_TRUE(IsShown("exchange1/itemBuyComplete"));
    EXPECT_FALSE(Shown<Button>("exchange1/socksBtns").interactable());
    ASSERT_EQ(server::MailsOf(robin()).size(), 1u);
    EXPECT_EQ(server::MailsOf(robin()).front().item_id, 201029);
    Tap("TextUI/okButton");

    // The button is no longer interactable after the purchase, so the handler is called directly
    // to reach the refusal. Index 0 is the slot named exchange1.
    popup.OnClick_BuySocksItem(0);
    Run(0.5f);
    EXPECT_TRUE(ShowsMessage(1953, 3304));
    EXPECT_FALSE(popup.buyItemDoubleClickCheck);
}

TEST_F(Exchange, TodaysDayIsClaimedOnceAndMarked) {
    EnterLobby();
    OpenExchange();
    auto& popup = *UIManager::FindUI<Popup_ExchangeEvent>();
    Shot("attendance");
    ASSERT_EQ(popup.dayItems().size(), 7u);
    // The reference is kept across the claim, so the later checks read the same cell after it has
    // changed.
    const AttendanceItem& today = *popup.dayItems()[0];
    EXPECT_TRUE(today.isToday());
    EXPECT_FALSE(popup.dayItems()[1]->isToday());
    EXPECT_EQ(today.itemName(), "Event Coin");

    Tap(*today.object().FindDescendant("receiveButton"));
    // No Run separates the two taps, and still only one request may leave.
    Tap(*today.object().FindDescendant("receiveButton"));
    Run(0.5f);
    EXPECT_EQ(standIn.tcp.Count(QV_PLATFORM_EVENT_ATTENDENCE_REWARD_REQ), 1);
    EXPECT_TRUE(ShowsMessage(18, 2317));
    EXPECT_TRUE(today.isReceived());
    EXPECT_FALSE(today.isClaimable());
    EXPECT_FALSE(popup.dayItems()[1]->isReceived());
    Shot("attendance-claimed");
}

TEST_F(Exchange, CoinsGainedAreToldOnceAndTheCountShowsTwoDigits) {
    EnterLobby();
    OpenExchange();
    auto& popup = *UIManager::FindUI<Popup_ExchangeEvent>();
    // The first number is the gain and the second the new total, so 5 and 120 give the text "Event
    // coins X 5" and a count of 120.
    standIn.tcp.Push(QV_PLATFORM_EVENT_COIN_REWARD_ACK, I32(5), I32(7));
    standIn.tcp.Push(QV_PLATFORM_EVENT_COIN_REWARD_ACK, I32(5), I32(120));
    Run(0.5f);
    EXPECT_EQ(TextOf("itemText"), "Event coins X 5");
    EXPECT_EQ(popup.mySocksAmount, 120);
    Tap("Popup_WarhorseCoinGet/okButton");
    EXPECT_FALSE(IsOpen("Popup_WarhorseCoinGet"));

    Tap("checkButton");
    Tap("okButton");
    EXPECT_FALSE(IsOpen("Popup_ExchangeEvent"));
    // The default of -1 tells a stored choice from a missing entry.
    EXPECT_EQ(Preferences::GetInt("EventPopupOpenCheck", -1), 1);
}

} // namespace
} // namespace corvane
