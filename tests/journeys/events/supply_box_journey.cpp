/*
 * Plays the supply box page through draws, refreshes, late answers and the purchase of coins. Keys
 * and coins exist twice, on the server and in the client's MyAccount, and the tests set them apart
 * on purpose to tell the client's own refusals from the server's. Two sets of cells are watched,
 * the board and the full prize list: a draw lowers both counts and a refresh refills the board.
 * While isOpening or isRefreshing is up, a second tap sends nothing, so the tests also check that
 * a refusal or an early exit lowers the flag again.
 */
#include "engine/ui/widgets.h"
#include "events/event_page/lobby_event_page_ui.h"
#include "events/supply_box/supply_box_item.h"
#include "events/supply_box/supply_box_popups.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "server/features/shop/goods.h"
#include "support/bytes.h"
#include "support/lobby_journey.h"

#include <numeric>

namespace corvane {
namespace {

class SupplyBox : public LobbyJourney {
protected:
    // Also called after the page was left, so it relies on FindUI still finding the closed screen.
    static Lobby_EventPageUI& page() { return *UIManager::FindUI<Lobby_EventPageUI>(); }

    // Enters the lobby itself, so keys and coins on the server have to be set before the call.
    void OpenSupplyBox() {
        EnterLobby();
        Tap("eventButton");
        Wait("Lobby_EventPageUI");
        Tap("supplyBoxTab");
        Run(0.5f);
    }

    // Sums the counts in the cells' data, whatever the screen shows. Board cells are read through
    // ninfo and prize list cells through finfo, so isBoard has to match the list passed in.
    static int Left(const std::vector<Ref<SupplyBoxItem>>& cells, bool isBoard) {
        return std::accumulate(cells.begin(), cells.end(), 0, [&](int sum, const Ref<SupplyBoxItem>& cell) {
            return sum + (isBoard ? cell->ninfo().item_count : cell->finfo().item_count);
        });
    }

    // Sums what the player can read, to catch a cell whose data changed but whose text did not.
    // Hidden cells add nothing, and a visible one must show a number, because std::stoi throws on
    // text that does not begin with one.
    static int ShownCount(const std::vector<Ref<SupplyBoxItem>>& cells) {
        return std::accumulate(cells.begin(), cells.end(), 0, [](int sum, const Ref<SupplyBoxItem>& cell) {
            if (!cell->object().active())
                return sum;
            return sum + std::stoi(cell->object().FindDescendant("quantityLeftText")->GetComponent<Text>()->text());
        });
    }

    // Adds up counts and not entries, since a prize that the player already holds raises a count
    // without adding an entry.
    int WebItems() const {
        return std::accumulate(MyAccount().qv_webitem.begin(), MyAccount().qv_webitem.end(), 0,
                               [](int sum, const auto& entry) { return sum + entry.second.item_count; });
    }
};

TEST_F(SupplyBox, ADrawShowsThePrizeAndLowersTheKeysAndBothCounts) {
    // A draw takes two keys, so five become three. That leaves the client believing in a further
    // draw when the server's own count is cut to 1 below.
    robin().supplyKeys = 5;
    server::CouponsOf(robin()).supplyCoins = 1000;
    OpenSupplyBox();
    Shot("supply-box");
    EXPECT_TRUE(IsShown("supplyBoxPage"));
    EXPECT_EQ(TextOf("coinCount"), "1000");
    EXPECT_EQ(TextOf("keyCount"), "5");
    ASSERT_EQ(page().boardCells().size(), 6u);
    EXPECT_EQ(ShownCount(page().boardCells()), 22);
    EXPECT_EQ(Left(page().prizeCells(), false), 22);
    const int held = WebItems();

    Tap("openButton");
    // Comes while the first draw is under way and must not send a second request.
    Tap("openButton");
    Run(0.3f);
    EXPECT_EQ(standIn.tcp.Count(QV_SUPPLYBOX_USE_REQ), 1u);
    Shot("supply-box-prize");
    EXPECT_TRUE(IsOpen("Popup_RewardResultMessageUI"));
    EXPECT_TRUE(IsShown("title/supplyBoxTitle"));
    EXPECT_EQ(TextOf("keyCount"), "3");
    EXPECT_EQ(MyAccount().supplybox_key, 3u);
    EXPECT_EQ(ShownCount(page().boardCells()), 21);
    EXPECT_EQ(Left(page().prizeCells(), false), 21);
    EXPECT_EQ(ShownCount(page().prizeCells()), 21);
    EXPECT_EQ(WebItems(), held + 1);
    EXPECT_FALSE(page().isOpening());
    Tap("Popup_RewardResultMessageUI/okButton");

    // The server knows of fewer keys than the client: the refusal lets the button work again.
    robin().supplyKeys = 1;
    Tap("openButton");
    Run(0.3f);
    EXPECT_TRUE(ShowsMessage(18, 2047));
    Tap("okButton");
    EXPECT_FALSE(page().isOpening());

    // The last key is not enough for a draw.
    MyAccount().supplybox_key = 1;
    Tap("openButton");
    Run(0.2f);
    Shot("supply-box-no-keys");
    EXPECT_EQ(TextOf("messageText"),
              "Opening a supply box takes two keys.\nEarn keys by taking down enemies in battle.");
    // The two requests are the first draw and the one that the server refused. The last tap was
    // stopped in the client.
    EXPECT_EQ(standIn.tcp.Count(QV_SUPPLYBOX_USE_REQ), 2u);
}

TEST_F(SupplyBox, ABoardThatCameBeforeThePrizeListIsBuiltWithItEvenAfterLeaving) {
    EnterLobby();
    Tap("eventButton");
    Wait("Lobby_EventPageUI");
    // Only the prize list is withheld. The board waits for it, which is why there are no cells
    // yet.
    standIn.tcp.Ignore(QV_SUPPLYBOX_FULLITEM_REQ);
    Tap("supplyBoxTab");
    Run(0.5f);
    EXPECT_TRUE(page().boardCells().empty());
    // The player gives up on the prize list and leaves.
    Run(10.5f);
    // The wait gives up by itself within the ten and a half seconds. The board received earlier
    // has to outlast both this and the exit.
    EXPECT_TRUE(ShowsMessage(18, 2047));
    Tap("okButton");
    Tap("exitBtn");
    Run(0.3f);
    ASSERT_FALSE(IsOpen("Lobby_EventPageUI"));

    standIn.tcp.Push(QV_SUPPLYBOX_FULLITEM_ACK, I32(2), U16(1), I32(201029), I32(1), std::string("E1029"), U16(3),
                     I32(204136), I32(6), std::string("E4136"));
    Step(2);
    // The late list completes the board though the page is closed. Of the six cells two find their
    // counts, 1 and 6, which makes the 7 expected below.
    ASSERT_EQ(page().boardCells().size(), 6u);
    // The two prizes of the list show their counts; the rest of the board is not in it.
    EXPECT_EQ(ShownCount(page().boardCells()), 7);
    EXPECT_EQ(page().boardCells().front()->object().FindDescendant("nameText")->GetComponent<Text>()->text(),
              "<color=#fff700>Nickname Change</color>");
}

TEST_F(SupplyBox, TheBoardSlidesUntilItsLastCellIsInViewAndBack) {
    OpenSupplyBox();
    // The parent of the cells is the strip that slides, and the strip's parent is the fixed window
    // onto it.
    Object& strip = *page().boardCells().front()->object().parent();
    const Area view = strip.parent()->GetComponent<Rect>()->screenArea();
    // Measured anew on every call, because the cell moves with the strip while the view stays put.
    const auto lastCell = [&] { return page().boardCells().back()->rect().screenArea(); };
    // If the last cell were in view from the start, the test would prove nothing about sliding.
    ASSERT_GT(lastCell().max.x, view.max.x);
    // Eight presses for six cells are more than the way needs, so the strip also has to stop at
    // its end.
    for (int press = 0; press < 8; ++press)
        Tap("slotRightButton");
    Run(3);
    EXPECT_LE(lastCell().max.x, view.max.x + 1);
    // Guards against sliding too far, which would carry the last cell out on the left.
    EXPECT_GT(lastCell().min.x, view.min.x);
    for (int press = 0; press < 8; ++press)
        Tap("slotLeftButton");
    Run(3);
    EXPECT_FLOAT_EQ(strip.localPosition().x, 0);
}

TEST_F(SupplyBox, TwoRefreshesInARowEachRefillTheBoardForTheirCoins) {
    robin().supplyKeys = 4;
    // A refresh costs 500, so 1000 pays for exactly two and the third tap finds no coins.
    server::CouponsOf(robin()).supplyCoins = 1000;
    OpenSupplyBox();
    // A draw first takes one prize off the board, so that the refill from 21 to 22 can be seen.
    Tap("openButton");
    Run(0.3f);
    Tap("Popup_RewardResultMessageUI/okButton");
    EXPECT_EQ(ShownCount(page().boardCells()), 21);

    Tap("refreshButton");
    Tap("refreshButton");
    // Two frames are short enough to catch the refresh still running. It is over after the full
    // second below.
    Step(2);
    Shot("supply-box-refresh");
    EXPECT_EQ(standIn.tcp.Count(QV_SUPPLYBOX_REFRESH_REQ), 1u);
    EXPECT_TRUE(page().isRefreshing());
    Run(1);
    EXPECT_FALSE(page().isRefreshing());
    EXPECT_EQ(TextOf("coinCount"), "500");
    EXPECT_EQ(ShownCount(page().boardCells()), 22);

    Tap("refreshButton");
    Run(1);
    EXPECT_EQ(standIn.tcp.Count(QV_SUPPLYBOX_REFRESH_REQ), 2u);
    EXPECT_FALSE(page().isRefreshing());
    EXPECT_EQ(TextOf("coinCount"), "0");
    // The refreshed cells replace the old ones. If they were added, there would be more than six.
    EXPECT_EQ(page().boardCells().size(), 6u);

    Tap("refreshButton");
    Run(0.2f);
    EXPECT_EQ(TextOf("messageText"), "You have no supply coins.\nBuy some in the shop.");
    EXPECT_EQ(standIn.tcp.Count(QV_SUPPLYBOX_REFRESH_REQ), 2u);
    Tap("Popup_SupplyBoxMessageUI/okButton");

    // Leaving while the board flashes ends the refresh too.
    server::CouponsOf(robin()).supplyCoins = 500;
    // Set on both sides, because the client looks at its own count before it asks and the server
    // at its own before it grants.
    MyAccount().supplybox_coin = 500;
    Tap("refreshButton");
    Step(2);
    EXPECT_TRUE(page().isRefreshing());
    Tap("exitBtn");
    Run(0.3f);
    EXPECT_FALSE(IsOpen("Lobby_EventPageUI"));
    EXPECT_FALSE(page().isRefreshing());
    EXPECT_EQ(standIn.tcp.Count(QV_SUPPLYBOX_LEAVE), 1u);
}

TEST_F(SupplyBox, ARefusedRefreshAndTheCoinsWaysToTheShop) {
    robin().cash = 500;
    OpenSupplyBox();
    // The client believes in coins that the server does not have.
    MyAccount().supplybox_coin = 800;
    Tap("refreshButton");
    Run(0.3f);
    EXPECT_TRUE(ShowsMessage(18, 2047));
    Tap("okButton");
    EXPECT_FALSE(page().isRefreshing());
    // The refused refresh took nothing from the client's count.
    EXPECT_EQ(TextOf("coinCount"), "800");
    // A price above the coins empties them rather than wrapping round.
    standIn.tcp.Push(QV_SUPPLYBOX_REFRESH_ACK, I32(900));
    Step(2);
    EXPECT_EQ(TextOf("coinCount"), "0");
    // A refreshed board with an item that this client does not know: only the cells that flash are waited for.
    MyAccount().supplybox_coin = 500;
    // Keeps the server from answering, so that the board pushed next is the only reply to the
    // refresh.
    standIn.tcp.Ignore(QV_SUPPLYBOX_REFRESH_REQ);
    Tap("refreshButton");
    // Two items, of which the client knows only 201029. If the refresh waited for a flash from
    // 209999 as well, it would never end.
    standIn.tcp.Push(QV_SUPPLYBOX_ITEM_ACK, I32(0), I32(2), I32(209999), I32(1), I32(201029), I32(1));
    Step(2);
    EXPECT_TRUE(page().isRefreshing());
    Run(1);
    EXPECT_FALSE(page().isRefreshing());
    // A box of another size replaces the whole prize list.
    standIn.tcp.Push(QV_SUPPLYBOX_FULLITEM_ACK, I32(2), U16(1), I32(201029), I32(1), std::string("E1029"), U16(3),
                     I32(204136), I32(9), std::string("E4136"));
    Step(2);
    ASSERT_EQ(page().prizeCells().size(), 2u);
    EXPECT_EQ(page().prizeCells().back()->finfo().item_count, 9);

    MyAccount().salary = 3000;
    auto& coins = *UIManager::EnsureOpen<Popup_BuyCoin>();
    coins.Init(page(), MyAccount());
    coins.OnValueChange_Slot(1);
    Shot("buy-coins");
    EXPECT_EQ(TextOf("heldSp"), "3000");
    EXPECT_EQ(TextOf("priceSp"), "5000");
    // 3000 held less the price of 5000 gives -2000, shown in red. The purchase is then stopped
    // with a message.
    EXPECT_EQ(TextOf("leftSp"), "<color=#ff0000>-2000</color>");
    Tap("buyButton");
    EXPECT_EQ(TextOf("messageText"), "You do not have enough SP.");
    Tap("Popup_SupplyBoxMessageUI/okButton");
    coins.OnValueChange_Slot(0);
    Tap("buyButton");
    Run(0.2f);
    // Comparing the whole body fixes the order and width of the fields, not just the fact that a
    // request went out.
    EXPECT_EQ(standIn.tcp.Last(QV_BUY_COIN_REQ).body(), Hex("06000000 06D90300"));
    EXPECT_TRUE(ShowsMessage(1180, 1181));
    Tap("TextUI/okButton");
    EXPECT_EQ(TextOf("coinCount"), "1000");
    Tap("Popup_BuyCoin/cancelButton");

    Tap("percentageButton");
    Run(0.2f);
    Shot("supply-box-odds");
    Tap("Popup_PercentagePage/okButton");
    Tap("prizeListButton");
    Shot("supply-box-prizes");
    EXPECT_EQ(TextsIn("uniquePrizes").size(), 2u);
    Tap("commonListButton");
    EXPECT_TRUE(IsShown("commonList"));
    EXPECT_FALSE(IsShown("rareList"));
    Tap("itemListPopup/closeButton");

    Tap("coinButton");
    Wait("LobbyShopUI");
    Run(1);
    Shot("supply-box-shop");
    // Going to the shop keeps the event page open, unlike leaving by the exit button.
    EXPECT_TRUE(IsOpen("Lobby_EventPageUI"));
}

} // namespace
} // namespace corvane
