#pragma once

#include "foundation/screens/ui_base.h"
#include "items/shop/offers.h"

#include <array>

namespace corvane {

class InventoryUI;
struct QV_ITEM;
struct SUB_CAPSULE_INFO;

/// What the item popup shows.
enum class InfoType {
    None,
    DurableWeapon,
    NormalWeapon,
    Character,
    Equipment,
    Item,
    Coin,
    Package,
    SP,
    CASH,
    CapsuleWeapon,
    CapsuleItem,
};

/// Shows a single item: an owned one with the inventory's actions, or an offer with the buttons that buy it.
/// Open it, then fill it with one of the SetData.
class Popup_Info final : public UIBase {
public:
    using InfoType = corvane::InfoType;
    static constexpr int kNoLoadout = -1;

    void OnCreate() override;
    void OnOpen(const UIArgs& args = {}) override;
    void OnClose() override;

    /// An owned item by its code and its serial `iswn`; `equiNum` is the loadout that holds a weapon.
    void SetData(std::string_view id, InfoType type, bool isBuy, int iswn = 0, Object* Caller = nullptr,
                 InventoryUI* U = nullptr, int equiNum = kNoLoadout);
    void SetData(const CharacterShopItem& character, bool _isExist);
    void SetData(const WeaponShopItem& weapon, bool _isExist);
    void SetData(const ItemShopItem& item, bool _isDiscount);
    void SetData(const CashShopItem& item, bool _isDiscount);
    void SetData(const SUB_CAPSULE_INFO& item);

    void OnClick_Buy();
    void OnClick_PeriodBuy(int idx);
    void OnClick_Period(int idx);
    void OnClick_Confirm() { OnClose(); }
    void OnClick_Withdrawl();
    void TouchRepair();
    void TouchSell();
    void TouchDecomposition();

private:
    static constexpr std::size_t kStatCount = 5;

    /// Empties every block, so that a layout only has to show what it needs.
    void ClearLayout();
    void ShowHead(TextId title, std::string_view name, SpritePtr picture);
    void ShowRow(Text& value, TextId label, std::string_view text);
    void ShowDescription(std::string_view text);
    void ShowWeaponStats(const CsvRow* weapon, weaponType type);
    void ShowCostumeStats(equipType part);

    void SetWeaponSet();
    void ShowDurability(const QV_ITEM& weapon);
    void SetCharacterSet();
    void SetEquitSet();
    void SetItemSet();

    void TakeOffer(const ShopOffer& offer, InfoType type);
    // The layout of each kind of offer.
    void SetWeaponBuyInfos(const WeaponShopItem& weapon, bool _isExist);
    void SetCharacterBuyInfos(const CharacterShopItem& character, bool _isExist);
    void SetItemBuyInfos(const ItemShopItem& item);
    void SetCashBuyInfos(const CashShopItem& item);
    void SetCapsuleItemInfo(const SUB_CAPSULE_INFO& item);
    void ShowOfferFooter(bool isExist, bool showsCash);
    void SetPeriodTxt(int pre_period);
    bool AvailableBuy() const;

    Ref<Object> oneBtn;
    Ref<Object> twoBtn;
    Ref<Object> threeBtn;
    Ref<Object> buttons;
    Ref<Object> withdrawButton_;
    Ref<Button> ButtonRepair;
    Ref<Button> ButtonSell;
    Ref<Object> statBlock_;
    std::array<Ref<Image>, kStatCount> weaponStats;
    /// Where each bar stands as laid out, taken when the popup opens.
    std::array<float, kStatCount> WaeponStaePosition{};
    Ref<Object> durabilitySet;
    Ref<Image> durabilityGauge;
    Ref<Text> durabilityText;
    Ref<Text> uiSetPeriod;
    Ref<Text> uiTitle;
    Ref<Text> uiName;
    Ref<Text> uiClass;
    Ref<Text> uiPrice;
    Ref<Text> uiDesc;
    Ref<Image> uiImage;
    Ref<Text> uiBullet;
    Ref<Text> uiType;
    Ref<Text> uiPeriod;
    Ref<Text> uiSpeed;
    Ref<Text> uiPoint;
    Ref<Text> uiDefense;
    Ref<Text> ui7dBtn;
    Ref<Text> ui30dBtn;
    /// The rows' labels: rank, price, type, ammunition, period, then the costume's three.
    std::vector<Ref<Text>> Types;
    /// What the first four labels read when the popup opens.
    std::array<std::string, 4> TypesText;

    InfoType curInfoType = InfoType::None;
    std::string curInfoID;
    ShopOffer offer_;
    eCashItemType cashKind_ = eCashItemType::None;
    /// The description names the period.
    bool isPackage_ = false;
    bool isDiscount = false;
    int periodIdx = 0;

    int MyNum = 0;
    int equit = kNoLoadout;
    Ref<Object> CallItem;
    Ref<InventoryUI> Inven;
};

} // namespace corvane
