/*
 * Lists the costumes selected in the character tab, adds up their prices per currency, and buys
 * them in a coroutine that sends one request at a time. Rows hold the offer and the chosen period,
 * and reach the popup through their parents: a new period only renews the totals, while a removal
 * rebuilds the list. While a run is on, isRunning_ keeps the popup from closing, rebuilding its
 * rows or starting a second run.
 */
#include "items/shop/popup_purchase_all.h"

#include "engine/core/strings.h"
#include "engine/ui/widgets.h"
#include "foundation/screens/ui_manager.h"
#include "items/shop/character_shop_ui.h"
#include "items/shop/item_facts.h"
#include "items/shop/lobby_shop_ui.h"
#include "items/shop/purchase.h"

namespace corvane {
namespace {

// Waited after each request, the last included, so a list of 3 rows takes about 0.3 seconds.
constexpr float kSecondsBetweenRequests = 0.1f;

CharacterShopUI& CharacterTab() {
    return *UIManager::GetUI<LobbyShopUI>()->CharacterShop;
}

} // namespace

/// A row of a purchase list, which starts ticked if it stands for an item.
class Purchase_baseitemInfo final : public WidgetOwner {
public:
    int itemCode = 0;
    bool isCheck = false;

private:
    void Created() override {
        Bind(ItemName, "ItemName");
        Bind(ItemPrice, "ItemPrice");
        Bind(HaveStatus, "HaveStatus");
        Bind(Check, "Check");
    }
    void Started() override {
        // The code has to be set before this runs, since nothing here looks at it again; a row
        // left at 0 stays unticked.
        if (itemCode == 0)
            return;
        isCheck = true;
        Check->SetActive(true);
    }

    Ref<Text> ItemName;
    Ref<Text> ItemPrice;
    Ref<Text> HaveStatus;
    Ref<Object> Check;
};

REGISTER_COMPONENT(Purchase_baseitemInfo);
REGISTER_COMPONENT(PurchaseItem);
REGISTER_COMPONENT(Popup_PurchaseAll);

void PurchaseItem::Created() {
    Bind(uiImage, "uiImage");
    Bind(uiName, "uiName");
    Bind(uiPrice, "uiPrice");
    Bind(uiPeriod, "uiPeriod");
    // The numbers are steps from the current period, not period indexes.
    BindClick("shorterButton", &PurchaseItem::OnClick_Period, -1);
    BindClick("longerButton", &PurchaseItem::OnClick_Period, 1);
    BindClick("minusButton", &PurchaseItem::OnClick_Minus);
}

void PurchaseItem::SetData(const CharacterShopItem& offer) {
    item = offer;
    // Rows are reused for other offers, so the old choice must go before SetPeriod() indexes the
    // new periods. The offer needs at least one period, as index 0 is used unchecked.
    periodIdx = 0;
    object().SetName(item.itemCode);
    OnClick_Item();
    uiName->SetText(item.itemName);
    SetPeriod();
}

void PurchaseItem::OnClick_Item() {
    ShowPicture(*uiImage, UIBase::GetShopImage("Equipment", item.itemName, true));
}

void PurchaseItem::OnClick_Period(int Idx) {
    // The index moves only when the offer has that period, which lets price() and SetPeriod()
    // index the periods directly.
    if (!item.period(periodIdx + Idx))
        return;
    periodIdx += Idx;
    SetPeriod();
    object().GetComponentInParent<Popup_PurchaseAll>()->SetPrice();
}

void PurchaseItem::OnClick_Minus() {
    // Deselecting comes first because Init() reads the selection back; in the other order the
    // costume would be listed again.
    CharacterTab().SelectItem(item, false);
    object().GetComponentInParent<Popup_PurchaseAll>()->Init();
}

void PurchaseItem::SetPeriod() {
    uiPrice->SetText(Format("{0} {1}", CurrencyName(item.isCash), price()));
    uiPeriod->SetText(item.isPeriod
                          ? Format("{0} {1}", item.periods[periodIdx].days, UIBase::GetLanguageText(Purchase::kDays))
                          : UIBase::GetLanguageText(Purchase::kPermanent));
}

void Popup_PurchaseAll::OnCreate() {
    UIBase::OnCreate();
    Bind(itemViewTr, "itemViewTr");
    Bind(uiSP, "uiSP");
    Bind(uiCASH, "uiCASH");
    BindClick("purchaseButton", &Popup_PurchaseAll::OnClick_PurchaseAll);
    BindClick("cancelButton", &Popup_PurchaseAll::OnClose);
    BindClick("closeButton", &Popup_PurchaseAll::OnClose);
}

void Popup_PurchaseAll::OnOpen(const UIArgs&) {
    UIBase::OnOpen();
    Init();
}

void Popup_PurchaseAll::OnClose() {
    if (isRunning_)
        return;
    // Also ends the waiting screen that DelayPurchase() opened, as the run finishes through this
    // method.
    UIManager::CloseWaiting();
    UIBase::OnClose();
}

void Popup_PurchaseAll::Init() {
    if (isRunning_)
        return;
    // Only rows filled below are collected again, so spare cells that FillCells() hides add
    // nothing to the totals.
    itemObjArr.clear();
    FillCells<PurchaseItem>(*itemViewTr, "UI/Shop/PurchaseItem", CharacterTab().GetSelectedItem(),
                            [this](PurchaseItem& row, const CharacterShopItem& offer) {
                                row.SetData(offer);
                                itemObjArr.emplace_back(&row);
                            });
    SetPrice();
}

void Popup_PurchaseAll::SetPrice() {
    // Summed afresh each time: rows of 300 in cash and of 500 and 200 in SP give 300 and 700.
    iSP = iCash = 0;
    for (const Ref<PurchaseItem>& row : itemObjArr)
        (row->item.isCash ? iCash : iSP) += row->price();
    uiSP->SetText(ThousandsText(iSP));
    uiCASH->SetText(ThousandsText(iCash));
}

void Popup_PurchaseAll::OnClick_PurchaseAll() {
    // Each currency's whole total is checked before anything is sent, and a shortfall in cash
    // skips the SP check, so at most one message appears.
    if (!isRunning_ && Purchase::CheckFunds(true, iCash) && Purchase::CheckFunds(false, iSP))
        StartRoutine(DelayPurchase());
}

void Popup_PurchaseAll::Purchase_Process(const CharacterShopItem& item, int periodIdx) {
    Purchase::RequestGear(item, periodIdx);
}

Routine Popup_PurchaseAll::DelayPurchase() {
    isRunning_ = true;
    UIManager::OpenWaiting();
    // The indexes stay valid across the waits because Init() refuses to rebuild the rows during a
    // run.
    for (std::size_t i = 0; i < itemObjArr.size(); ++i) {
        // Set before the request goes out; for 3 rows it is true, true, then false.
        isDelay = i + 1 < itemObjArr.size();
        Purchase_Process(itemObjArr[i]->item, itemObjArr[i]->periodIdx);
        co_await Seconds(kSecondsBetweenRequests);
    }
    co_await NextFrame{};
    CharacterTab().OnClick_Reset();
    // Cleared before closing, since OnClose() returns at once while it is set.
    isRunning_ = false;
    OnClose();
}

} // namespace corvane
