/*
 * Runs the inventory screen: it sorts the account's weapons and costumes into lists, shows one
 * list beside the loadout slots or the character menus, and follows the player's taps. Opening
 * takes stock first and then touches the loadout side, whose tab handlers draw the rest. ShowType
 * picks the loadout that the slots, the lobby character's weapon and the cells' own edits refer
 * to. Cells write to the account themselves and then call back here to have marks, slots and
 * bonuses redrawn. Closing sends the result and keeps the loadout on show for the next opening.
 */
#include "items/inventory/inventory_ui.h"

#include "battle/costume/equip_manager.h"
#include "engine/core/strings.h"
#include "engine/ui/widgets.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/windows/option_buttons.h"
#include "items/inventory/inventory_rules.h"
#include "items/inventory/loadout_slot_button.h"
#include "lobby/equipment_repair.h"
#include "lobby/top_bar/lobby_top_ui.h"
#include "network/send.h"

#include <fmt/format.h>

namespace corvane {

using namespace InventoryRules;

namespace {

using List = InventoryUI::List;

enum Side { kLoadoutSide, kCharacterSide };
// The values are positions in rightButtons_, so their order has to follow that of the buttons.
enum RightButton { kCharacterButton, kCostumeButton, kItemButton };
// Matches no position, so SelectSlot(kNoSlot) deselects every slot.
constexpr int kNoSlot = -1;
constexpr int kNoWeapon = -1;

// Indexed by the number a tab hands to its handler, so the order must follow the tabs. kSlotTabs
// counts in it too: slot 1 asks for tab 4, the secondaries.
constexpr std::array kWeaponTabs{List::Weapons,     List::AssaultRifles, List::SniperRifles, List::MachineGuns,
                                 List::Secondaries, List::Melee,         List::Throwing};
constexpr std::array kCostumeTabs{List::Costumes, List::Head, List::Face,      List::Chest, List::Arm,
                                  List::Leg,      List::Foot, List::Accessory, List::Suit,  List::Mask};
constexpr std::array kGenderTabs{List::Characters, List::Men, List::Women};
/// The weapon tab of each slot button.
constexpr std::array kSlotTabs{0, 4, 5, 6, 6, 6};

// std::ssize is signed, so a negative index is compared as it is and fails, and an empty list has
// no valid index.
bool IsIndexOf(const auto& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

// The sign is printed apart from the number, so a negative value has to come in as its absolute
// value with '-': 3.5 and '-' give "- 3.50 %".
std::string Percent(float value, char sign = '+') {
    return fmt::format("{} {:.2f} %", sign, value);
}

} // namespace

REGISTER_COMPONENT(InventoryUI);

void InventoryUI::OnCreate() {
    UIBase::OnCreate();
    Bind(body_, "body");
    Bind(ScrollRect, "ScrollRect");
    Bind(ScrollItem, "Item_Inentory");
    Bind(OpenShopItem, "OpenShopItem");
    Bind(LeftBox, "LeftBox");
    Bind(RightBox, "RightBox");
    Bind(TypeBox, "TypeBox");
    Bind(slots_, "slotList");
    Bind(rightButtons_, "rightButtons");
    Bind(RepairButton, "RepairButton");
    Bind(EquitStatusButton, "EquitStatusButton");
    Bind(EquipInfo, "EquipInfo");
    Bind(Speed, "Speed");
    Bind(Point, "Point");
    Bind(Head, "Head");
    Bind(Upper, "Upper");
    Bind(Lower, "Lower");
    BindButtons();
}

void InventoryUI::BindButtons() {
    const auto bindTabs = [this](Ref<OptionButtons>& tabs, std::string_view name, void (InventoryUI::*method)(int)) {
        Bind(tabs, name);
        tabs->EnableTodo = false;
        tabs->GetValueTodo = std::bind_front(method, this);
    };
    bindTabs(changeWeaponOrCharacter, "changeWeaponOrCharacter", &InventoryUI::TouchChangeWeaponCharacterButton);
    bindTabs(WeaponTab, "WeaponTab", &InventoryUI::TouchWeaponeTab);
    bindTabs(CostumeSubTab, "CostumeSubTab", &InventoryUI::TouchCustumeTab);
    bindTabs(CharaxterSubTab, "CharaxterSubTab", &InventoryUI::TouchGenderTab);
    // Dereferences the three tabs, so it has to come after they are bound.
    SubTabMenu = {&WeaponTab->object(), &CostumeSubTab->object(), &CharaxterSubTab->object()};
    BindClicks("slotList", &InventoryUI::TouchLeftWeaponeButton);
    BindClick("previousType", &InventoryUI::ChangeType, false);
    BindClick("nextType", &InventoryUI::ChangeType, true);
    BindClick("characterButton", &InventoryUI::TouchCharacter);
    BindClick("costumeButton", &InventoryUI::TouchCostume);
    BindClick("itemButton", &InventoryUI::TouchItem);
    BindClick("RepairButton", &InventoryUI::RepairAllWeapone);
    BindClick("EquitStatusButton", &InventoryUI::OpenEquitInfo);
    BindClick("repurchaseButton", &InventoryUI::TouchRepurchase);
    BindClick("goToShopButton", &InventoryUI::OpenShop);
}

// The saved loadout is read before TakeStock, which resets it if that loadout no longer exists.
// Slots are cleared before the first draw, so a weapon that is gone is never drawn in one.
void InventoryUI::OnOpen(const UIArgs& args) {
    UIBase::OnOpen(args);
    CheckBalance();
    ShowType = MyAccount().weaponType;
    TakeStock();
    ClearUnusableSlots(MyAccount());
    EquipInfo->SetActive(false);
    OnOff_RepairStateButton(true);
    changeWeaponOrCharacter->TouchButton(kLoadoutSide);
    // A cell's view button opens the first, the repurchase button the second; made while the cells are looked at,
    // they open without a hitch.
    UIManager::PrepareUI(eUItype::Popup_Info);
    UIManager::PrepareUI(eUItype::Popup_RepurchaseButton);
}

void InventoryUI::OnClose() {
    // A second close would otherwise send the equipment again.
    if (!isOpen())
        return;
    if (PlayCoroutine)
        UIManager::CloseWaiting();
    UIBase::OnClose();
    SendEquipment();
    DestroyCells();
    // OnOpen reads weaponType back, so the screen opens again on the same loadout.
    MyAccount().weaponType = MyAccount().nowViewWeaponType = ShowType;
    SendToGameServer(QV_CHANGEWARETYPE_REQ, U8(ShowType));
    // A touched slot may have put another weapon on the lobby character; this brings back the main
    // weapon of the loadout on show.
    SetWeapon();
    WeaponList.clear();
    EquitList.clear();
    // The flag is static and outlives this visit; left set, it would also restrict the next one.
    inSniperMode = false;
}

void InventoryUI::LateUpdate() {
    // The shop opens over this screen and lets the hangar show through. Cells can only be made while they are shown.
    body_->SetActive(PlayCoroutine || !UIManager::IsOpen(eUItype::LobbyShopUI));
}

// Redraws the slots without changing the lobby character's weapon, then starts the list named by
// ViewScrollerNum again, so the player stays on the same list.
void InventoryUI::InventoryRenew() {
    TakeStock();
    ChoseType(false);
    StartScrollerBarSet(ViewScrollerNum);
}

// Brings the sorted lists and the loadout range in line with the account. The body is switched on
// first because LateUpdate may have hidden it, and cells need it shown.
void InventoryUI::TakeStock() {
    LobbyUserData& account = MyAccount();
    body_->SetActive(true);
    WeaponList = SortedWeapons(account);
    EquitList = SortedCostumes(account);
    FitLoadoutCount(account);
    // Counted after FitLoadoutCount, which may change the number. Three loadouts give 2; none
    // gives 0 rather than -1.
    MaxType = std::max(1, static_cast<int>(account.qv_ware.size())) - 1;
    // With three loadouts, a remembered position 4 falls back to 0. Position 0 is also kept when
    // there are no loadouts, which is why the readers of qv_ware check the index again.
    if (!IsIndexOf(account.qv_ware, ShowType))
        ShowType = 0;
    account.nowViewWeaponType = ShowType;
}

// Sends up to three messages: the costumes of each character after a 32-bit count, the loadouts,
// and the main character. The first is left out without characters and the last when no main
// character is found; the loadouts go out regardless.
void InventoryUI::SendEquipment() const {
    LobbyUserData& account = MyAccount();
    if (!account.qv_character.empty()) {
        PacketWriter costumes;
        for (const QV_CHARACTER& character : account.qv_character)
            costumes.Write(character.ig_usn, character.equip_status);
        SendToGameServer(QV_SAVECHARACTERDATAINDB_REQ, I32(account.qv_character.size()), costumes.bytes());
    }
    SendToGameServer(QV_SAVEWAREDATAINDB_REQ, Counted<std::int32_t>(account.qv_ware));
    if (FindMainCharacter(account))
        SendToGameServer(QV_SAVEBASICCHARACTERINDB_REQ, account.fg_usn);
}

void InventoryUI::TouchChangeWeaponCharacterButton(int isWwapon) {
    if (isWwapon != kLoadoutSide && isWwapon != kCharacterSide)
        return;
    const bool showsLoadout = isWwapon == kLoadoutSide;
    LeftBox->SetActive(showsLoadout);
    RightBox->SetActive(!showsLoadout);
    WeaponTab->object().SetActive(showsLoadout);
    if (showsLoadout) {
        SelectSlot(kNoSlot);
        CostumeSubTab->object().SetActive(false);
        CharaxterSubTab->object().SetActive(false);
        WeaponTab->TouchButton(0);
    } else {
        RepairButton->SetActive(false);
        SelectRightButton(kCharacterButton);
        CharaxterSubTab->TouchButton(0);
    }
}

// At most one of the two sub-tab menus stays visible; the item button leaves both hidden.
void InventoryUI::SelectRightButton(int index) {
    for (int i = 0; i < std::ssize(rightButtons_); ++i)
        rightButtons_[i]->SetSelected(i == index);
    CharaxterSubTab->object().SetActive(index == kCharacterButton);
    CostumeSubTab->object().SetActive(index == kCostumeButton);
}

void InventoryUI::TouchCharacter() {
    TouchChangeWeaponCharacterButton(kCharacterSide);
}

void InventoryUI::TouchCostume() {
    SelectRightButton(kCostumeButton);
    CostumeSubTab->TouchButton(0);
}

// Items have no sub-tabs to touch, so the list is started directly.
void InventoryUI::TouchItem() {
    SelectRightButton(kItemButton);
    StartScrollerBarSet(List::WebItems);
}

void InventoryUI::TouchWeaponeTab(int a) {
    if (IsIndexOf(kWeaponTabs, a))
        StartScrollerBarSet(kWeaponTabs[a]);
    // Redraws the slots and puts the main weapon of the loadout on show back on the lobby
    // character, even for a number without a tab.
    ChoseType(true);
}

void InventoryUI::TouchCustumeTab(int a) {
    if (IsIndexOf(kCostumeTabs, a))
        StartScrollerBarSet(kCostumeTabs[a]);
}

void InventoryUI::TouchGenderTab(int a) {
    if (IsIndexOf(kGenderTabs, a))
        StartScrollerBarSet(kGenderTabs[a]);
}

void InventoryUI::SelectSlot(int position) {
    for (int i = 0; i < std::ssize(slots_); ++i)
        slots_[i]->SetSelected(i == position);
}

// The order matters: the tab's handler ends in ChoseType(true), which puts the main weapon on the
// lobby character, so the touched slot's weapon has to be set last. For slot 3, tab 6 lists the
// throwing weapons and SetWeapon2 gets index 10.
void InventoryUI::TouchLeftWeaponeButton(int a) {
    SelectSlot(a);
    if (!IsIndexOf(kSlotTabs, a))
        return;
    WeaponTab->TouchButton(kSlotTabs[a]);
    // Tab 0 stands for all weapons, so the main slot replaces that list with the narrower one.
    if (a == kMainPosition)
        StartScrollerBarSet(List::MainWeapons);
    SetWeapon2(static_cast<int>(wareType[a]));
}

// Wraps at both ends: with MaxType 2, next goes from 2 to 0 and previous from 0 to 2. With a
// single loadout it stays at 0.
void InventoryUI::ChangeType(bool add) {
    if (add)
        ShowType = ShowType + 1 > MaxType ? 0 : ShowType + 1;
    else
        ShowType = ShowType - 1 < 0 ? MaxType : ShowType - 1;
    MyAccount().nowViewWeaponType = ShowType;
    ChoseType(true);
}

// The position counts buttons and is translated by wareType: position 2 reads iware[13]. It must
// be below 6. The result is null when there is no such loadout or the slot's serial is not among
// the items.
const QV_ITEM* InventoryUI::WeaponInSlot(std::size_t position) const {
    const LobbyUserData& account = MyAccount();
    if (!IsIndexOf(account.qv_ware, ShowType))
        return nullptr;
    return account.qv_item.Find(account.qv_ware[ShowType].iware[wareType[position]]);
}

void InventoryUI::ChoseType(bool change) {
    // Reset first, because only filled slots write their serial below; otherwise an emptied slot
    // would keep the old one.
    MAinWeapone = SubWeapone = MilleWwapone = kNoWeapon;
    TypeBox->SetText("TYPE - " + LoadoutLetter(ShowType));
    for (std::size_t position = 0; position < slots_.size(); ++position) {
        if (const QV_ITEM* weapon = WeaponInSlot(position))
            GetShowEqiteStateItem(weapon->iasn, static_cast<int>(position));
        else
            slots_[position]->DrawButton(nullptr, position < kFirstThrowingPosition ? LoadoutSlotButton::eqit : "",
                                         position < kFirstThrowingPosition);
    }
    // Has to follow the loop, since it reads the main weapon's serial that the loop has just set.
    ShowSniperMarks();
    if (change)
        SetWeapon();
}

void InventoryUI::GetShowEqiteStateItem(int isn, int num) {
    const QV_ITEM* weapon = MyAccount().qv_item.Find(isn);
    if (!weapon || !IsIndexOf(slots_, num))
        return;
    const std::string name = ToUpper(WeaponName(weapon->itemcode));
    const auto position = static_cast<std::size_t>(num);
    // Throwing weapons use the inventory picture and leave no serial behind; only the first three
    // slots have a field for it.
    if (position >= kFirstThrowingPosition) {
        slots_[position]->DrawButton(GetInvenImage("Weapon", name), name, false);
        return;
    }
    slots_[position]->DrawButton(GetShopImage("Weapon", name, true), name, true);
    if (position == kMainPosition)
        MAinWeapone = isn;
    else if (position == kSecondaryPosition)
        SubWeapone = isn;
    else if (position == kMeleePosition)
        MilleWwapone = isn;
}

// In sniper mode the first mark goes to the secondary and throwing slots, the second to the main
// slot if it holds an assault rifle. The melee slot gets neither, and outside that mode both are
// off everywhere.
void InventoryUI::ShowSniperMarks() {
    const QV_ITEM* main = MyAccount().qv_item.Find(MAinWeapone);
    const bool holdsRifle = main && WeaponClass(main->itemcode) == weaponType::AssaultRifle;
    for (std::size_t position = 0; position < slots_.size(); ++position) {
        const bool isMain = position == kMainPosition;
        slots_[position]->ShowMarks(inSniperMode && !isMain && position != kMeleePosition,
                                    inSniperMode && isMain && holdsRifle);
    }
}

void InventoryUI::SetWeapon() {
    const QV_ITEM* weapon = WeaponInSlot(kMainPosition);
    EquipManager::SetLobbyWeapon(weapon ? weapon->itemcode : "");
}

// Here num is an index into iware, not a button position as in WeaponInSlot.
void InventoryUI::SetWeapon2(int num) {
    const LobbyUserData& account = MyAccount();
    if (!IsIndexOf(account.qv_ware, ShowType) || !IsIndexOf(account.qv_ware[ShowType].iware, num))
        return;
    if (const QV_ITEM* weapon = account.qv_item.Find(account.qv_ware[ShowType].iware[num]))
        EquipManager::SetLobbyWeapon(weapon->itemcode);
}

int InventoryUI::WeaponMenu(weaponType T) {
    switch (T) {
    case weaponType::AssaultRifle:
    case weaponType::SniperRifle:
    case weaponType::MachineGun: return 1;
    case weaponType::SecondaryWeapon: return 2;
    case weaponType::MeleeWeapon: return 3;
    case weaponType::ThrowingWeapon: return 4;
    case weaponType::None: break;
    }
    return 0;
}

// An unknown character is ignored, so fg_usn is only set to one the account has. It is set before
// the cells are checked because CheckEquit compares with it; the costume cells follow because the
// new character wears other things.
void InventoryUI::ShowCharecter(int isn) {
    if (std::ranges::count(MyAccount().qv_character, isn, &QV_CHARACTER::ig_usn) == 0)
        return;
    MyAccount().fg_usn = isn;
    for (Item_Inentory* cell : shownCells()) {
        if (cell->T == Item_Inentory::ItemType::Chatacter)
            cell->CheckEquit();
    }
    CheckAllCustom();
}

void InventoryUI::CheckAllWeapone() {
    for (Item_Inentory* cell : shownCells()) {
        if (cell->T == Item_Inentory::ItemType::Weapon)
            cell->CheckEquit();
    }
    // The lobby weapon is left alone because the cell that calls this has already set it.
    ChoseType(false);
}

void InventoryUI::CheckAllCustom(int serial) {
    for (Item_Inentory* cell : shownCells()) {
        if (cell->T == Item_Inentory::ItemType::Equipitems)
            cell->nonEquit(serial);
    }
}

void InventoryUI::CheckAllCustom() {
    for (Item_Inentory* cell : shownCells()) {
        if (cell->T == Item_Inentory::ItemType::Equipitems)
            cell->nonEquit();
    }
}

// Fills in the texts on every toggle, so the panel has current figures when it appears.
void InventoryUI::OpenEquitInfo() {
    EquipInfo->SetActive(!EquipInfo->active());
    SetEquitInfo();
}

void InventoryUI::SetEquitInfo() {
    const QV_CHARACTER* character = FindMainCharacter(MyAccount());
    if (!character)
        return;
    const CostumeBonus bonus = SumBonuses(*character);
    // Speed can be negative, so its sign is chosen here: -5 becomes "- 5.00 %".
    Speed->SetText(Percent(std::abs(bonus.speed), bonus.speed < 0 ? '-' : '+'));
    Point->SetText(Percent(bonus.point));
    Head->SetText(Percent(bonus.head));
    Upper->SetText(Percent(bonus.upper));
    Lower->SetText(Percent(bonus.lower));
}

void InventoryUI::OnOff_RepairStateButton(bool OnOff) {
    RepairButton->SetActive(OnOff);
    EquitStatusButton->SetActive(OnOff);
}

void InventoryUI::OpenRepair(int i) {
    RepairButton->SetActive(i != 1);
}

// Numbers outside 0 to 2 and menus that are not there are passed over.
void InventoryUI::CloseScroller(int a) {
    if (a >= 0 && a < static_cast<int>(SubTabMenu.size()))
        if (Object* menu = SubTabMenu[a])
            menu->SetActive(false);
}

void InventoryUI::OpenShop() {
    if (auto* topBar = UIManager::FindUI<LobbyTopUI>()) {
        // Both fields are set before OnClick_Shop runs, so they are in place when it does. Without
        // a top bar nothing happens.
        topBar->gotoInvenShop = true;
        topBar->curInvenType = openShopType;
        topBar->OnClick_Shop();
    }
}

} // namespace corvane
