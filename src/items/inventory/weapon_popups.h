#pragma once

#include "foundation/screens/ui_base.h"

// The popups that repair, sell and recycle a weapon.
namespace corvane {

struct QV_ITEM;

/// Repairs one weapon for SP, or all damaged ones for cash.
class InventoryRepairPopup final : public UIBase {
public:
    void OnCreate() override;
    void GetInfo(std::vector<int> isn, int repairCost, std::vector<Ref<Object>> Call, bool isAllRepair);
    void TouchOK();
    void TochClose() { OnClose(); }
    /// Coupons pay for nothing here: a repair costs SP, or cash for all at once.
    void TuchCupon() {}
    /// Takes the repair marks off the cells of the weapons that are whole; true, and asks for the balance, once all of
    /// them are.
    bool TurnOffReapir();

private:
    void RepairOne();
    Routine AllReapirToDo();

    Ref<Text> CostText;
    Ref<Text> CouponText;
    Ref<Image> buttonBack;
    std::vector<int> MyIsn;
    /// The inventory's cells of those weapons.
    std::vector<Ref<Object>> CallItem;
    int MyrePairCost = 0;
    bool AllRepair = false;
    RoutineHandle repairMany;
};

/// Asks before a weapon is sold.
class InventorySellPopup final : public UIBase {
public:
    void OnCreate() override;
    void GetInfo(int Isn, Object* CallItem, int SellCost);
    /// After the sale: the weapon leaves the inventory.
    void DestoryItem();

    int Myisn = 0;

private:
    Ref<Text> SellText;
    Ref<Object> Call;
};

/// Asks before a weapon is broken into parts.
class InventoryDestoryPopup final : public UIBase {
public:
    void OnCreate() override;
    void GetInfo(bool isEternal, int count, const QV_ITEM& weapon, Object* callItem);
    /// After the recycling: the weapon leaves the inventory.
    void DestoryCallItem();

    int MyIsn = 0;

private:
    Ref<Object> MyCallItem;
    Ref<Text> Name;
    Ref<Text> DestoryInfo;
    Ref<Image> ItemImage;
};

/// A frame that can only be closed.
class InventoryViewPopup final : public UIBase {
public:
    void OnCreate() override;
    void TochClose() { OnClose(); }
};

} // namespace corvane
