#pragma once

#include "foundation/screens/ui_base.h"

namespace corvane {

class Dropdown;
class Lobby_EventPageUI;
struct LobbyUserData;

/// Tells why the supply box could not be opened, refreshed or paid for.
class Popup_SupplyBoxMessageUI final : public UIBase {
public:
    enum Message { kTooFewKeys, kNoCoins, kTooLittleSp, kOther };

    void OnCreate() override;
    /// Another number leaves the text as it was.
    void Init(int num);
    void OnClick_OK() { OnClose(); }

private:
    Ref<Text> messageText;
};

/// What each grade of the supply box gives, and how likely each is.
class Popup_PercentagePage final : public UIBase {
public:
    void OnCreate() override;
    void OnClick_Close() { OnClose(); }
};

/// Buys supply-box coins with SP.
class Popup_BuyCoin final : public UIBase {
public:
    struct Pack {
        std::int32_t price;
        std::int32_t itemId;
    };
    static std::optional<Pack> PackOf(int dropValue);

    void OnCreate() override;
    void Init(Lobby_EventPageUI& page, LobbyUserData& lobbyuserdata);
    void ShowBuyGoods();
    void OnValueChange_Slot(int value);
    void OnClick_BuyCoin();
    void OnClick_Cancle() { OnClose(); }

private:
    Ref<Text> possesionText;
    std::array<Ref<Text>, 3> goodsTexts;
    Ref<Dropdown> slotDropdown;
    Ref<Lobby_EventPageUI> parent;
    LobbyUserData* user = nullptr;
    int dropValue = 0;
    std::int32_t toUse = 0;
};

} // namespace corvane
