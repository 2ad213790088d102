#pragma once

#include "events/sale/event_sale.h"
#include "foundation/screens/ui_base.h"

namespace corvane {

/// The event sale: three discounted offers, each with its old and new price, and a box to keep it shut today.
class Popup_Event final : public UIBase {
public:
    void OnCreate() override;
    void OnOpen(const UIArgs& args = {}) override;
    void OnClose() override;

    /// Whether the popup may open by itself today.
    bool CheckOpen();
    void GetOpenData();
    static int GetToday();
    void SetOpenData();
    void SetData();
    static std::string GetitemName(int cid);
    static int GetitemPrice(int cid);
    static std::string GetPackageItem(int cid);
    void LoadData(int idx);
    void OnClick_Buy(int index);
    void OnClick_Check();
    void OnClick_Confirm();

    std::vector<Event_Item> itemIdList;
    bool canOpen = true;
    int savedDate = 0;

private:
    void ShowCheck();

    std::vector<Ref<Text>> itemName;
    std::vector<Ref<Text>> itemPrice;
    std::vector<Ref<Text>> itemDiscount;
    std::vector<Ref<Text>> itemDPrice;
    std::vector<Ref<Image>> itemImages;
    std::vector<Ref<Object>> itemPossesion;
    /// Each offer's card, which shows the mark of the currency its prices are in.
    std::vector<Ref<Object>> offerCards;
    Ref<Object> checkBox;
    Ref<Object> checkOn;
};

} // namespace corvane
