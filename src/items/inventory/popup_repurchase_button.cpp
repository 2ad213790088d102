#include "items/inventory/popup_repurchase_button.h"

#include "engine/ui/widgets.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/tables/csv_manager.h"

namespace corvane {
namespace {

constexpr TextId kRefusalTitle{12};
constexpr TextId kNameLabel{1121};
constexpr TextId kPriceLabel{1123};
constexpr TextId kCash{1142};
constexpr TextId kSp{1143};
constexpr TextId kNotSold{1162};
constexpr TextId kLacksCash{1163};
constexpr TextId kLacksSp{1164};

constexpr std::string_view kHighlightedLabel = "가격";

struct Price {
    int amount = 0;
    bool inCash = false;
    bool inSp = false;
};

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
    rect().SetProperty("highlighted", label == kHighlightedLabel);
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
    list_->content().object().DestroyChildren();
    int spTotal = 0;
    int cashTotal = 0;
    for (const std::string& costume : Codes) {
        const auto [amount, inCash, inSp] = PriceOf(costume);
        spTotal += inSp ? amount : 0;
        cashTotal += inCash ? amount : 0;
        AddRow(kNameLabel, CSVManager::GetStringItem(CSVList::Equipitems, "ITEMCODE", costume, "NAME"));
        AddRow(kPriceLabel, inCash || inSp ? GetLanguageText(inCash ? kCash : kSp) + " " + std::to_string(amount) : "");
    }
    Gold->SetText(std::to_string(spTotal));
    Cash->SetText(std::to_string(cashTotal));
}

void Popup_RepurchaseButton::AddRow(TextId label, std::string value) {
    CloneCell<item_Repurchase>(*row_, list_->content().object())
        .GetmyInfo(UIArgs{item_Repurchase::Args{GetLanguageText(label), std::move(value)}});
}

bool Popup_RepurchaseButton::AvailableBuy() const {
    for (const std::string& costume : Codes) {
        const Price price = PriceOf(costume);
        if (price.amount <= 0 || price.amount > (price.inCash ? MyAccount().cash : MyAccount().salary)) {
            UIManager::OpenTextUI(kRefusalTitle, price.amount <= 0 ? kNotSold : price.inCash ? kLacksCash : kLacksSp);
            return false;
        }
    }
    return true;
}

} // namespace corvane
