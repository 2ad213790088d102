// The item popup's layouts for offers and prizes, and its buy buttons.

#include "engine/core/data.h"
#include "engine/core/strings.h"
#include "engine/ui/widgets.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/tables/csv_manager.h"
#include "items/shop/item_facts.h"
#include "items/shop/popup_info.h"
#include "items/shop/popup_info_texts.h"
#include "items/shop/purchase.h"
#include "network/send.h"
#include "network/wire/capsule_messages.h"

namespace corvane {

using namespace texts::item;

namespace {

constexpr TextId kBuyCoins{1106};
constexpr TextId kBuyCharacter{1132};
constexpr TextId kBuyCostume{1133};
constexpr TextId kBuyWeapon{1134};
constexpr TextId kBuyItem{1135};
constexpr TextId kBuySp{1145};
constexpr TextId kBuyPackage{1147};

constexpr std::int32_t kMoneyKindSp = 2;
/// The one prize that the item tab does not describe.
constexpr std::uint32_t kCapsuleOnlyPrize = 4624;

std::pair<InfoType, TextId> KindAndTitleOf(eCashItemType type) {
    switch (type) {
    case eCashItemType::SP: return {InfoType::SP, kBuySp};
    case eCashItemType::Package: return {InfoType::Package, kBuyPackage};
    // Both coin kinds share one popup type, so cashKind_ has to keep the exact kind for the buy
    // request.
    case eCashItemType::CapsuleCoin:
    case eCashItemType::SupplyCoin: return {InfoType::Coin, kBuyCoins};
    // InfoType::None makes AvailableBuy refuse, so a kind not listed here can be shown but not
    // bought.
    default: return {InfoType::None, kBuyItem};
    }
}

/// Prizes are all compared on a gun's five bars.
weaponType AsFirearm(weaponType type) {
    // Since the type is replaced before ShowWeaponStats sees it, melee and throwing prizes also
    // get the ammunition row of a gun.
    return type == weaponType::MeleeWeapon || type == weaponType::ThrowingWeapon ? weaponType::AssaultRifle : type;
}

std::string PriceText(bool isCash, int price) {
    return Format("{0} {1:#,0}", CurrencyName(isCash), price);
}

} // namespace

void Popup_Info::SetData(const CharacterShopItem& character, bool _isExist) {
    // The type chosen here also picks the request: a character has its own message, while a
    // costume goes through Purchase::RequestGear.
    TakeOffer(character, character.isCharacter() ? InfoType::Character : InfoType::Equipment);
    SetCharacterBuyInfos(character, _isExist);
}

void Popup_Info::SetCharacterBuyInfos(const CharacterShopItem& character, bool _isExist) {
    if (character.isCharacter()) {
        ShowHead(kBuyCharacter, character.itemName, GetShopImage("Shop_Character", character.itemName, false));
        ShowDescription(Description(character.itemInfo));
    } else {
        ShowHead(kBuyCostume, character.itemName, GetShopImage("Equipment", character.itemName, true));
        ShowCostumeStats(character.itemType);
    }
    ShowOfferFooter(_isExist, character.isCash);
}

void Popup_Info::SetData(const WeaponShopItem& weapon, bool _isExist) {
    TakeOffer(weapon, InfoType::NormalWeapon);
    SetWeaponBuyInfos(weapon, _isExist);
}

void Popup_Info::SetWeaponBuyInfos(const WeaponShopItem& weapon, bool _isExist) {
    ShowHead(kBuyWeapon, weapon.itemName, GetShopImage("Weapon", weapon.itemName, true));
    ShowWeaponStats(CSVManager::FindRow(CSVList::Weapon, "ITEMCODE", weapon.itemCode), weapon.itemType);
    ShowOfferFooter(_isExist, weapon.isCash);
}

void Popup_Info::SetData(const ItemShopItem& item, bool _isDiscount) {
    TakeOffer(item, InfoType::Item);
    // Must follow TakeOffer, whose ClearLayout sets the flag back to false.
    isDiscount = _isDiscount;
    SetItemBuyInfos(item);
}

void Popup_Info::SetItemBuyInfos(const ItemShopItem& item) {
    // Lets SetPeriodTxt rewrite the number of days inside the description when another period is
    // chosen.
    isPackage_ = item.itemType == eItemItemType::Package;
    ShowHead(item.itemType == eItemItemType::Item ? kBuyItem : kBuyPackage, ToUpper(item.itemName),
             GetShopImage("Item", item.itemName, true));
    ShowDescription(Description(item.itemInfo));
    ShowOfferFooter(false, item.isCash);
}

void Popup_Info::SetData(const CashShopItem& item, bool _isDiscount) {
    TakeOffer(item, KindAndTitleOf(item.itemType).first);
    isDiscount = _isDiscount;
    SetCashBuyInfos(item);
}

void Popup_Info::SetCashBuyInfos(const CashShopItem& item) {
    const auto [kind, title] = KindAndTitleOf(item.itemType);
    cashKind_ = item.itemType;
    isPackage_ = kind == InfoType::Package;
    ShowHead(title, ToUpper(item.itemName), GetShopImage("Item", item.itemName, true));
    // SP packs show their own name as the description, not the text that INFO points to.
    ShowDescription(kind == InfoType::SP ? item.itemName : Description(item.itemInfo));
    // Packages and SP are shown as cash offers whatever their price type says, which also brings
    // up the withdrawal button.
    ShowOfferFooter(false, item.isCash || kind == InfoType::Package || kind == InfoType::SP);
}

void Popup_Info::SetData(const SUB_CAPSULE_INFO& item) {
    // offer_ stays empty for a prize, so it has no period and AvailableBuy turns down any attempt
    // to buy it.
    ClearLayout();
    curInfoID = std::to_string(item.cid);
    SetCapsuleItemInfo(item);
}

void Popup_Info::SetCapsuleItemInfo(const SUB_CAPSULE_INFO& item) {
    const auto ofPrize = [this](std::string_view column) {
        return CSVManager::GetStringItem(CSVList::CapsuleShopList, "CID", curInfoID, column);
    };
    // The suffix is removed before the name is used, because the same text also finds the picture:
    // "Name (1)" becomes "Name".
    const std::string name = Replace(ofPrize("NAME"), " (1)", "");
    const std::string forGood = GetLanguageText(Purchase::kPermanent);
    const std::string days = GetLanguageText(Purchase::kDays);
    ShowRow(*uiClass, kRank, GetLanguageText(kAnyRank));

    if (IsSerialPrize(item.type)) {
        curInfoType = InfoType::CapsuleWeapon;
        ShowHead(kWeaponTitle, name, GetShopImage("Weapon", name, true));
        if (const CsvRow* weapon = CSVManager::FindRow(CSVList::Weapon, "CID", curInfoID))
            ShowWeaponStats(weapon, AsFirearm(TypeOfWeapon(*weapon)));
        // A MAIN of "1" means the prize is kept for good; otherwise the three possible lengths are
        // listed together.
        ShowRow(*uiPeriod, kPeriod, ofPrize("MAIN") == "1" ? forGood : "1/7/30 " + days);
        return;
    }
    curInfoType = InfoType::CapsuleItem;
    ShowHead(kItemTitle, name, GetShopImage("Item", name, true));
    ShowRow(*uiPeriod, kPeriod, ofPrize("PERIOD") == "0" ? forGood : ofPrize("PERIOD") + days);
    const CSVList table = item.cid == kCapsuleOnlyPrize ? CSVList::CapsuleShopList : CSVList::ItemShopList;
    ShowDescription(Description(CSVManager::GetIntItem(table, "CID", curInfoID, "INFO")));
}

void Popup_Info::TakeOffer(const ShopOffer& offer, InfoType type) {
    // Clearing comes first because it resets offer_ and curInfoType. The offer is copied, so the
    // buy buttons do not depend on the caller's object after SetData returns.
    ClearLayout();
    offer_ = offer;
    curInfoID = offer.itemCode;
    curInfoType = type;
}

void Popup_Info::ShowOfferFooter(bool isExist, bool showsCash) {
    // Rank 0, which an offer has when its loader sets none, is shown as the text for any rank.
    ShowRow(*uiClass, kRank, offer_.itemRank > 0 ? std::to_string(offer_.itemRank) : GetLanguageText(kAnyRank));
    ShowRow(*uiPrice, kPrice, PriceText(showsCash, offer_.firstPrice()));
    rect().SetProperty("isCash", showsCash);

    const bool hasChoice = offer_.isPeriod && offer_.periods.size() > 1;
    // Exactly one of the three blocks is on: the first if the item is already owned, the third if
    // there are several periods to choose from, and the second otherwise.
    oneBtn->SetActive(isExist);
    twoBtn->SetActive(!isExist && !hasChoice);
    threeBtn->SetActive(!isExist && hasChoice);
    withdrawButton_->SetActive(showsCash);
    if (hasChoice) {
        // The "7D" and "30D" texts are fixed and not taken from the periods, so the table has to
        // list the 7-day row first and the 30-day row second. Further periods get no button here.
        ui7dBtn->SetText(ThousandsText(offer_.periods[0].price) + " / 7D");
        ui30dBtn->SetText(ThousandsText(offer_.periods[1].price) + " / 30D");
    } else if (offer_.isPeriod && !offer_.periods.empty()) {
        ShowRow(*uiPeriod, kPeriod, std::to_string(offer_.periods[0].days) + GetLanguageText(Purchase::kDays));
    }
}

void Popup_Info::OnClick_Period(int idx) {
    // A step beyond either end is ignored. From index 0 a step of 1 stores 1 and passes on the old
    // 0, which SetPeriodTxt needs to find the number to replace.
    if (offer_.period(periodIdx + idx))
        SetPeriodTxt(std::exchange(periodIdx, periodIdx + idx));
}

void Popup_Info::SetPeriodTxt(int pre_period) {
    const OfferPeriod& period = offer_.periods[periodIdx];
    const std::string days = std::to_string(period.days);
    if (isPackage_ && offer_.isPeriod)
        ShowDescription(Replace(uiDesc->text(), std::to_string(offer_.periods[pre_period].days), days));
    // For coins the DURATION column holds a number of pieces, hence the other unit.
    uiSetPeriod->SetText(days + " " + GetLanguageText(curInfoType == InfoType::Coin ? kPieces : Purchase::kDays));
    uiPrice->SetText(PriceText(offer_.isCash, period.price));
}

void Popup_Info::OnClick_PeriodBuy(int idx) {
    // The index is stored unchecked; AvailableBuy refuses it if the offer has no such period.
    periodIdx = idx;
    OnClick_Buy();
}

bool Popup_Info::AvailableBuy() const {
    const OfferPeriod* period = offer_.period(periodIdx);
    // The order matters: the period is tested for null before its id and price are read, and the
    // funds are checked only for an offer that can be requested.
    return curInfoType != InfoType::None && period && period->requestId() &&
           Purchase::CheckFunds(offer_.isCash, period->price);
}

void Popup_Info::OnClick_Buy() {
    if (!AvailableBuy())
        return;
    UIManager::OpenWaiting();
    // AvailableBuy has just confirmed that the period exists and its id is a number, so neither is
    // tested again.
    const std::int32_t id = *offer_.periods[periodIdx].requestId();
    // A discounted offer uses one message whatever its type, so this has to come before the
    // switch.
    if (isDiscount) {
        SendToGameServer(QV_PLATFORM_DISCOUNT_ITEM_BUY_REQ, id);
        return;
    }
    switch (curInfoType) {
    case InfoType::Character: SendToGameServer(QV_BUYCHARACTER_REQ, id); break;
    case InfoType::Item: SendToGameServer(offer_.isCash ? QV_BUYDIRECTUSECASHITEM_REQ : QV_BUYSPITEM_REQ, id); break;
    case InfoType::Package: SendToGameServer(QV_BUYDIRECTUSECASHITEM_REQ, id); break;
    case InfoType::Coin: SendToGameServer(QV_BUY_COIN_REQ, I32(cashKind_), id); break;
    case InfoType::SP: SendToGameServer(QV_PLATFORM_BUYDIRECTMONEY_REQ, kMoneyKindSp, id); break;
    // Weapons and costumes end up here. They pass the whole offer and the index instead of the
    // bare id.
    default: Purchase::RequestGear(offer_, periodIdx); break;
    }
}

} // namespace corvane
