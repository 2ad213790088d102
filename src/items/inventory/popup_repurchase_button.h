#pragma once

#include "foundation/lists/scroller_item.h"
#include "foundation/screens/ui_base.h"

namespace corvane {

/// A label and its value in the price list.
class item_Repurchase final : public ScrollerItem {
public:
    struct Args {
        std::string label;
        std::string value;
    };

    void GetmyInfo(const UIArgs& args) override;

private:
    void Created() override;

    Ref<Text> Type;
    Ref<Text> Name;
};

/// Lists what the worn costumes would cost anew.
class Popup_RepurchaseButton final : public UIBase {
public:
    void OnCreate() override;
    void GetInfo(std::vector<std::string> code);
    /// Whether each costume is sold and within the balance; if not, the player is told why.
    bool AvailableBuy() const;

private:
    void AddRow(TextId label, std::string value);

    Ref<ScrollView> list_;
    Ref<Object> row_;
    Ref<Text> Gold;
    Ref<Text> Cash;
    std::vector<std::string> Codes;
    /// The SP and cash prices of the listed costumes.
    std::vector<int> GoldCost;
    std::vector<int> CashCost;
};

} // namespace corvane
