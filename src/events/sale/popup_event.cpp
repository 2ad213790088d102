/*
 * Fills and runs the popup of the event sale. ShowEvent hands it the merged list, asks CheckOpen
 * whether it may appear, opens it and then calls SetData, which joins each entry with the shop
 * tables' texts. The entry's index ties everything together: slot i shows itemIdList[i], and its
 * buy button passes i to LoadData, which opens the shop's info popup with the sale's offer. The
 * player's choice lives in canOpen while the popup is open and reaches the preferences only when
 * it is confirmed or closed by button.
 */
#include "events/sale/popup_event.h"

#include "engine/core/strings.h"
#include "engine/platform/preferences.h"
#include "engine/ui/widgets.h"
#include "events/date_key.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/tables/csv_manager.h"
#include "items/shop/popup_info.h"

namespace corvane {
namespace {

// The two keys belong together: the choice means something only with the day it was made, so
// SetOpenData writes both.
constexpr std::string_view kMayOpen = "EventItemOpenCheck";
constexpr std::string_view kChosenOn = "EventItemOpenDate";
constexpr std::string_view kThousands = "{0:#,0}";

/// The money table's text, else the item table's.
std::string OfferText(int cid, std::string_view column) {
    std::string text = CSVManager::GetStringItem(CSVList::CashShopList, "CID", cid, column);
    return text.empty() ? CSVManager::GetStringItem(CSVList::ItemShopList, "CID", cid, column) : text;
}

// The records are keyed by serial, so finding an item by its code takes a walk through all of
// them.
bool HoldsItem(std::string_view code) {
    for (const auto& [serial, item] : MyAccount().qv_item) {
        if (item.itemcode == code)
            return true;
    }
    return false;
}

} // namespace

REGISTER_COMPONENT(Popup_Event);

void Popup_Event::OnCreate() {
    UIBase::OnCreate();
    // The layout must name its widgets with the endings 0, 1 and 2. The same number becomes the
    // argument of the buy button's handler.
    for (std::size_t i = 0; i < sale::kOffers; ++i) {
        const std::string slot = std::to_string(i);
        Bind(itemName.emplace_back(), "itemName" + slot);
        Bind(itemPrice.emplace_back(), "itemPrice" + slot);
        Bind(itemDiscount.emplace_back(), "itemDiscount" + slot);
        Bind(itemDPrice.emplace_back(), "itemDPrice" + slot);
        Bind(itemImages.emplace_back(), "itemImage" + slot);
        Bind(itemPossesion.emplace_back(), "itemPossesion" + slot);
        Bind(offerCards.emplace_back(), "offer" + slot);
        BindClick("buyButton" + slot, &Popup_Event::OnClick_Buy, static_cast<int>(i));
    }
    Bind(checkBox, "checkBox");
    Bind(checkOn, "checkOn");
    BindClick("checkButton", &Popup_Event::OnClick_Check);
    BindClick("confirmButton", &Popup_Event::OnClick_Confirm);
    // Closing shares the confirm handler, so a ticked box is saved whichever button ends the
    // popup.
    BindClick("closeButton", &Popup_Event::OnClick_Confirm);
}

void Popup_Event::OnOpen(const UIArgs& args) {
    UIBase::OnOpen(args);
    // CheckOpen may itself load the stored choice into canOpen, and its answer then replaces that.
    // A "no" from an earlier day is thus loaded as false but ends as true, and the box starts
    // unticked.
    canOpen = CheckOpen();
    ShowCheck();
    CheckBalance();
}

void Popup_Event::OnClose() {
    UIBase::OnClose();
}

// Not a plain question: when a choice is stored, it overwrites canOpen and savedDate. With nothing
// stored it leaves both alone and allows the popup.
bool Popup_Event::CheckOpen() {
    if (!Preferences::Has(kMayOpen))
        return true;
    GetOpenData();
    return sale::MayShowToday(canOpen ? 1 : 0, savedDate, GetToday());
}

void Popup_Event::GetOpenData() {
    canOpen = Preferences::GetInt(kMayOpen) == 1;
    savedDate = Preferences::GetInt(kChosenOn);
}

int Popup_Event::GetToday() {
    return TodayKey();
}

// The date is saved with a "yes" too, where it has no effect, since MayShowToday lets that pass on
// any day.
void Popup_Event::SetOpenData() {
    Preferences::SetInt(kMayOpen, canOpen ? 1 : 0);
    Preferences::SetInt(kChosenOn, GetToday());
    Preferences::Save();
}

void Popup_Event::SetData() {
    // Any other number of offers closes the popup. The loop below is bound by both the list and
    // the slots, so neither a short nor a long list runs past an end.
    if (itemIdList.size() != sale::kOffers)
        OnClose();
    for (std::size_t i = 0; i < itemIdList.size() && i < itemName.size(); ++i) {
        const Event_Item& entry = itemIdList[i];
        const std::string name = GetitemName(entry.cid);
        itemName[i]->SetText(name);
        // The old price comes from the shop tables and the new one from the sale entry; for an
        // offer with two periods, the first period's price is shown.
        itemPrice[i]->SetText(Format(kThousands, GetitemPrice(entry.cid)));
        itemDiscount[i]->SetText("-" + std::to_string(entry.discount) + "%");
        itemDPrice[i]->SetText(Format(kThousands, entry.prices.empty() ? 0 : entry.prices.front()));
        itemImages[i]->SetSprite(GetShopImage("Item", name, true));
        offerCards[i]->GetComponent<Rect>()->SetProperty("isCash", ToLower(OfferText(entry.cid, "PRICE_TYPE")) == "c");
        const std::string weapon = GetPackageItem(entry.cid);
        // The records are searched only for a pack that has a weapon, as an empty code means that
        // the offer is no such pack.
        itemPossesion[i]->SetActive(sale::IsOwned(entry, weapon, !weapon.empty() && HoldsItem(weapon)));
    }
}

std::string Popup_Event::GetitemName(int cid) {
    return OfferText(cid, "NAME");
}

int Popup_Event::GetitemPrice(int cid) {
    // A missing or unreadable price is shown as 0.
    const std::optional<int> price = ParseInt(OfferText(cid, "PRICE"));
    return price.value_or(0);
}

std::string Popup_Event::GetPackageItem(int cid) {
    return sale::PackageWeapon(OfferText(cid, "ITEMCODE"));
}

void Popup_Event::OnClick_Buy(int index) {
    LoadData(index);
}

void Popup_Event::LoadData(int idx) {
    // A press before the list has arrived has nothing to buy.
    if (idx < 0 || static_cast<std::size_t>(idx) >= itemIdList.size())
        return;
    const std::optional<sale::SaleOffer> offer =
        sale::LoadOffer(itemIdList[static_cast<std::size_t>(idx)], CSVManager::Rows(CSVList::CashShopList),
                        CSVManager::Rows(CSVList::ItemShopList));
    if (!offer)
        return;
    auto* popup = UIManager::OpenUI<Popup_Info>();
    if (!popup)
        return;
    // The variant holds either a money shop or an item shop offer, and visiting it picks the
    // SetData that fits the held type.
    std::visit([popup](const auto& item) { popup->SetData(item, true); }, *offer);
}

void Popup_Event::OnClick_Check() {
    // Changes only the member; nothing is stored until OnClick_Confirm.
    canOpen = !canOpen;
    ShowCheck();
}

void Popup_Event::OnClick_Confirm() {
    SetOpenData();
    OnClose();
}

void Popup_Event::ShowCheck() {
    // The tick stands for "not again today", so it shows when canOpen is false.
    checkBox->SetActive(canOpen);
    checkOn->SetActive(!canOpen);
}

} // namespace corvane
