#pragma once

#include "engine/core/ordered_map.h"
#include "items/shop/shop_tab.h"
#include "network/wire/capsule_messages.h"

namespace corvane {

class Animator;
class Text;

/// The shop's first tab: the machines, the prizes of the selected one, and the draw with its animation.
class CapsuleShopUI final : public ShopTab {
public:
    void Init(LobbyShopUI& shop) override;
    /// Puts away all that the tab shows outside its own panel.
    void Leave();
    void HideMachine();

    /// Takes the machines that the server sells now.
    void ReciveCapsuleShop_Info_Ack(OrderedMap<std::uint8_t, CAPSULE_INFO> machines);
    /// Lists `dCapsuleInfo` again, keeping the selected machine.
    void RefreshData();
    void UpdateCoin();
    void SelectMachine(int machineNo);

    /// Shows the first prize once the machine has come to rest.
    void DelayDraw(int addSP, std::vector<CAPSULE_RESULT_INFO> data);
    /// Gives the player the controls back.
    void EndDraw();

    OrderedMap<std::uint8_t, CAPSULE_INFO> dCapsuleInfo;

private:
    void Created() override;
    void SetCapsuleBox();
    void SetItemInfo();
    void CreateListObj();
    void SetSelectedList();
    /// Shows the coupons that the selected machine takes.
    void SetCoinType();
    void Trigger(std::string_view name);
    bool IsPlaying(std::string_view state) const;

    void OnClick_Draw(bool isShake);
    /// Tells the player when the selected machine's coupons are too few.
    bool IsEnoughCoupon(bool isShake) const;
    void ShakeDraw();
    void OnClick_OpenBuyCouponPopup();
    void OnClick_Probability();
    void OnClick_ResultPopUP();
    Routine IDraw();
    Routine IWaitAnim(CAPSULE_RESULT_INFO prize);
    void DrawResult(const CAPSULE_RESULT_INFO& prize);
    void OnOffResult(bool open);

    Ref<ScrollView> listViewTr;
    Ref<ScrollView> itemViewTr;
    Ref<Text> uiCashCoin;
    Ref<Text> uiSPCoin;
    Ref<Object> resultPopUp;
    Ref<Image> resultWeaponImg;
    Ref<Text> resultWeaponTxt;

    Ref<Object> CapsuleBox;
    Ref<Object> Indicate;
    Ref<Animator> anim;

    int iSelectedListID = 0;
    bool bSelectedCash = false;
    bool isdraw = false;
};

} // namespace corvane
