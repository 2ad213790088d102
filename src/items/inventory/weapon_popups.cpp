/*
 * Asks the player to confirm a repair, a sale or a recycling, and sends the request for it. In
 * these three popups GetInfo must run before the confirm button is touched, because the touch
 * works on the serials and costs it stored. A touch changes no weapon by itself: the answer
 * handlers later call TurnOffReapir, DestoryItem or DestoryCallItem, which update the cells or
 * take the weapon out of the inventory.
 */
#include "items/inventory/weapon_popups.h"

#include "engine/core/strings.h"
#include "engine/ui/widgets.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/tables/csv_manager.h"
#include "foundation/texts/ui_util.h"
#include "items/inventory/inventory_rules.h"
#include "items/inventory/inventory_ui.h"
#include "items/inventory/item_requests.h"
#include "network/send.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr TextId kPermanentWeapon{1409};
constexpr TextId kPartsGained{1410};
// The words for core and normal parts.
constexpr TextId Part1{1411};
constexpr TextId Part2{1412};
constexpr TextId kCoupons{1416};
constexpr TextId kLacksSp{1438};
constexpr TextId kLacksCash{1440};

constexpr std::uint32_t kRepairCoupon = 4136;
constexpr Color UnUsed = Color::FromBytes(159, 159, 159);
constexpr float kRepairInterval = 0.1f;

// A serial that the account does not hold counts as undamaged, so a weapon that has gone meanwhile
// cannot keep TurnOffReapir from finishing.
bool IsDamaged(int serial) {
    const QV_ITEM* weapon = MyAccount().qv_item.Find(serial);
    return weapon && weapon->duration < InventoryRules::kFullDurability;
}

} // namespace

REGISTER_COMPONENT(InventoryRepairPopup);
REGISTER_COMPONENT(InventorySellPopup);
REGISTER_COMPONENT(InventoryDestoryPopup);
REGISTER_COMPONENT(InventoryViewPopup);

void InventoryRepairPopup::OnCreate() {
    UIBase::OnCreate();
    Bind(CostText, "CostText");
    Bind(CouponText, "CouponText");
    Bind(buttonBack, "buttonBack");
    BindClick("okButton", &InventoryRepairPopup::TouchOK);
    BindClick("cancelButton", &InventoryRepairPopup::TochClose);
}

void InventoryRepairPopup::GetInfo(std::vector<int> isn, int repairCost, std::vector<Ref<Object>> Call,
                                   bool isAllRepair) {
    MyIsn = std::move(isn);
    CallItem = std::move(Call);
    MyrePairCost = repairCost;
    AllRepair = isAllRepair;
    // The routine walks MyIsn itself, so one left from an earlier repair must not resume on the
    // new list.
    repairMany.Stop();
    const QV_WEBITEM_DATA* coupons = MyAccount().qv_webitem.Find(kRepairCoupon);
    const int couponCount = coupons ? coupons->item_count : 0;
    // The count only tints the button; TouchOK does not look at coupons.
    buttonBack->SetColor(couponCount > 0 ? Color{} : UnUsed);
    CouponText->SetText(UIUtil::GetLanguageText(kCoupons, couponCount));
    CostText->SetText(Format(isAllRepair ? "{0:#,0} CP" : "{0:#,0} SP", repairCost));
}

void InventoryRepairPopup::TouchOK() {
    // Repairing all is paid in cash, repairing one in SP. A balance equal to the cost is enough.
    if ((AllRepair ? MyAccount().cash : MyAccount().salary) < MyrePairCost) {
        UIManager::OpenTextUI(texts::kRepairTitle, AllRepair ? kLacksCash : kLacksSp);
        OnClose();
    } else if (!AllRepair) {
        RepairOne();
    } else if (!repairMany) {
        UIManager::OpenWaiting();
        repairMany = StartRoutine(AllReapirToDo());
    }
}

// Needs at least one serial in MyIsn, as front() on an empty vector is undefined.
void InventoryRepairPopup::RepairOne() {
    if (IsDamaged(MyIsn.front())) {
        UIManager::OpenWaiting();
        SendToGameServer(QV_REPAIRITEM_REQ, MyIsn.front());
    } else if (MyAccount().qv_item.contains(MyIsn.front())) {
        UIManager::OpenTextUI(texts::kRepairTitle, texts::kNeedsNoRepair);
        OnClose();
    }
}

// Sends one request per weapon, spaced by the interval: with five weapons the last goes out about
// 0.4 seconds after the first.
Routine InventoryRepairPopup::AllReapirToDo() {
    for (const int serial : MyIsn) {
        SendToGameServer(QV_PLATFORM_TOTAL_REPAIR_REQ, serial);
        co_await Seconds(kRepairInterval);
    }
}

bool InventoryRepairPopup::TurnOffReapir() {
    for (const Ref<Object>& cell : CallItem) {
        // A cell may have been destroyed or switched off since the popup was filled, so both are
        // checked before it is used.
        if (auto* weapon = cell && cell->active() ? cell->GetComponent<Item_Inentory>() : nullptr)
            weapon->TurnOffRepair();
    }
    // The account decides, not the cells. If 12 is whole and 40 is still damaged, the mark of 12
    // is already gone but the result is false.
    if (std::ranges::any_of(MyIsn, IsDamaged))
        return false;
    CheckBalance();
    return true;
}

void InventorySellPopup::OnCreate() {
    UIBase::OnCreate();
    Bind(SellText, "SellText");
    // Myisn is read at the touch, not here, so the button sells the weapon that GetInfo set last.
    BindClick("okButton", [this] { ItemRequests::Sell(Myisn); });
    BindClick("cancelButton", &InventorySellPopup::OnClose);
}

void InventorySellPopup::GetInfo(int Isn, Object* CallItem, int SellCost) {
    Myisn = Isn;
    Call = CallItem;
    SellText->SetText(Format("{0:#,0} SP", SellCost));
}

void InventorySellPopup::DestoryItem() {
    UIManager::CloseWaiting();
    InventoryUI::ForgetWeapon(Myisn);
}

void InventoryDestoryPopup::OnCreate() {
    UIBase::OnCreate();
    Bind(Name, "Name");
    Bind(DestoryInfo, "DestoryInfo");
    Bind(ItemImage, "ItemImage");
    BindClick("okButton", [this] { ItemRequests::Recycle(MyIsn); });
    BindClick("cancelButton", &InventoryDestoryPopup::OnClose);
}

void InventoryDestoryPopup::GetInfo(bool isEternal, int count, const QV_ITEM& weapon, Object* callItem) {
    MyIsn = weapon.iasn;
    MyCallItem = callItem;
    const std::string name = CSVManager::GetStringItem(CSVList::Weapon, "ITEMCODE", weapon.itemcode, "NAME");
    // The shop picture is looked up by the weapon's name, not by its code.
    ItemImage->SetSprite(GetShopImage("Weapon", name, false));
    // A permanent weapon gets a sentence of its own; another shows its remaining time after the
    // name, as in "Name (7)".
    Name->SetText(isEternal ? UIUtil::GetLanguageText(kPermanentWeapon, name)
                            : Format("{0} ({1})", name, weapon.timeleft));
    DestoryInfo->SetText(UIUtil::GetLanguageText(kPartsGained, GetLanguageText(isEternal ? Part1 : Part2), count));
}

void InventoryDestoryPopup::DestoryCallItem() {
    InventoryUI::ForgetWeapon(MyIsn);
}

void InventoryViewPopup::OnCreate() {
    UIBase::OnCreate();
    BindClick("closeButton", &InventoryViewPopup::TochClose);
}

} // namespace corvane
