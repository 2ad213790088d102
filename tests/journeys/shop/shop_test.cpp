#include "battle/costume/equip_manager.h"
#include "engine/ui/text.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "items/shop/popup_info.h"
#include "items/shop/purchase.h"
#include "server/features/shop/goods.h"
#include "support/bytes.h"
#include "support/lobby_journey.h"

namespace corvane {
namespace {

using testing::Contains;

class Shop : public LobbyJourney {
protected:
    void OpenShop(std::string_view tab = {}) {
        EnterLobby();
        Tap("bottomMenu/shopButton");
        Wait("LobbyShopUI");
        if (!tab.empty())
            Tap(tab);
        // Lets the opened page settle before anything is tapped or photographed.
        Run(0.7f);
    }

    /// In the tutorial the instructor leads the way, by a copy of the shop button.
    void OpenShopInTheTutorial() {
        // The copied button is reached through the instructor's picture, so that has to be tapped
        // first.
        EnterLobby();
        Tap("Instructor_Img");
        Tap("shopCopyButton");
        Wait("LobbyShopUI");
        Run(0.7f);
    }

    /// Presses the price of an offer's cell, and then a button of the popup.
    void Buy(const std::string& code, const std::string& button = "buyButton") {
        Tap(code + "/buyButton");
        Wait("Popup_Info");
        Shot("shop_offer_" + code);
        // The cell and the popup both have a button called buyButton, so the search starts inside
        // the popup; a plain tap by name could press the cell again.
        Tap(*Shown("Popup_Info").FindDescendant(button));
        Step(4);
    }

    void ExpectMessage(int title, int text) {
        EXPECT_TRUE(ShowsMessage(title, text));
        UIManager::CloseUI(eUItype::TextUI);
    }

    // Days left on the first item with this code, or 0 when there is none, which lets callers use
    // the result as a test of ownership.
    static int DaysOf(std::string_view code) {
        for (const auto& [serial, item] : MyAccount().qv_item) {
            if (item.itemcode == code)
                return item.timeleft;
        }
        return 0;
    }
};

TEST_F(Shop, RentsAWeaponForThirtyDaysAndRenewsIt) {
    OpenShop("weaponTab");
    EXPECT_EQ(standIn.tcp.Last(QV_ENTERFORCESETTING_REQ).body(), Hex("00 00 02 00"));
    Shot("shop_weapons");
    // The chosen tab's caption reads dark on its light plate; the others stay light.
    for (int tab = 0; tab < 5; ++tab)
        EXPECT_EQ(Shown<Text>("TapTxt" + std::to_string(tab)).color().ToHex(), tab == 2 ? "#0E141BFF" : "#E8EDF2FF");
    EXPECT_TRUE(IsShown("A1110/ownedButton"));

    Buy("A1113", "buy30Button");
    ExpectMessage(2014, 1166);
    EXPECT_EQ(standIn.tcp.Last(QV_BUYARMS_REQ).body(), Hex("0b8b0100 0000"));
    EXPECT_EQ(MyAccount().salary, 42'800);
    EXPECT_EQ(DaysOf("A1113"), 30);
    EXPECT_FALSE(IsOpen("Popup_Info") || IsOpen("Popup_LoadingUI"));

    // A second rental extends the running one instead of replacing it or adding another item: 30 +
    // 7 = 37 days.
    Buy("A1113", "buy7Button");
    EXPECT_EQ(DaysOf("A1113"), 37);
}

TEST_F(Shop, SellsACharacterOnce) {
    OpenShop("characterTab");
    Shot("shop_characters");
    Buy("C0002");
    ExpectMessage(2014, 1166);
    EXPECT_EQ(MyAccount().qv_character.size(), 2u);
    EXPECT_TRUE(IsShown("C0002/ownedButton"));
}

TEST_F(Shop, BuysEverythingThatIsTriedOnWithOneMessage) {
    OpenShop("characterTab");
    // The beret replaces the helmet, and the boots the trousers that come with their own.
    for (const auto& [filter, code] : {std::pair{"filter1", "B2001"},
                                       {"filter1", "B2003"},
                                       {"filter3", "B2011"},
                                       {"filter5", "B2020"},
                                       {"filter6", "B2023"}}) {
        Tap(filter);
        Tap(std::string{code} + "/selectButton");
    }
    // Five pieces were tried on, but two were displaced by later ones, so the order holds B2003,
    // B2011 and B2023.
    Tap("statsButton");
    Shot("shop_try_on");
    Tap("buyAllButton");
    Tap("Popup_PurchaseAll/B2003/longerButton");
    Shot("shop_buy_all");
    Tap("purchaseButton");
    // The popup is asked to close right after the order. No message may show three steps later;
    // the single one for all three pieces is expected once the popup is gone.
    UIManager::CloseUI(eUItype::Popup_PurchaseAll);
    Step(3);
    EXPECT_FALSE(IsOpen("TextUI"));
    WaitUntilClosed("Popup_PurchaseAll");

    ExpectMessage(2014, 1166);
    // Nothing that is worn remains unpaid, so the total falls to zero.
    EXPECT_EQ(TextOf("uiSPPrice"), "0");
    EXPECT_EQ(DaysOf("B2003"), 30);
    EXPECT_TRUE(DaysOf("B2011") && DaysOf("B2023"));
    EXPECT_FALSE(DaysOf("B2001") || DaysOf("B2020"));
}

TEST_F(Shop, SendsNothingWithTooLittleSpUntilAPackIsBought) {
    // Set before signing in, so the client knows the low balance and turns the purchase down
    // itself, without a request.
    robin().sp = 500;
    OpenShop("itemTab");
    Shot("shop_items");
    Buy("E4136");
    ExpectMessage(12, 1164);
    EXPECT_EQ(standIn.tcp.Count(QV_BUYSPITEM_REQ), 0);
    Tap("twoBtn/cancelButton");

    Tap("goldButton");
    Buy("E5001");
    ExpectMessage(1180, 1166);
    // The pack adds 1,000 to the 500 SP at hand. The item then takes all 1,500, which is why the
    // salary ends at 0.
    EXPECT_EQ(TextOf("uiGold"), "1,500");
    EXPECT_EQ(TextOf("uiCash"), "9,990");

    Tap("itemTab");
    Buy("E4136");
    // Web items are keyed by the number in their code, so E4136 is found under 4136.
    EXPECT_EQ(MyAccount().qv_webitem[4136].item_count, 1);
    EXPECT_EQ(MyAccount().salary, 0);
}

TEST_F(Shop, APackageEndsItsWaitWhetherRefusedOrDelivered) {
    OpenShop("moneyTab");
    Shot("shop_packages");
    // Changed on the server after the shop has opened, so the refusal comes back as an answer and
    // has to end the loading popup too.
    robin().cash = 0;
    Buy("E2134");
    EXPECT_THAT(TextsIn("TextUI"), Contains("The purchase did not go through.\nYour balance is too low."));
    EXPECT_FALSE(IsOpen("Popup_LoadingUI"));
    UIManager::CloseUI(eUItype::TextUI);

    robin().cash = 450;
    Buy("E2134");
    ExpectMessage(2014, 1166);
    EXPECT_FALSE(IsOpen("Popup_LoadingUI"));
    EXPECT_TRUE(IsShown("E2134/ownedButton"));
    // What a package delivers is stored under its own number, 1018 here, not under that of the
    // package.
    EXPECT_EQ(MyAccount().qv_webitem[1018].item_timeleft, 30u);
}

TEST_F(Shop, DrawsACapsuleWithBoughtCoupons) {
    OpenShop();
    Shot("shop_capsules");
    // There are no coupons yet, so this draw ends in a message.
    Tap("drawButton");
    ExpectMessage(1108, 1116);
    Tap("couponButton");
    Shot("shop_coupons");
    Buy("E6038");
    ExpectMessage(1180, 1181);
    Tap("capsuleTab");
    Run(0.7f);
    EXPECT_FALSE(EquipManager::GetLobbyCharacter()->active());

    // A prize may land in either list, so the sizes are added up. They count entries and not
    // stacked amounts, and the starting value is taken after the coupons were bought.
    const auto owned = [] { return MyAccount().qv_item.size() + MyAccount().qv_webitem.size(); };
    const auto ownedBefore = owned();
    Tap("drawButton");
    Run(1);
    EXPECT_TRUE(IsOpen("StopWnd"));
    // The draw is not ordered while the machine is still playing its first second; the request is
    // looked for once the prize is shown.
    EXPECT_EQ(standIn.tcp.Count(QV_USE_CAPSULECOIN_REQ), 0);
    RunUntil([] { return IsShown("resultPopUp"); });
    Shot("shop_prize");
    EXPECT_EQ(standIn.tcp.Last(QV_USE_CAPSULECOIN_REQ).body(), Hex("01 01000000"));
    EXPECT_EQ(TextOf("uiCashCoin"), "3");
    EXPECT_EQ(owned(), ownedBefore + 1);

    EXPECT_FALSE(IsShown("menuButton"));
    UIManager::CloseUI(eUItype::LobbyShopUI);
    EXPECT_TRUE(IsShown("menuButton"));
}

TEST_F(Shop, ARefusedDrawGivesTheControlsBack) {
    server::CouponsOf(robin()).cash = 3;
    OpenShop();
    standIn.tcp.Ignore(QV_SHAKE_CAPSULE_REQ);
    Tap("shakeButton");
    standIn.tcp.Push(QV_USE_CAPSULECOIN_ACK, I8(-1));
    Step(3);
    ExpectMessage(18, 3000);
    // A tap that opens the odds shows that the controls work again after the refusal.
    Tap("oddsButton");
    Wait("DrawProbabilityUI");
    Shot("shop_odds");
}

TEST_F(Shop, TheCouponPopupOrdersOnePackOfEachKind) {
    OpenShop();
    UIManager::OpenUI(eUItype::Popup_BuyCoupon);
    // Each kind of coupon has its own list, and one press of buy orders both choices.
    Tap("spDrop");
    TapText("5pcs");
    Tap("cashDrop");
    TapText("1pcs");
    Shot("shop_coupon_popup");
    Tap("Popup_BuyCoupon/buyButton");
    Step(4);
    EXPECT_EQ(MyAccount().sp_coin, 5u);
    EXPECT_EQ(MyAccount().cash_coin, 1u);
}

TEST_F(Shop, TheTutorialsCharacterBecomesTheMainOne) {
    robin().tutorialStage = 1;
    robin().characters.clear();
    // With no characters there is no main one either, so the purchase has to set the serial as
    // well as add the character.
    robin().mainCharacterSerial = -1;
    OpenShopInTheTutorial();
    Buy("C0002");
    ASSERT_EQ(robin().characters.size(), 1u);
    EXPECT_EQ(robin().mainCharacterSerial, robin().characters.front().ig_usn);
    EXPECT_FALSE(IsOpen("TextUI"));
}

TEST_F(Shop, TheTutorialsCharacterIsWornBesideTheOneTheAccountBeganWith) {
    robin().tutorialStage = 1;
    ASSERT_EQ(robin().characters.size(), 1u);
    OpenShopInTheTutorial();
    Buy("C0002");
    ASSERT_EQ(robin().characters.size(), 2u);
    // The new character is added at the end, so the main serial must have moved from the first
    // entry to the last.
    EXPECT_EQ(robin().mainCharacterSerial, robin().characters.back().ig_usn);
    EXPECT_TRUE(IsShown("C0002/ownedButton"));
}

TEST_F(Shop, TheTutorialsWeaponLandsInTheFirstLoadout) {
    robin().tutorialStage = 2;
    OpenShopInTheTutorial();
    EXPECT_FALSE(IsShown("A5264")) << "sold for cash";
    Buy("A1111");
    // The weapon has to be equipped as well as owned: the first slot of the first loadout must
    // hold its serial.
    EXPECT_EQ(robin().FindItem(robin().loadouts.front().iware.front())->itemcode, "A1111");
    EXPECT_TRUE(IsShown("A1111/ownedButton"));
}

TEST_F(Shop, AnOwnedWeaponKeepsItsActionsAfterACostumeWasViewed) {
    const int costume = robin().AddItem("B2001", 7).iasn;
    QV_ITEM& worn = robin().AddItem("A1111");
    // Durability counts to 10,000, so 2,500 reads as 25%.
    worn.duration = 2500;
    const int weapon = worn.iasn;
    EnterLobby();

    // The costume is shown first because it hides the sell button and shows a defense line; the
    // weapon's view must undo both.
    UIManager::OpenUI<Popup_Info>()->SetData("B2001", InfoType::Equipment, false, costume);
    EXPECT_EQ(TextOf("uiDefense"), "+ 5 %");
    EXPECT_FALSE(IsShown("ButtonSell"));
    Tap("Popup_Info/okButton");

    UIManager::OpenUI<Popup_Info>()->SetData("A1111", InfoType::DurableWeapon, false, weapon, nullptr, nullptr, 1);
    Step();
    Shot("shop_owned_weapon");
    EXPECT_EQ(TextOf("durabilityText"), "25%");
    EXPECT_EQ(TextOf("uiType"), "Type - B");
    EXPECT_TRUE(IsShown("ButtonSell") && IsShown("ButtonRepair"));
    EXPECT_FALSE(IsShown("uiDefense"));
}

TEST(Purchases, AFullStackDoesNotWrapAround) {
    MyAccount().qv_webitem.Set(4136, {4136, 15000, 255});
    // One more than 255 would become 0 in an eight-bit count, so a full stack has to stay as it
    // is.
    Purchase::StoreWebItem(4136, 15000);
    EXPECT_EQ(MyAccount().qv_webitem[4136].item_count, 255);
}

} // namespace
} // namespace corvane
