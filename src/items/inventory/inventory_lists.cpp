// The inventory's lists: what each holds, and how its cells are built over several frames.

#include "engine/ui/widgets.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/tables/csv_manager.h"
#include "items/inventory/inventory_rules.h"
#include "items/inventory/inventory_ui.h"

#include <algorithm>

namespace corvane {

using namespace InventoryRules;

namespace {

using List = InventoryUI::List;
using ItemType = Item_Inentory::ItemType;

constexpr int kCellsPerFrame = 10;

/// What a list takes; a filter that is not set takes everything.
struct ListRule {
    List list;
    ItemType kind;
    /// The shop's tab and filter for more of the same.
    int shop;
    // The filters are given by position in the rules below, so one that is skipped before another
    // needs an empty {} in its place, as in {}, {}, 1 for women.
    std::optional<weaponType> weaponClass{};
    std::optional<equipType> part{};
    std::optional<int> girl{};
};

// MainWeapons has no filter here and would read like Weapons; Takes decides it by slot.
constexpr ListRule kRules[] = {
    {List::Weapons, ItemType::Weapon, 1},
    {List::MainWeapons, ItemType::Weapon, 1},
    {List::AssaultRifles, ItemType::Weapon, 1, weaponType::AssaultRifle},
    {List::SniperRifles, ItemType::Weapon, 2, weaponType::SniperRifle},
    {List::MachineGuns, ItemType::Weapon, 1, weaponType::MachineGun},
    {List::Secondaries, ItemType::Weapon, 3, weaponType::SecondaryWeapon},
    {List::Melee, ItemType::Weapon, 4, weaponType::MeleeWeapon},
    {List::Throwing, ItemType::Weapon, 5, weaponType::ThrowingWeapon},
    {List::Characters, ItemType::Chatacter, 6},
    {List::Men, ItemType::Chatacter, 6, {}, {}, 0},
    {List::Women, ItemType::Chatacter, 6, {}, {}, 1},
    {List::Costumes, ItemType::Equipitems, 7},
    {List::Head, ItemType::Equipitems, 7, {}, equipType::Head},
    {List::Face, ItemType::Equipitems, 8, {}, equipType::Face},
    {List::Chest, ItemType::Equipitems, 9, {}, equipType::Chest},
    {List::Arm, ItemType::Equipitems, 10, {}, equipType::Arm},
    {List::Leg, ItemType::Equipitems, 11, {}, equipType::Leg},
    {List::Foot, ItemType::Equipitems, 12, {}, equipType::Foot},
    {List::Accessory, ItemType::Equipitems, 13, {}, equipType::Accessory},
    {List::Suit, ItemType::Equipitems, 7, {}, equipType::Suit},
    {List::Mask, ItemType::Equipitems, 7, {}, equipType::Mask},
    {List::WebItems, ItemType::WebItem, 14},
};

constexpr std::array kWornCostumeOrder{equipType::Head, equipType::Chest, equipType::Arm,
                                       equipType::Leg,  equipType::Foot,  equipType::Accessory};

// Expects a list that has a row in kRules, since the result of the search is dereferenced
// directly; a new List value needs a row with it.
const ListRule& RuleOf(List list) {
    return *std::ranges::find(kRules, list, &ListRule::list);
}

bool Takes(const ListRule& rule, const std::string& code) {
    if (rule.list == List::MainWeapons)
        return SlotPosition(code) == kMainPosition;
    // All filters that are set must agree, though each row sets at most one.
    return (!rule.weaponClass || rule.weaponClass == WeaponClass(code)) &&
           (!rule.part || rule.part == CostumePart(code)) &&
           (!rule.girl || rule.girl == CSVManager::GetIntItem(CSVList::Force, "DEFINEID", code, "GIRL"));
}

/// Orders worn cells: weapons by loadout with the throwing ones last, and all costumes from head to foot.
int WornRank(const Item_Inentory& cell, List list) {
    if (cell.T == ItemType::Weapon)
        return WeaponClass(cell.itemCode) == weaponType::ThrowingWeapon ? std::numeric_limits<int>::max()
                                                                        : cell.eqitNum;
    if (list != List::Costumes)
        return 0;
    // Head gives 0 and Accessory 5; a part that is not listed, such as Face, gives 6 and so comes
    // after them.
    return static_cast<int>(std::ranges::find(kWornCostumeOrder, CostumePart(cell.itemCode)) -
                            kWornCostumeOrder.begin());
}

} // namespace

void InventoryUI::StartScrollerBarSet(List list) {
    // The running build is stopped before anything is reset; otherwise two builds would fill the
    // same content.
    PlayCoroutine.Stop();
    intMessage = 0;
    OpenShopItem->SetActive(false);
    ViewScrollerNum = list;
    // Runs at the end of the build, and holds list by value so that it sorts by the list it was
    // made for.
    EndDo = [this, list](int message) {
        if (RuleOf(list).kind == ItemType::Weapon)
            OpenRepair(message);
        MoveWornToFront(list);
    };
    OpenScroll(0);
    PlayCoroutine = StartRoutine(SetScroller(list));
}

void InventoryUI::OpenScroll(int a) {
    ScrollRect->object().SetActive(a == 0);
}

Routine InventoryUI::SetScroller(List list) {
    // The cells are only hidden, so that AddItem can take them again instead of cloning new ones.
    for (Item_Inentory* cell : shownCells())
        cell->object().SetActive(false);
    ScrollRect->ScrollToStart();
    UIManager::OpenWaiting();
    openShopType = RuleOf(list).shop;

    // A copy, since cells and notices change the account during the build.
    const std::vector<Item_Inentory::Args> entries = EntriesOf(list);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Waits before every tenth entry: 25 entries are added as 9, 10 and 6, one group to a
        // frame.
        if ((i + 1) % kCellsPerFrame == 0)
            co_await NextFrame();
        AddItem(entries[i]);
    }

    // Has to run once all cells are there, because it moves the worn ones to the front.
    if (EndDo)
        EndDo(intMessage);
    // The counterpart of VoidItem(false) in AddItem; cells that removed themselves are inactive
    // and are passed over.
    for (Item_Inentory* cell : shownCells())
        cell->VoidItem(true);
    // Judged by the cells and not by the entries, since cells may have removed themselves and left
    // the list empty.
    OpenShopItem->SetActive(shownCells().empty());
    UIManager::CloseWaiting();
}

std::vector<Item_Inentory::Args> InventoryUI::EntriesOf(List list) {
    const ListRule& rule = RuleOf(list);
    std::vector<Item_Inentory::Args> entries;
    const auto offer = [&](int serial, const std::string& code) {
        if (Takes(rule, code))
            entries.push_back({serial, code, this, rule.kind});
    };
    if (rule.kind == ItemType::Chatacter) {
        for (const QV_CHARACTER& character : MyAccount().qv_character)
            offer(character.ig_usn, std::to_string(character.army));
    } else if (rule.kind == ItemType::WebItem) {
        // The time left goes in the place of the serial here, and the code is written out as text.
        for (const auto& [code, item] : MyAccount().qv_webitem)
            offer(static_cast<int>(item.item_timeleft), std::to_string(item.item_code));
    } else {
        for (const QV_ITEM& item : rule.kind == ItemType::Weapon ? WeaponList : EquitList)
            offer(item.iasn, item.itemcode);
    }
    return entries;
}

void InventoryUI::AddItem(const Item_Inentory::Args& entry) {
    // Any inactive cell is free, including one that removed itself earlier in this same build.
    const auto free = std::ranges::find_if(CreateInvenItems, [](const auto& cell) { return !cell->object().active(); });
    const Ref<Item_Inentory> cell =
        free != CreateInvenItems.end()
            ? *free
            : CreateInvenItems.emplace_back(CloneCell<Item_Inentory>(*ScrollItem, ScrollRect->content().object()));
    cell->object().SetActive(true);
    // A reused cell keeps its old place among the children, so without this the entries would come
    // out of order.
    cell->object().SetAsLastSibling();
    cell->VoidItem(false);
    // Last, since a cell with nothing to show removes itself.
    cell->GetmyInfo(UIArgs{entry});
}

// Takes the worn cells in their present order and sorts them stably, so cells of equal rank keep
// that order.
void InventoryUI::MoveWornToFront(List list) {
    std::vector<Item_Inentory*> worn = shownCells();
    std::erase_if(worn, [](const Item_Inentory* cell) { return !cell->_isEquip; });
    std::ranges::stable_sort(worn, {}, [list](const Item_Inentory* cell) { return WornRank(*cell, list); });
    // Placing them from 0 upwards leaves those already placed where they are.
    for (int position = 0; Item_Inentory * cell : worn)
        cell->object().SetSiblingIndex(position++);
}

// Walks the content's children and not CreateInvenItems, so the cells come in display order.
std::vector<Item_Inentory*> InventoryUI::shownCells() const {
    std::vector<Item_Inentory*> cells;
    for (const Object* child : ScrollRect->content().object().children()) {
        if (child->active())
            cells.push_back(child->GetComponent<Item_Inentory>());
    }
    return cells;
}

void InventoryUI::removeWeaponeInvenItem(int isnl) {
    // Read before ForgetItem, which empties the slot that this compares.
    const bool wasHeld = WeaponInSlot(kMainPosition) && WeaponInSlot(kMainPosition)->iasn == isnl;
    InventoryRules::ForgetItem(MyAccount(), isnl);
    std::erase_if(WeaponList, [isnl](const QV_ITEM& item) { return item.iasn == isnl; });
    for (Item_Inentory* cell : shownCells()) {
        if (cell->T == ItemType::Weapon && cell->iasn == isnl)
            RemoveCell(*cell);
    }
    CheckAllWeapone();
    if (wasHeld)
        SetWeapon();
}

// With the screen closed only the account has to change; with it open, its WeaponList and cells
// must follow.
void InventoryUI::ForgetWeapon(int serial) {
    if (auto* inventory = UIManager::IfOpen<InventoryUI>())
        inventory->removeWeaponeInvenItem(serial);
    else
        InventoryRules::ForgetItem(MyAccount(), serial);
}

void InventoryUI::removeWebItem(Item_Inentory& cell, std::uint32_t itemCode) {
    MyAccount().qv_webitem.erase(itemCode);
    RemoveCell(cell);
}

void InventoryUI::RemoveCell(Item_Inentory& cell) {
    cell.object().SetActive(false);
    StartRoutine(DeleteCheck());
}

Routine InventoryUI::DeleteCheck() {
    co_await NextFrame();
    // During a build the answer is left to SetScroller, which decides it at its end.
    if (!PlayCoroutine)
        OpenShopItem->SetActive(shownCells().empty());
}

void InventoryUI::DestroyCells() {
    ScrollRect->content().object().DestroyChildren();
    // The references would otherwise stay in the pool that AddItem searches, pointing at destroyed
    // cells.
    CreateInvenItems.clear();
}

} // namespace corvane
