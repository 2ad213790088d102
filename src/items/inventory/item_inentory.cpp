#include "items/inventory/item_inentory.h"

#include "battle/costume/equip_manager.h"
#include "engine/core/strings.h"
#include "engine/ui/widgets.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/tables/csv_manager.h"
#include "foundation/texts/ui_util.h"
#include "items/inventory/inventory_rules.h"
#include "items/inventory/inventory_ui.h"
#include "items/inventory/item_requests.h"
#include "items/inventory/web_item_popups.h"
#include "lobby/equipment_repair.h"
#include "lobby/main_page/lobby_main_ui.h"
#include "network/login/popup_create_nickname.h"

#include <algorithm>

namespace corvane {

using namespace InventoryRules;

namespace {

// Filled in with the number of days.
constexpr TextId kDaysLeft{1425};
// Filled in with the letter of the loadout that holds the weapon.
constexpr TextId kHeldByLoadout{1430};
constexpr TextId kCannotBeUsed{1435};
constexpr TextId kBrokenTitle{1436};
constexpr TextId kBroken{1437};
constexpr TextId kExpiresToday{1449};
constexpr TextId kSnipersOnly{3323};

constexpr Color kLastDayColor{1, 0, 0, 1};
constexpr Color kDaysLeftColor{0.69f, 1, 0.33f, 1};

// The last resort of ShowWeapon. The default case covers the three main weapon classes; a code
// without a class gets no picture.
SpritePtr DefaultPicture(weaponType type) {
    switch (type) {
    case weaponType::None: return nullptr;
    case weaponType::SecondaryWeapon: return Sprite::Load("Icons/pistol");
    case weaponType::MeleeWeapon: return Sprite::Load("Icons/knife");
    case weaponType::ThrowingWeapon: return Sprite::Load("Icons/grenade");
    default: return Sprite::Load("Icons/rifle");
    }
}

// The lobby page may not exist, in which case there is no character to place.
void PlaceLobbyCharacter() {
    if (Lobby_MainUI::Instance)
        Lobby_MainUI::Instance->CharacterObjSetting(PageState::Inventory);
}

} // namespace

REGISTER_COMPONENT(Item_Inentory);
REGISTER_COMPONENT(Item_Ieven_Force);

// Name and picture fall back separately: first the shop's entry, then the web item table. The shop
// picture is looked up before the name is replaced, so the table's picture goes by its FILENAME
// and not by the replacement name.
std::pair<std::string, SpritePtr> DescribeWebItem(int code) {
    std::string name = CSVManager::GetStringItem(CSVList::ItemShopList, "CID", code, "NAME");
    SpritePtr picture = UIBase::GetShopImage("Item", name, true);
    if (name.empty())
        name = CSVManager::GetStringItem(CSVList::Webitems, "CID", code, "NAME");
    if (!picture)
        picture =
            UIBase::GetShopImage("Item", CSVManager::GetStringItem(CSVList::Webitems, "CID", code, "FILENAME"), true);
    return {name, picture};
}

void Item_Inentory::Created() {
    Bind(ItemName, "ItemName");
    Bind(ItemImage, "ItemImage");
    Bind(UseButton, "UseButton");
    Bind(weaponButtons_, "weaponButtons");
    Bind(EquitShow, "EquitShow");
    Bind(TypeText, "TypeText");
    Bind(TimeTextBack, "TimeTextBack");
    Bind(TimeLeft, "TimeLeft");
    Bind(ItemCount, "ItemCount");
    Bind(RepairImage, "RepairImage");
    // The cell as a whole is a button too, beside the smaller ones on it.
    GetComponent<Button>()->clicked.Add(this, &Item_Inentory::TouchItem);
    BindClick("ViewButton", &Item_Inentory::TouchView);
    BindClick("UseButton", &Item_Inentory::TouchUes);
    BindClick("repairButton", &Item_Inentory::TouchRepair);
    BindClick("sellButton", &Item_Inentory::TouchSell);
    BindClick("recycleButton", &Item_Inentory::TouchDestory);
}

// The arguments must hold an Args, as they are dereferenced unchecked. Cells are reused, so each
// part that only some kinds show is switched on or off here. The fields come first, because
// isUsable, CheckEquit and the Show methods read them.
void Item_Inentory::GetmyInfo(const UIArgs& args) {
    const Args& entry = *args.As<Args>();
    T = entry.type;
    iasn = entry.serial;
    itemCode = entry.code;
    I = entry.screen;
    weaponButtons_->SetActive(T == ItemType::Weapon);
    UseButton->SetActive(T == ItemType::WebItem && isUsable());
    ItemCount->object().SetActive(T == ItemType::WebItem);
    CheckEquit();

    if (T == ItemType::WebItem) {
        ShowWebItem();
    } else if (T == ItemType::Chatacter) {
        ShowCharacter();
    } else {
        if (T == ItemType::Weapon)
            ShowWeapon();
        else
            ShowCostume();
        const QV_ITEM* item = MyAccount().qv_item.Find(iasn);
        // An item that is no longer in the account counts as permanent, which hides the days.
        SetTimeText(item ? item->timeleft : kPermanentDays);
    }
}

void Item_Inentory::ShowThing(std::string_view name, SpritePtr picture) {
    ItemName->SetText(name);
    ItemImage->SetSprite(std::move(picture));
}

// Tries the picture under the displayed name, then under the name in the weapon table, which may
// differ from the shop's, and last an icon for the class.
void Item_Inentory::ShowWeapon() {
    const std::string name = WeaponName(itemCode);
    SpritePtr picture = UIBase::GetShopImage("Weapon", name, true);
    if (!picture)
        picture = UIBase::GetShopImage("Weapon",
                                       CSVManager::GetStringItem(CSVList::Weapon, "ITEMCODE", itemCode, "NAME"), true);
    ShowThing(name, picture ? picture : DefaultPicture(WeaponClass(itemCode)));
}

void Item_Inentory::ShowCostume() {
    // The picture goes by the name as its table has it; the costume table's names are shown in capitals.
    const std::string name = CostumeName(itemCode);
    // CostumeName does not tell which table its name came from, so the shop's table is asked
    // again.
    const bool isShopName =
        !CSVManager::GetStringItem(CSVList::CharacterShopList, "ITEMCODE", itemCode, "NAME").empty();
    ShowThing(isShopName ? name : ToUpper(name), UIBase::GetShopImage("Equipment", name, true));
}

void Item_Inentory::ShowCharacter() {
    const std::string name = CSVManager::GetStringItem(CSVList::Force, "DEFINEID", itemCode, "FORCENAME");
    const SpritePtr picture = UIBase::GetShopImage("Character", name, false);
    ShowThing(name, picture ? picture : Sprite::Load("Icons/user"));
    SetTimeText(kPermanentDays);
}

void Item_Inentory::ShowWebItem() {
    const auto [name, picture] = DescribeWebItem(webCode());
    ShowThing(name, picture);
    // For a web item iasn carries the days left instead of a serial, in its low 16 bits: 30 shows
    // thirty days, 20000 hides the text.
    SetTimeText(static_cast<std::uint16_t>(iasn));
    ShowCount();
}

// An item that has run out leaves the list and the account. The cell may be gone from the list
// afterwards, so nothing more is done with it here.
void Item_Inentory::ShowCount() {
    if (webCount() < 1)
        I->removeWebItem(*this, webCode());
    else
        ItemCount->SetText("X " + std::to_string(webCount()));
}

// Writes the text again from the days kept by SetTimeText. A cell that was never filled has none
// to write.
void Item_Inentory::LanguageChanged() {
    if (T != ItemType::Non)
        SetTimeText(daysLeft_);
}

void Item_Inentory::SetTimeText(int days) {
    daysLeft_ = days;
    const bool lasts = days >= kPermanentDays;
    TimeTextBack->SetActive(!lasts);
    // Most items last; fitting a count of days that stays hidden would cost the inventory's opening a millisecond or
    // more for each new font size that it tries.
    if (lasts)
        return;
    // Two days or more are green; one day and the last day are red, and 0 has a text of its own.
    TimeLeft->SetColor(days > 1 ? kDaysLeftColor : kLastDayColor);
    TimeLeft->SetText(days == 0 ? UIBase::GetLanguageText(kExpiresToday, Capitals::Yes)
                                : UIUtil::GetLanguageText(kDaysLeft, days));
}

// Works out afresh from the account whether the thing is in use. eqitNum becomes a loadout
// position for a weapon, the wearer's army for a costume, and stays -1 for the rest; a character
// is compared with fg_usn instead.
void Item_Inentory::CheckEquit() {
    LobbyUserData& account = MyAccount();
    const bool isWeapon = T == ItemType::Weapon;
    eqitNum = -1;
    for (int loadout = 0; isWeapon && loadout < std::ssize(account.qv_ware); ++loadout) {
        // There is no early exit, so the highest loadout wins: a grenade held by loadouts 0 to 2
        // gives 2.
        if (std::ranges::count(account.qv_ware[loadout].iware, iasn) > 0)
            eqitNum = loadout;
    }
    const QV_CHARACTER* character = FindMainCharacter(account);
    if (T == ItemType::Equipitems && character && std::ranges::count(character->equip_status, iasn) > 0)
        eqitNum = character->army;
    _isEquip = T == ItemType::Chatacter ? iasn == account.fg_usn : eqitNum >= 0;

    GetComponent<Button>()->SetSelected(_isEquip);
    // Throwing weapons are shared by all loadouts, so a single letter would say nothing about
    // them.
    EquitShow->SetActive(isWeapon && _isEquip && WeaponClass(itemCode) != weaponType::ThrowingWeapon);
    if (EquitShow->active())
        TypeText->SetText(LoadoutLetter(eqitNum));
    const QV_ITEM* item = account.qv_item.Find(iasn);
    // The kind has to be checked as well, since iasn is not an item's serial in every cell.
    RepairImage->SetActive(isWeapon && item && item->duration <= 0);
}

// Other serials are ignored, so the screen can pass one serial to all its costume cells.
void Item_Inentory::nonEquit(int serial) {
    if (serial != iasn)
        return;
    eqitNum = -1;
    _isEquip = false;
    GetComponent<Button>()->SetSelected(false);
}

void Item_Inentory::EquitShowDefault(int owner) {
    eqitNum = owner;
    _isEquip = true;
    GetComponent<Button>()->SetSelected(true);
}

// Reports whether the weapon is fully repaired: at 10000 the mark goes out, at 9999 it is left as
// it is.
bool Item_Inentory::TurnOffRepair() {
    const QV_ITEM* item = MyAccount().qv_item.Find(iasn);
    if (!item || item->duration < kFullDurability)
        return false;
    RepairImage->SetActive(false);
    return true;
}

// Web items do nothing here; they are used through their own button.
void Item_Inentory::TouchItem() {
    if (T == ItemType::Weapon)
        TouchWeapon();
    else if (T == ItemType::Equipitems)
        TouchCostume();
    else if (T == ItemType::Chatacter)
        TouchCharacter();
}

// Puts the weapon into its slot, or takes it out if it is already there. A worn-out weapon is
// refused before either.
void Item_Inentory::TouchWeapon() {
    std::span<QV_WARE> loadouts = MyAccount().qv_ware;
    const QV_ITEM* weapon = MyAccount().qv_item.Find(iasn);
    const auto position = SlotPosition(itemCode);
    // The last test also ensures that there is at least one loadout, which front() below relies
    // on.
    if (!weapon || !position || I->ShowType >= std::ssize(loadouts))
        return;
    if (weapon->duration <= 0) {
        UIManager::OpenTextUI(kBrokenTitle, kBroken);
        return;
    }
    const std::size_t slot = wareType[*position];
    // All loadouts share their throwing weapons.
    if (*position < kFirstThrowingPosition) {
        // Any other weapon may be in one loadout at a time, so one held elsewhere is refused.
        if (CheckWeaponEquitCharacter(slot))
            return;
        loadouts = loadouts.subspan(I->ShowType, 1);
    }
    // The span now starts at the loadout on show, or at loadout 0 for a throwing weapon, which
    // speaks for all of them.
    const bool takesOut = loadouts.front().iware[slot] == iasn;
    // Only putting a rifle in is refused; one that is already in the slot can still be taken out.
    if (!takesOut && InventoryUI::inSniperMode && WeaponClass(itemCode) == weaponType::AssaultRifle) {
        UIManager::OpenTextUI(texts::kNotice, kSnipersOnly);
        return;
    }
    for (QV_WARE& loadout : loadouts)
        loadout.iware[slot] = takesOut ? 0 : iasn;
    if (takesOut)
        EquipManager::SetLobbyWeapon("");
    else
        SetWeaponeItem(slot, itemCode, *position >= kFirstThrowingPosition);
    // Comes last, because SetWeaponeItem may have emptied the slot again.
    I->CheckAllWeapone();
}

// Shows the weapon on the lobby character. If that fails, the serial TouchWeapon has just written
// is cleared from the same loadouts: all for a throwing weapon, else the one on show. The slot
// ends up empty, without the weapon it held before.
void Item_Inentory::SetWeaponeItem(std::size_t slot, const std::string& code, bool isThrow) {
    if (EquipManager::SetLobbyWeapon(code))
        return;
    EquipManager::SetLobbyWeapon("");
    std::span<QV_WARE> loadouts = MyAccount().qv_ware;
    if (!isThrow)
        loadouts = loadouts.subspan(I->ShowType, 1);
    for (QV_WARE& loadout : loadouts)
        loadout.iware[slot] = 0;
}

// The loadout on show is skipped, so that a tap can still take the weapon out of it. The search
// runs downwards: if loadouts 1 and 2 both held it, the message would name 2.
bool Item_Inentory::CheckWeaponEquitCharacter(std::size_t slot) const {
    const std::vector<QV_WARE>& loadouts = MyAccount().qv_ware;
    for (int other = static_cast<int>(loadouts.size()) - 1; other >= 0; --other) {
        if (other != I->ShowType && loadouts[other].iware[slot] == iasn) {
            UIManager::OpenTextUI(UIBase::GetLanguageText(texts::kNotice),
                                  UIUtil::GetLanguageText(kHeldByLoadout, LoadoutLetter(other)));
            return true;
        }
    }
    return false;
}

void Item_Inentory::TouchCostume() {
    LobbyUserData& account = MyAccount();
    QV_CHARACTER* character = FindMainCharacter(account);
    const QV_ITEM* costume = account.qv_item.Find(iasn);
    if (!character || !costume)
        return;
    // A copy, so that it still holds the old costumes after the toggle, which can take off more
    // than one. Each serial that has disappeared has its cell unmarked; 0 is an empty place.
    const auto worn = character->equip_status;
    ToggleCostume(account, *character, *costume);
    for (const auto serial : worn) {
        if (serial != 0 && std::ranges::count(character->equip_status, serial) == 0)
            I->CheckAllCustom(static_cast<int>(serial));
    }
    // Looks at the outcome, since the toggle may have put the costume on or taken it off.
    if (std::ranges::count(character->equip_status, iasn) > 0)
        EquitShowDefault(character->army);
    else
        nonEquit(iasn);
    EquipManager::SetLobbyOrigin(false);
    PlaceLobbyCharacter();
    I->SetEquitInfo();
}

void Item_Inentory::TouchCharacter() {
    // Has to come first: the bonuses below are read from the main character that it sets.
    I->ShowCharecter(iasn);
    if (Lobby_MainUI::Instance)
        Lobby_MainUI::Instance->ViewCharacter(true);
    PlaceLobbyCharacter();
    I->SetEquitInfo();
}

void Item_Inentory::TouchView() {
    // A web item is known by its code, as its iasn holds days.
    I->OpenView(T == ItemType::WebItem ? webCode() : iasn, &object(), eqitNum, T);
}

void Item_Inentory::TouchRepair() {
    I->OpenReapir(iasn, &object());
}

void Item_Inentory::TouchSell() {
    I->OpenSell(iasn, &object());
}

void Item_Inentory::TouchDestory() {
    I->OpenDestory(iasn, &object());
}

// The two nickname items open their own windows whatever their count. For others, several pieces
// lead to a popup that is given the count, a single one is used at once, and with none left
// nothing happens.
void Item_Inentory::TouchUes() {
    if (!isUsable())
        UIManager::OpenTextUI(texts::kItemUseTitle, kCannotBeUsed);
    else if (webCode() == kNicknameItem)
        UIManager::OpenUI<Popup_Create_Nickname>({true, this});
    else if (webCode() == kNicknameColorItem)
        UIManager::OpenUI<Popup_ColorCodeName>();
    else if (webCount() > 1)
        UIManager::EnsureOpen<Popup_ItemUse>()->GetInfo(webCode(), object(), webCount());
    else if (webCount() == 1)
        ItemRequests::Use(static_cast<std::uint16_t>(webCode()), &object());
}

// Takes one piece off after a successful use. The cell may show something else by then, so its
// kind is checked. Items with fewer than 15000 days left keep their count. The last piece goes
// from 1 to 0, and ShowCount then removes the item.
void Item_Inentory::webItemUseSuccess() {
    QV_WEBITEM_DATA* item = T == ItemType::WebItem ? MyAccount().qv_webitem.Find(webCode()) : nullptr;
    if (!item || item->item_timeleft < kPermanentDays)
        return;
    if (item->item_count > 0)
        --item->item_count;
    ShowCount();
}

// A code that is not a number gives 0.
int Item_Inentory::webCode() const {
    return ParseInt(itemCode).value_or(0);
}

// An item missing from the account counts as 0, which ShowCount treats as used up.
int Item_Inentory::webCount() const {
    const QV_WEBITEM_DATA* item = MyAccount().qv_webitem.Find(webCode());
    return item ? item->item_count : 0;
}

bool Item_Inentory::isUsable() const {
    return CSVManager::GetStringItem(CSVList::Webitems, "CID", itemCode, "USEABLE") == "1";
}

void Item_Ieven_Force::Created() {
    Bind(Name, "Name");
}

// Expects this cell's own Args, dereferenced unchecked.
void Item_Ieven_Force::GetmyInfo(const UIArgs& args) {
    Name->SetText(CSVManager::GetStringItem(CSVList::Force, "DEFINEID", args.As<Args>()->forceNum, "FORCENAME"));
}

} // namespace corvane
