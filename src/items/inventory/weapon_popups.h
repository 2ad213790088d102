#pragma once

#include "foundation/screens/ui_base.h"

// The popups that repair, sell and recycle a weapon.
namespace corvane {

struct QV_ITEM;

/// Repairs one weapon for SP, or all damaged ones for cash.
class InventoryRepairPopup final : public UIBase {
public:
    void OnCreate() override;
    void GetInfo(std::vector<int> isn, int repairCost, bool isAllRepair);
    void TouchOK();
    void TochClose() { OnClose(); }
    /// True, and asks for the balance, once all its weapons are whole.
    bool TurnOffReapir() const;

private:
    void RepairOne();
    Routine AllReapirToDo();

    Ref<Text> CostText;
    Ref<Text> CouponText;
    Ref<Image> buttonBack;
    std::vector<int> MyIsn;
    int MyrePairCost = 0;
    bool AllRepair = false;
    RoutineHandle repairMany;
};

/// Asks before a weapon is sold.
class InventorySellPopup final : public UIBase {
public:
    void OnCreate() override;
    void GetInfo(int Isn, int SellCost);

    int Myisn = 0;

private:
    Ref<Text> SellText;
};

/// Asks before a weapon is broken into parts.
class InventoryDestoryPopup final : public UIBase {
public:
    void OnCreate() override;
    void GetInfo(bool isEternal, int count, const QV_ITEM& weapon);

    int MyIsn = 0;

private:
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
