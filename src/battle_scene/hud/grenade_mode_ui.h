#pragma once

#include "engine/ui/widget_owner.h"

namespace corvane {
class Image;
class Text;
} // namespace corvane

namespace corvane::inline Tavo {

/// The tab of one event grenade.
class GrenadeItem final : public WidgetOwner {
public:
    Routine CoolDown(float seconds);

    Ref<Object> selectObj;
    Ref<Text> bulletTxt;
    /// Covers a grenade that has not been bought.
    Ref<Object> noneObj;
    Ref<Button> purchaseObj;

private:
    void Created() override;

    Ref<Object> coolTimeObj;
    Ref<Image> coolTimeImg;
    Ref<Text> coolTimeTxt;
};

/// The event mode's panel: the player's points, the grenade that is always at hand, and three more to buy. Its widgets
/// are made by `Make`, in that mode only, as no other battle shows them; until then the other methods show nothing.
class GrenadeModeUI final : public WidgetOwner {
public:
    /// Makes the widgets, once, and shows them what the battle has told the panel. Hidden, the panel makes nothing,
    /// as its widgets bind their own parts only once they are shown.
    void Make();
    void OnClick_Grenade(int index);
    void OnClick_Purchase(int index);
    void RefreshPoint();
    void SetBulletCount();
    void ThrowGrenade(int index);

private:
    static constexpr int kItems = 4;
    static constexpr int kFirstForSale = 1;

    void Created() override;
    void Update() override;

    bool isMade() const { return uiPoint.get() != nullptr; }
    void ShowSelected();
    void CheckPurchase();
    void InfoPointerDown() { infoPopup->SetActive(true); }
    void InfoPointerUp() { infoPopup->SetActive(false); }

    std::array<Ref<GrenadeItem>, kItems> grenadeItem;
    Ref<Text> uiPoint;
    Ref<Object> infoPopup;
    int curGrenadeIdx = 0;
    // What the panel offers items 1 to 3 for; the purchase itself goes by the event grenades' own prices.
    int CRAZYMONKEYPRICE = 300;
    int SICKSHEEPPRICE = 700;
    int DEATHGRENADEPRICE = 1000;
};

} // namespace corvane::inline Tavo
