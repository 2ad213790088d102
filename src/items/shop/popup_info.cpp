// The item popup's frame, and its layouts for what the player owns.

#include "items/shop/popup_info.h"

#include "engine/core/strings.h"
#include "engine/ui/widgets.h"
#include "foundation/popups/popup_loading_ui.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/tables/csv_manager.h"
#include "items/inventory/inventory_ui.h"
#include "items/shop/item_facts.h"
#include "items/shop/popup_info_texts.h"
#include "items/shop/purchase.h"
#include "items/shop/shop_tab.h"

#include <algorithm>
#include <cmath>

namespace corvane {

using namespace texts::item;

namespace {

constexpr TextId kSecondPrice{1123};
constexpr float kFullStat = 100;
constexpr float kPercent = 100;

std::string TimeLeftText(std::uint32_t days) {
    // Any count from kForGood upwards stands for permanent ownership and is shown as a word, not
    // as a number of days.
    return days >= Purchase::kForGood ? UIBase::GetLanguageText(Purchase::kPermanent)
                                      : std::to_string(days) + UIBase::GetLanguageText(Purchase::kDays);
}

std::string UseText(bool isInUse) {
    return UIBase::GetLanguageText(isInUse ? kInUse : kNotInUse);
}

/// The shop's name for an item, or else that of the item's own table.
std::string NameOf(std::string_view code, CSVList shopTable, CSVList itemTable) {
    const std::string name = CSVManager::GetStringItem(shopTable, "ITEMCODE", code, "NAME");
    return name.empty() ? CSVManager::GetStringItem(itemTable, "ITEMCODE", code, "NAME") : name;
}

bool IsWorn(int serial) {
    const LobbyUserData& account = MyAccount();
    // Only the character now in use is searched, so an item worn by another character of the
    // account counts as not in use. The slots are wider than a serial, hence the narrowing before
    // they are compared.
    const auto character = std::ranges::find(account.qv_character, account.fg_usn, &QV_CHARACTER::ig_usn);
    return character != account.qv_character.end() &&
           std::ranges::any_of(character->equip_status,
                               [serial](std::int64_t slot) { return static_cast<std::int32_t>(slot) == serial; });
}

/// A row and a bar have their label as their first child.
void SetLabel(Object& row, std::string_view label) {
    row.child(0)->GetComponent<Text>()->SetText(label);
}

} // namespace

REGISTER_COMPONENT(Popup_Info);

void Popup_Info::OnCreate() {
    UIBase::OnCreate();
    Bind(oneBtn, "oneBtn");
    Bind(twoBtn, "twoBtn");
    Bind(threeBtn, "threeBtn");
    Bind(buttons, "buttons");
    Bind(withdrawButton_, "withdrawButton");
    Bind(ButtonRepair, "ButtonRepair");
    Bind(ButtonSell, "ButtonSell");
    // The same name is bound twice: once as the block that is shown or hidden as a whole, and once
    // as the array of bars inside it.
    Bind(statBlock_, "weaponStats");
    Bind(weaponStats, "weaponStats");
    Bind(durabilitySet, "durabilitySet");
    Bind(durabilityGauge, "durabilityGauge");
    Bind(durabilityText, "durabilityText");
    Bind(uiSetPeriod, "uiSetPeriod");
    Bind(uiTitle, "uiTitle");
    Bind(uiName, "uiName");
    Bind(uiClass, "uiClass");
    Bind(uiPrice, "uiPrice");
    Bind(uiDesc, "uiDesc");
    Bind(uiImage, "uiImage");
    Bind(uiBullet, "uiBullet");
    Bind(uiType, "uiType");
    Bind(uiPeriod, "uiPeriod");
    Bind(uiSpeed, "uiSpeed");
    Bind(uiPoint, "uiPoint");
    Bind(uiDefense, "uiDefense");
    Bind(ui7dBtn, "ui7dBtn");
    Bind(ui30dBtn, "ui30dBtn");
    // The order matters: OnOpen relabels the first four entries by index, and its kFirstLabels
    // must line up with class, price, type and bullet. Each label is found as the first child of
    // the row that holds the value.
    for (const Text* value : {uiClass.get(), uiPrice.get(), uiType.get(), uiBullet.get(), uiPeriod.get(), uiSpeed.get(),
                              uiPoint.get(), uiDefense.get()})
        Types.emplace_back(value->object().parent()->child(0)->GetComponent<Text>());

    for (const char* name : {"closeButton", "okButton", "twoBtn/cancelButton", "threeBtn/cancelButton"})
        BindClick(name, &Popup_Info::OnClick_Confirm);
    BindClick("buyButton", &Popup_Info::OnClick_Buy);
    // The argument of these two is an index into the offer's periods, whereas the shorter and
    // longer buttons below pass a step relative to the current period.
    BindClick("buy7Button", &Popup_Info::OnClick_PeriodBuy, 0);
    BindClick("buy30Button", &Popup_Info::OnClick_PeriodBuy, 1);
    BindClick("shorterButton", &Popup_Info::OnClick_Period, -1);
    BindClick("longerButton", &Popup_Info::OnClick_Period, 1);
    BindClick("withdrawButton", &Popup_Info::OnClick_Withdrawl);
    BindClick("ButtonRepair", &Popup_Info::TouchRepair);
    BindClick("ButtonSell", &Popup_Info::TouchSell);
    BindClick("ButtonDes", &Popup_Info::TouchDecomposition);
}

void Popup_Info::OnOpen(const UIArgs& args) {
    UIBase::OnOpen(args);
    // Opening leaves an empty popup; one of the SetData overloads has to follow to give it
    // content.
    ClearLayout();
    for (std::size_t i = 0; i < weaponStats.size(); ++i)
        WaeponStaePosition[i] = weaponStats[i]->object().localPosition().y;
    // These are only starting texts. ShowRow writes the label again whenever a row is put to use,
    // so the type row reads as a status once an owned item is shown.
    constexpr std::array kFirstLabels{kRank, kPrice, kSecondPrice, kAmmunition};
    for (std::size_t i = 0; i < TypesText.size(); ++i) {
        TypesText[i] = GetLanguageText(kFirstLabels[i], Capitals::Yes);
        Types[i]->SetText(TypesText[i]);
    }
}

void Popup_Info::OnClose() {
    UIBase::OnClose();
    auto* waiting = UIManager::IfOpen<Popup_LoadingUI>();
    // A package leaves the waiting screen up with a delivery text after the popup is gone. For
    // every other kind the waiting screen that OnClick_Buy opened is closed together with the
    // popup.
    if (waiting && curInfoType == InfoType::Package)
        waiting->SetText(kDelivering);
    else
        UIManager::CloseWaiting();
}

void Popup_Info::ClearLayout() {
    // Resets the offer state along with the widgets, so callers must run this before they store a
    // new type, offer or discount flag. curInfoID, MyNum, CallItem, Inven and equit are left as
    // they were.
    curInfoType = InfoType::None;
    offer_ = {};
    cashKind_ = eCashItemType::None;
    isPackage_ = isDiscount = false;
    periodIdx = 0;

    // The parent is switched off, not the value itself, so that the label disappears with it.
    for (Text* value : {uiClass.get(), uiPrice.get(), uiBullet.get(), uiType.get(), uiPeriod.get(), uiSpeed.get(),
                        uiPoint.get(), uiDefense.get()})
        value->object().parent()->SetActive(false);
    for (Object* block :
         {twoBtn.get(), threeBtn.get(), buttons.get(), withdrawButton_.get(), statBlock_.get(), durabilitySet.get()})
        block->SetActive(false);
    // The single-button block is the default; ShowOfferFooter swaps it for one of the buying
    // blocks when the item can be bought.
    oneBtn->SetActive(true);
    ShowDescription("");
    ShowHead(kItemTitle, "", nullptr);
}

void Popup_Info::ShowHead(TextId title, std::string_view name, SpritePtr picture) {
    uiTitle->SetText(GetLanguageText(title, Capitals::Yes));
    uiName->SetText(name);
    ShowPicture(*uiImage, std::move(picture));
}

void Popup_Info::ShowRow(Text& value, TextId label, std::string_view text) {
    // Rows start hidden after ClearLayout, so calling this is what makes one appear. The value
    // must sit directly under its row, with the label as the row's first child.
    Object& row = *value.object().parent();
    row.SetActive(true);
    SetLabel(row, GetLanguageText(label, Capitals::Yes));
    value.SetText(text);
}

void Popup_Info::ShowDescription(std::string_view text) {
    // An empty text hides the whole description instead of leaving a blank one.
    uiDesc->object().SetActive(!text.empty());
    uiDesc->SetText(text);
}

void Popup_Info::ShowWeaponStats(const CsvRow* weapon, weaponType type) {
    // Without a table row the stat block and the ammunition row both stay hidden.
    if (!weapon)
        return;
    statBlock_->SetActive(true);
    const std::vector<WeaponStat> stats = WeaponStatsOf(*weapon, type);
    // Runs over the bars, not the stats: a weapon with three stats fills three bars and hides the
    // other two.
    for (std::size_t i = 0; i < weaponStats.size(); ++i) {
        weaponStats[i]->object().SetActive(i < stats.size());
        if (i >= stats.size())
            continue;
        SetLabel(weaponStats[i]->object(), GetLanguageText(stats[i].label));
        // A stat of 45 fills 0.45 of the bar, and one of 130 is held at a full bar.
        weaponStats[i]->SetFillAmount(std::clamp(static_cast<float>(stats[i].value) / kFullStat, 0.f, 1.f));
    }
    // Melee weapons get no ammunition row, and throwing weapons show a fixed count instead of
    // reading the table.
    if (type != weaponType::MeleeWeapon)
        ShowRow(*uiBullet, kAmmunition, type == weaponType::ThrowingWeapon ? "2" : AmmunitionText(*weapon));
}

void Popup_Info::ShowCostumeStats(equipType part) {
    CostumeBonus bonus;
    // The bonus is looked up by curInfoID, so the code must be stored before this is called;
    // TakeOffer and SetData both do that.
    bonus.Add(curInfoID);
    ShowRow(*uiSpeed, kMoveSpeed, SpeedText(bonus.speed));
    ShowRow(*uiPoint, kPointBonus, PercentText(bonus.point));

    const auto showDefence = [this](TextId where, float value) {
        ShowRow(*uiDefense, where, PercentText(value));
        // ShowRow can only label the row with a single text, so the label is replaced afterwards
        // by the body part and the word for defence together.
        SetLabel(*uiDefense->object().parent(), ToUpper(GetLanguageText(where) + " " + GetLanguageText(kDefence)));
    };
    switch (part) {
    case equipType::Head: showDefence(kHead, bonus.head); break;
    case equipType::Chest: showDefence(kUpperBody, bonus.upperBody); break;
    // Leg and foot pieces both report the lower body's defence.
    case equipType::Leg:
    case equipType::Foot: showDefence(kLowerBody, bonus.lowerBody); break;
    default: break;
    }
}

void Popup_Info::SetData(std::string_view id, InfoType type, bool isBuy, int iswn, Object* Caller, InventoryUI* U,
                         int equiNum) {
    // Has to come first, because it would otherwise wipe the type stored below.
    ClearLayout();
    curInfoID = id;
    curInfoType = type;
    MyNum = iswn;
    CallItem = Caller;
    Inven = U;
    equit = equiNum;
    // With isBuy set the values are only stored and the popup stays empty.
    if (isBuy)
        return;
    switch (type) {
    case InfoType::DurableWeapon:
    case InfoType::NormalWeapon: SetWeaponSet(); break;
    case InfoType::Character: SetCharacterSet(); break;
    case InfoType::Equipment: SetEquitSet(); break;
    case InfoType::Item: SetItemSet(); break;
    default: break;
    }
}

void Popup_Info::SetWeaponSet() {
    const QV_ITEM* held = MyAccount().qv_item.Find(MyNum);
    const CsvRow* weapon = CSVManager::FindRow(CSVList::Weapon, "ITEMCODE", curInfoID);
    // Both the owned record and the table row are needed; if either is missing, the popup keeps
    // the empty layout.
    if (!held || !weapon)
        return;
    const weaponType type = TypeOfWeapon(*weapon);
    const std::string name = NameOf(curInfoID, CSVList::WeaponShopList, CSVList::Weapon);
    ShowHead(kWeaponTitle, ToUpper(name), GetShopImage("Weapon", name, true));
    ShowWeaponStats(weapon, type);
    ShowRow(*uiPeriod, kPeriod, TimeLeftText(held->timeleft));
    // Loadout 0 reads "Type - A" and loadout 2 reads "Type - C". A throwing weapon only says
    // whether it is in use, as does a weapon in no loadout.
    const bool namesLoadout = equit != kNoLoadout && type != weaponType::ThrowingWeapon;
    ShowRow(*uiType, kStatus,
            namesLoadout ? std::string{"Type - "} + static_cast<char>('A' + equit) : UseText(equit != kNoLoadout));
    // Only this kind shows wear; a NormalWeapon leaves the durability block hidden.
    if (curInfoType == InfoType::DurableWeapon)
        ShowDurability(*held);

    buttons->SetActive(true);
    ButtonRepair->SetInteractable(type != weaponType::MeleeWeapon && type != weaponType::ThrowingWeapon);
    // Selling needs permanent ownership and a resell price above zero in the shop table, so a
    // weapon with days left on it keeps the button disabled.
    ButtonSell->SetInteractable(held->timeleft >= Purchase::kForGood &&
                                CSVManager::GetIntItem(CSVList::WeaponShopList, "ITEMCODE", curInfoID, "RESELL_PRICE") >
                                    0);
}

void Popup_Info::ShowDurability(const QV_ITEM& weapon) {
    // At a quarter of kWholeDurability the share is 0.25, which fills a quarter of the gauge and
    // reads "25%". The clamp applies to the gauge alone.
    const float share = static_cast<float>(weapon.duration) / Purchase::kWholeDurability;
    durabilitySet->SetActive(true);
    durabilityGauge->SetFillAmount(std::clamp(share, 0.f, 1.f));
    durabilityText->SetText(std::to_string(std::lround(share * kPercent)) + "%");
}

void Popup_Info::SetCharacterSet() {
    // The shop's name only finds the picture, while the heading takes the name from the Force
    // table under the same id.
    const std::string model = CSVManager::GetStringItem(CSVList::CharacterShopList, "CID", curInfoID, "NAME");
    ShowHead(kCharacterTitle, CSVManager::GetStringItem(CSVList::Force, "DEFINEID", curInfoID, "FORCENAME"),
             GetShopImage("Shop_Character", model, false));
    // For a character MyNum is compared with the account's current character, not with an item's
    // serial.
    ShowRow(*uiType, kStatus, UseText(MyNum == MyAccount().fg_usn));
    ShowRow(*uiPeriod, kPeriod, GetLanguageText(Purchase::kPermanent));
    ShowDescription(Description(CSVManager::GetIntItem(CSVList::CharacterShopList, "CID", curInfoID, "INFO")));
}

void Popup_Info::SetEquitSet() {
    const std::string name = NameOf(curInfoID, CSVList::CharacterShopList, CSVList::Equipitems);
    ShowHead(kCostumeTitle, name, GetShopImage("Equipment", name, true));
    ShowRow(*uiType, kStatus, UseText(IsWorn(MyNum)));
    const QV_ITEM* held = MyAccount().qv_item.Find(MyNum);
    // Title and status are already shown by now; only the period and the bonuses depend on the
    // owned record.
    if (!held)
        return;
    ShowRow(*uiPeriod, kPeriod, TimeLeftText(held->timeleft));
    ShowCostumeStats(GetEquipType(curInfoID));
}

void Popup_Info::SetItemSet() {
    const auto ofItem = [this](std::string_view column) {
        return CSVManager::GetStringItem(CSVList::Webitems, "CID", curInfoID, column);
    };
    // An item that the shop does not list takes its name from Webitems, and its picture from
    // FILENAME there.
    const std::string shopName = CSVManager::GetStringItem(CSVList::ItemShopList, "CID", curInfoID, "NAME");
    ShowHead(kItemTitle, shopName.empty() ? ofItem("NAME") : shopName,
             GetShopImage("Item", shopName.empty() ? ofItem("FILENAME") : shopName, true));

    // Owned web items are found by their numeric code, not by MyNum. An id that is no number is
    // looked up as 0.
    const auto code = static_cast<std::uint32_t>(ParseLong(curInfoID).value_or(0));
    const QV_WEBITEM_DATA* held = MyAccount().qv_webitem.Find(code);
    if (!held)
        return;
    ShowRow(*uiPeriod, kPeriod, TimeLeftText(held->item_timeleft));
    ShowRow(*uiBullet, kQuantity, std::to_string(held->item_count) + GetLanguageText(kPieces, Capitals::Yes));
    // The description is tried in three steps: the text id in the shop's INFO, then INFORMATION
    // read as a text id, and last INFORMATION itself as plain text.
    std::string description = Description(CSVManager::GetIntItem(CSVList::ItemShopList, "CID", curInfoID, "INFO"));
    if (description.empty())
        description = Description(ParseInt(ofItem("INFORMATION")).value_or(0));
    ShowDescription(description.empty() ? ofItem("INFORMATION") : description);
}

void Popup_Info::OnClick_Withdrawl() {
    UIManager::OpenUI(eUItype::Popup_Withdrawal);
}

void Popup_Info::TouchRepair() {
    // Inven is null when SetData was given no inventory; then the button just closes the popup.
    // The same holds for selling and dismantling below.
    if (Inven)
        Inven->OpenReapir(MyNum, CallItem);
    OnClose();
}

void Popup_Info::TouchSell() {
    if (Inven)
        Inven->OpenSell(MyNum, CallItem);
    OnClose();
}

void Popup_Info::TouchDecomposition() {
    if (Inven)
        Inven->OpenDestory(MyNum, CallItem);
    OnClose();
}

} // namespace corvane
