/*
 * Shows a name row and a price row for each costume it is given, with a total per currency, and
 * checks each price against the player's balance. GetInfo stores the codes that AvailableBuy goes
 * through, so it has to be called first; with no codes AvailableBuy returns true. Both look prices
 * up in the same table.
 */
#include "items/inventory/popup_repurchase_button.h"

#include "engine/core/strings.h"
#include "engine/ui/widgets.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/tables/csv_manager.h"

#include <numeric>

namespace corvane {
namespace {

constexpr TextId kRefusalTitle{12};
// The row names the costume; 1121 is the shop's rank label.
constexpr TextId kNameLabel{1120};
constexpr TextId kPriceLabel{1123};
constexpr TextId kCash{1142};
constexpr TextId kSp{1143};
constexpr TextId kNotSold{1162};
constexpr TextId kLacksCash{1163};
constexpr TextId kLacksSp{1164};

struct Price {
    int amount = 0;
    bool inCash = false;
    bool inSp = false;
};

// A code without a row gives an amount of 0 and no currency, which AvailableBuy reports as not
// sold.
Price PriceOf(const std::string& code) {
    const CsvRow* row = CSVManager::FindRow(CSVList::ItemsListInfo, "ITEMCODE", code);
    return row ? Price{row->Int("PRICE", 0), row->Text("PRICE_TYPE") == "C", row->Text("PRICE_TYPE") == "S"} : Price{};
}

} // namespace

REGISTER_COMPONENT(item_Repurchase);
REGISTER_COMPONENT(Popup_RepurchaseButton);

void item_Repurchase::Created() {
    Bind(Type, "Type");
    Bind(Name, "Name");
}

void item_Repurchase::GetmyInfo(const UIArgs& args) {
    const auto& [label, value] = *args.As<Args>();
    Type->SetText(label);
    Name->SetText(value);
    // The price stands out, in every language.
    rect().SetProperty("highlighted", label == UIBase::GetLanguageText(kPriceLabel));
}

void Popup_RepurchaseButton::OnCreate() {
    UIBase::OnCreate();
    Bind(list_, "list");
    Bind(row_, "item_Repurchase");
    Bind(Gold, "Gold");
    Bind(Cash, "Cash");
    BindClick("closeButton", &Popup_RepurchaseButton::OnClose);
}

void Popup_RepurchaseButton::GetInfo(std::vector<std::string> code) {
    Codes = std::move(code);
    // The popup can be filled again, so the old rows and prices go first; otherwise the totals
    // would count them twice.
    list_->content().object().DestroyChildren();
    GoldCost.clear();
    CashCost.clear();
    for (const std::string& costume : Codes) {
        const auto [amount, inCash, inSp] = PriceOf(costume);
        if (inSp)
            GoldCost.push_back(amount);
        if (inCash)
            CashCost.push_back(amount);
        AddRow(kNameLabel, CSVManager::GetStringItem(CSVList::Equipitems, "ITEMCODE", costume, "NAME"));
        // An SP price of 1500 is shown as the word for SP and "1,500", and joins GoldCost. A
        // costume priced in neither currency gets an empty value and joins no total.
        AddRow(kPriceLabel, inCash || inSp ? Format("{0} {1:#,0}", GetLanguageText(inCash ? kCash : kSp), amount) : "");
    }
    Gold->SetText(Format("{0:#,0}", std::accumulate(GoldCost.begin(), GoldCost.end(), 0)));
    Cash->SetText(Format("{0:#,0}", std::accumulate(CashCost.begin(), CashCost.end(), 0)));
}

// Clones the template row into the list and fills the copy, so row_ itself is never written to.
void Popup_RepurchaseButton::AddRow(TextId label, std::string value) {
    CloneCell<item_Repurchase>(*row_, list_->content().object())
        .GetmyInfo(UIArgs{item_Repurchase::Args{GetLanguageText(label), std::move(value)}});
}

bool Popup_RepurchaseButton::AvailableBuy() const {
    for (const std::string& costume : Codes) {
        const Price price = PriceOf(costume);
        // Stops at the first costume that is refused, so the player gets one message. A missing
        // price is named before a lacking balance.
        if (price.amount <= 0 || price.amount > (price.inCash ? MyAccount().cash : MyAccount().salary)) {
            UIManager::OpenTextUI(kRefusalTitle, price.amount <= 0 ? kNotSold : price.inCash ? kLacksCash : kLacksSp);
            return false;
        }
    }
    return true;
}

} // namespace corvane
