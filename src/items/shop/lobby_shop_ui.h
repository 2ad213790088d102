#pragma once

#include "engine/ui/text.h"
#include "foundation/screens/ui_base.h"

#include <array>

namespace corvane {

class CapsuleShopUI;
class CashShopUI;
class CharacterShopUI;
class ShopTab;
class WeaponShopUI;

enum class eShopType { None, Capsule, Character, Weapon, Item, Money };

/// The shop: it switches between its five tabs, and turns the answer to any purchase into a message.
class LobbyShopUI final : public UIBase {
public:
    void OnCreate() override;
    /// May run again while the shop is open, to jump to the money tab.
    void OnOpen(const UIArgs& args = {}) override;
    void OnClose() override;

    /// Switches to a tab and reports it to the game server, unless it is shown.
    void OnClick_Tap(eShopType tab);
    void Buy_CashItem_Ack(std::int8_t result);
    /// Draws the cells of the shown tab again.
    void RefreshItem();
    /// Scrolls a list back to its top.
    static void InitViewPos(ScrollView& tr);

    Ref<CapsuleShopUI> CapsuleShop;
    Ref<CharacterShopUI> CharacterShop;
    eShopType curShopType = eShopType::None;
    /// The money tab opens on its coins, once.
    bool gotoCoinShop = false;

private:
    static constexpr std::size_t kTabCount = 5;

    void OpenInit();
    void JumpFromInventory(int curInvenType);
    void SetModules(eShopType tab);
    void ModuleInit(eShopType tab);
    void Send_TapInfo(eShopType tab);
    void ShowPurchase();
    static void SetBasicCharacter();

    std::array<Ref<Button>, kTabCount> Taps;
    std::array<Ref<Text>, kTabCount> TapTxt;
    std::array<Ref<ShopTab>, kTabCount> Modules;
    Ref<WeaponShopUI> WeaponShop;
};

} // namespace corvane
