/*
 * Fills the shop's cells and passes on their clicks. Each SetData copies an offer into the cell,
 * works out by a rule for that kind of goods whether it is owned, and hands the result to the
 * shared Draw. Clicks later work from that copy: weapon and character cells report to the tab they
 * sit in, and buying opens Popup_Info with the offer.
 */
#include "items/shop/offer_cells.h"

#include "engine/core/data.h"
#include "engine/core/strings.h"
#include "engine/ui/widgets.h"
#include "foundation/lists/scroller_item.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/tables/csv_manager.h"
#include "items/shop/character_shop_ui.h"
#include "items/shop/offer_tabs.h"
#include "items/shop/popup_info.h"
#include "items/shop/purchase.h"

#include <algorithm>

namespace corvane {
namespace {

/// A package counts as owned while the weapon in it is.
constexpr std::pair<std::string_view, std::string_view> kPackageWeapons[] = {
    {"E2981", "A6604"}, {"E2980", "A6610"}, {"E1363", "A5787"}, {"E1520", "A5747"},
    {"E1552", "A5769"}, {"E2134", "A5264"}, {"E1442", "A5815"},
};

// A package that is not in the table counts as not owned, whatever it contains.
bool OwnsPackage(std::string_view code) {
    return std::ranges::any_of(
        kPackageWeapons, [code](const auto& pair) { return pair.first == code && Purchase::OwnsItem(pair.second); });
}

// An offer for a limited period does not count as owned, so its buy button stays even while the
// player has the item.
bool OwnsForGood(const ShopOffer& offer) {
    return !offer.isPeriod && Purchase::OwnsItem(offer.itemCode);
}

// Owned characters are matched by number, not by item code: the shop table turns the code into a
// CID, which is compared with the army of each character in the account.
bool OwnsCharacter(std::string_view code) {
    const auto force =
        static_cast<std::uint16_t>(CSVManager::GetIntItem(CSVList::CharacterShopList, "ITEMCODE", code, "CID"));
    return std::ranges::count(MyAccount().qv_character, force, &QV_CHARACTER::army) > 0;
}

std::string ShortName(const ShopOffer& offer) {
    // Cuts the name at its first bracket: "Rifle (7)" becomes "RIFLE ", with the space kept.
    // Without a bracket, find returns npos and the whole name stays.
    return ToUpper(offer.itemName.substr(0, offer.itemName.find('(')));
}

template <class Offer>
void OpenOffer(const Offer& offer, bool flag) {
    // The popup is filled only if it did open.
    if (auto* popup = UIManager::OpenUI<Popup_Info>())
        popup->SetData(offer, flag);
}

} // namespace

/// A cell for a recycled list of the shop.
class Item_ShopStuff final : public ScrollerItem {};

REGISTER_COMPONENT(Item_ShopStuff);
REGISTER_COMPONENT(WeaponItemObj);
REGISTER_COMPONENT(CharacterItemObj);
REGISTER_COMPONENT(ItemItemObj);
REGISTER_COMPONENT(CashItemObj);

void OfferCell::Created() {
    Bind(uiText, "uiText");
    Bind(uiPrice, "uiPrice");
    Bind(uiImage, "uiImage");
    Bind(ownedButton_, "ownedButton");
    Bind(buyButton_, "buyButton");
    BindClick("selectButton", &OfferCell::OnClick_Select);
    // Both buttons lead to the same handler; the flag tells it whether the owned one was pressed.
    BindClick("ownedButton", &OfferCell::Onclick_Buy, true);
    BindClick("buyButton", &OfferCell::Onclick_Buy, false);
}

void OfferCell::Draw(const ShopOffer& offer, std::string_view name, std::string_view pictureFolder, bool isOwned) {
    object().SetName(offer.itemCode);
    uiText->SetText(name);
    uiPrice->SetText(ThousandsText(offer.firstPrice()));
    // The picture is looked up by the full itemName, not by the shortened name on the cell.
    ShowPicture(*uiImage, UIBase::GetShopImage(pictureFolder, offer.itemName, true));
    // Exactly one of the two buttons is active at a time.
    ownedButton_->SetActive(isOwned);
    buyButton_->SetActive(!isOwned);
    rect().SetProperty("isCash", offer.isCash);
}

void OfferCell::SetSelectUI(bool isSelected) {
    rect().SetProperty("selected", isSelected);
}

void WeaponItemObj::SetData(const WeaponShopItem& offer, bool isSelected) {
    // Copied because the handlers need the offer long after this call; the cell must not depend on
    // the caller's list.
    item = offer;
    Draw(item, ShortName(item), "Weapon", OwnsForGood(item));
    rect().SetProperty("isEvent", item.itemSort == WeaponShopItem::kEventSort);
    SetSelectUI(isSelected);
}

void WeaponItemObj::OnClick_Select() {
    object().GetComponentInParent<WeaponShopUI>()->SelectItem(item.itemCode);
}

void WeaponItemObj::Onclick_Buy(bool isExist) {
    // Buying selects the weapon first, so the tab already shows it when the popup opens.
    OnClick_Select();
    OpenOffer(item, isExist);
}

void CharacterItemObj::SetData(const CharacterShopItem& offer, bool isSelected) {
    item = offer;
    // Characters and costumes share this cell but differ in picture folder and in how ownership is
    // found.
    if (item.isCharacter())
        Draw(item, ShortName(item), "Character", OwnsCharacter(item.itemCode));
    else
        Draw(item, ShortName(item), "Equipment", OwnsForGood(item));
    SetSelectUI(isSelected);
}

void CharacterItemObj::OnClick_Select() {
    object().GetComponentInParent<CharacterShopUI>()->SelectItem(item, false);
}

void CharacterItemObj::Onclick_Buy(bool isExist) {
    // Passing true keeps an already selected offer selected; a plain click would deselect it.
    object().GetComponentInParent<CharacterShopUI>()->SelectItem(item, true);
    OpenOffer(item, isExist);
}

void ItemItemObj::SetData(const ItemShopItem& offer) {
    item = offer;
    Draw(item, ShortName(item), "Item", Purchase::OwnsItem(item.itemCode));
}

// Both buttons arrive here, and the popup is given false whichever was pressed. These cells have
// no selection to update.
void ItemItemObj::Onclick_Buy(bool) {
    OpenOffer(item, false);
}

void CashItemObj::SetData(const CashShopItem& offer) {
    item = offer;
    const std::string name = item.itemType == eCashItemType::SP
                                 ? ThousandsText(ParseInt(Replace(item.itemName, " SP", "")).value_or(0)) + " SP"
                                 : ToUpper(item.itemName);
    Draw(item, name, "Item", OwnsPackage(item.itemCode));
}

void CashItemObj::Onclick_Buy(bool) {
    OpenOffer(item, false);
}

} // namespace corvane
