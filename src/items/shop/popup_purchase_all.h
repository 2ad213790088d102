#pragma once

#include "foundation/screens/ui_base.h"
#include "items/shop/offers.h"

namespace corvane {

/// One costume of the buy-all list, with the choice of its period.
class PurchaseItem final : public WidgetOwner {
public:
    void SetData(const CharacterShopItem& offer);
    int price() const { return item.periods[periodIdx].price; }

    CharacterShopItem item;
    int periodIdx = 0;

private:
    void Created() override;
    /// Shows the costume's picture.
    void OnClick_Item();
    void OnClick_Period(int Idx);
    void OnClick_Minus();
    void SetPeriod();

    Ref<Image> uiImage;
    Ref<Text> uiName;
    Ref<Text> uiPrice;
    Ref<Text> uiPeriod;
};

/// Buys every costume that is being tried on, one request after the other.
class Popup_PurchaseAll final : public UIBase {
public:
    void OnCreate() override;
    void OnOpen(const UIArgs& args = {}) override;
    /// Does nothing during a run: half a list bought, but all of it still selected, would be paid for twice.
    void OnClose() override;

    /// Lists the shop's selection, each row on its first period.
    void Init();
    void SetPrice();

    /// The run's last request is still to be sent.
    bool isDelay = false;

private:
    void OnClick_PurchaseAll();
    Routine DelayPurchase();
    /// Sends one buy request.
    static void Purchase_Process(const CharacterShopItem& item, int periodIdx);

    Ref<ScrollView> itemViewTr;
    Ref<Text> uiSP;
    Ref<Text> uiCASH;

    std::vector<Ref<PurchaseItem>> itemObjArr;
    int iSP = 0;
    int iCash = 0;
    bool isRunning_ = false;
};

} // namespace corvane
