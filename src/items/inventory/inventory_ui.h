#pragma once

#include "foundation/helpers/sort_lobby_ui_item.h"
#include "foundation/screens/ui_base.h"
#include "items/inventory/item_inentory.h"
#include "network/wire/records.h"

#include <functional>

namespace corvane {

class LoadoutSlotButton;
class OptionButtons;

/// Shows what the player owns. Loadouts, costumes and the main character change in the account's record at once, and
/// reach the server when the screen closes.
class InventoryUI final : public UIBase {
public:
    /// The lists that the tabs and slots ask for.
    enum class List {
        Weapons,
        Characters,
        AssaultRifles,
        SniperRifles,
        MachineGuns,
        Secondaries,
        Costumes,
        Head,
        Face,
        Chest,
        Arm,
        Leg,
        Foot,
        Accessory,
        Suit,
        Mask,
        WebItems,
        Melee,
        Throwing,
        Men,
        Women,
        MainWeapons,
    };

    /// Opened from a room that allows no assault rifles.
    static inline bool inSniperMode = false;

    void OnCreate() override;
    void OnOpen(const UIArgs& args = {}) override;
    void OnClose() override;
    /// Builds the shown list anew, after the account may have changed behind the screen.
    void InventoryRenew();

    void TouchChangeWeaponCharacterButton(int isWwapon);
    void TouchCharacter();
    void TouchCostume();
    void TouchItem();
    void TouchWeaponeTab(int a);
    void TouchCustumeTab(int a);
    void TouchGenderTab(int a);
    void TouchLeftWeaponeButton(int a);
    void ChangeType(bool add);
    void OpenEquitInfo();
    void OpenShop();

    // The item actions. Each does nothing for a serial that is gone.
    void RepairAllWeapone();
    void OpenReapir(int isn, Object* CallItem = nullptr);
    void OpenSell(int isn, Object* CallItem = nullptr);
    void OpenDestory(int isn, Object* callItem = nullptr);
    void OpenView(int isan, Object* Call, int eqit, Item_Inentory::ItemType T);
    void TouchRepurchase();

    /// The weapon menu of a class: 1 for the main weapons, 2 secondary, 3 melee, 4 thrown; 0 for none.
    static int WeaponMenu(weaponType T);

    void ShowCharecter(int isn);
    void SetEquitInfo();
    /// Brings the weapon cells' marks and the slots in line with the account, leaving the lobby's weapon as it is.
    void CheckAllWeapone();
    /// Gives the costume with that serial the look of one that is not worn.
    void CheckAllCustom(int serial);
    /// Marks again every costume that the main character wears.
    void CheckAllCustom();
    void OnOff_RepairStateButton(bool OnOff);
    /// Hides the repair-all button for 1, shows it otherwise.
    void OpenRepair(int i);
    /// Hides sub-tab menu a; nothing for a menu the screen does not have.
    void CloseScroller(int a);

    /// Drops a sold or recycled weapon from the account, the list and the loadouts.
    void removeWeaponeInvenItem(int isnl);
    /// The same through the screen when it is open, else from the account alone.
    static void ForgetWeapon(int serial);
    /// Also drops the item from the account.
    void removeWebItem(Item_Inentory& cell, std::uint32_t itemCode);

    /// The position of the loadout on show.
    int ShowType = 0;
    /// The highest loadout position, as counted when the stock was last taken.
    int MaxType = 1;
    /// The serials drawn in the main, secondary and melee slots; -1 for an empty slot.
    int MAinWeapone = -1;
    int SubWeapone = -1;
    int MilleWwapone = -1;
    /// Keeps the cell whose use awaits its answer.
    void RestoreWebItemUseItem(Object* web) { webitem = web; }
    /// The cell whose use awaits its answer.
    Ref<Object> webitem;

private:
    void LateUpdate() override;
    void BindButtons();
    void TakeStock();
    void ChoseType(bool change);
    /// Draws the slot at position num with the weapon of serial isn.
    void GetShowEqiteStateItem(int isn, int num);
    void ShowSniperMarks();
    const QV_ITEM* WeaponInSlot(std::size_t position) const;
    void SetWeapon();
    /// Puts the weapon of slot num of the loadout on show on the lobby character; without one nothing changes.
    void SetWeapon2(int num);
    void SelectSlot(int position);
    void SelectRightButton(int index);
    void SendEquipment() const;
    static bool IsInLoadout(int isn);

    /// What a list runs once all its cells are made.
    using EndMovieTodo = std::function<void(int)>;

    void StartScrollerBarSet(List list);
    /// Shows list view a; the screen has the one.
    void OpenScroll(int a);
    Routine SetScroller(List list);
    std::vector<Item_Inentory::Args> EntriesOf(List list);
    void AddItem(const Item_Inentory::Args& entry);
    void MoveWornToFront(List list);
    std::vector<Item_Inentory*> shownCells() const;
    void RemoveCell(Item_Inentory& cell);
    Routine DeleteCheck();
    void DestroyCells();

    Ref<Object> body_;
    Ref<ScrollView> ScrollRect;
    Ref<Object> ScrollItem;
    Ref<Object> OpenShopItem;
    Ref<Object> LeftBox;
    Ref<Object> RightBox;
    Ref<Text> TypeBox;
    std::array<Ref<LoadoutSlotButton>, 6> slots_;
    std::array<Ref<Button>, 3> rightButtons_;
    Ref<OptionButtons> changeWeaponOrCharacter;
    Ref<OptionButtons> WeaponTab;
    Ref<OptionButtons> CostumeSubTab;
    Ref<OptionButtons> CharaxterSubTab;
    /// The sub-tab menus: the weapon, costume and character tabs, in that order.
    std::array<Ref<Object>, 3> SubTabMenu;
    Ref<Object> RepairButton;
    Ref<Object> EquitStatusButton;
    Ref<Object> EquipInfo;
    Ref<Text> Speed;
    Ref<Text> Point;
    Ref<Text> Head;
    Ref<Text> Upper;
    Ref<Text> Lower;

    std::vector<QV_ITEM> WeaponList;
    std::vector<QV_ITEM> EquitList;
    /// The pool of cells; a hidden one is free.
    std::vector<Ref<Item_Inentory>> CreateInvenItems;
    List ViewScrollerNum = List::Weapons;
    RoutineHandle PlayCoroutine;
    EndMovieTodo EndDo;
    /// What `EndDo` is given.
    int intMessage = 0;
    int openShopType = -1;
};

} // namespace corvane
