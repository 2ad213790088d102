/*
 * Drives the shop screen: which tab is shown, what the game server hears about it, and what
 * follows a purchase. A player's tap goes through OnClick_Tap, which has SetModules switch the tab
 * and then adjusts the lobby character and reports the tab. OpenInit calls SetModules directly
 * when no report is wanted. The answer to a purchase enters at Buy_CashItem_Ack and ends in a
 * message, a step of the tutorial or both a message and fresh cells. All of this turns on
 * curShopType, which has to name the tab whose module is active.
 */
#include "items/shop/lobby_shop_ui.h"

#include "battle/costume/equip_manager.h"
#include "battle_scene/tutorial/tutorial.h"
#include "battle_scene/tutorial/tutorial_manager.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "items/capsule/capsule_shop_ui.h"
#include "items/inventory/inventory_ui.h"
#include "items/shop/character_shop_ui.h"
#include "items/shop/offer_tabs.h"
#include "items/shop/popup_info.h"
#include "items/shop/popup_purchase_all.h"
#include "items/shop/purchase.h"
#include "lobby/main_page/lobby_main_ui.h"
#include "lobby/top_bar/lobby_top_ui.h"
#include "network/send.h"

namespace corvane {
namespace {

constexpr TextId kPurchaseTitle{2014};
constexpr TextId kUnknownReason{1179};

// The chosen tab's caption is dark on its light plate, the others light on the bar.
constexpr Color kChosenCaption = Color::FromRgb(0x0E141B);
constexpr Color kOtherCaption = Color::FromRgb(0xE8EDF2);

// Pairs a result from the server with the text that explains it. A result without an entry, such
// as -5, gets kUnknownReason.
constexpr std::pair<int, TextId> kRefusals[] = {
    {2, TextId{1168}},  {-1, TextId{1169}},  {-2, TextId{1170}},  {-3, TextId{1171}},
    {-4, TextId{1172}}, {-6, TextId{1173}},  {-7, TextId{1174}},  {-8, TextId{1175}},
    {-9, TextId{1176}}, {-11, TextId{1177}}, {-98, TextId{1178}},
};

// The inventory numbers its lists from 1: these weapons, then the characters and costumes, then the items.
constexpr std::array kInventoryWeapons{weaponType::AssaultRifle, weaponType::SniperRifle, weaponType::SecondaryWeapon,
                                       weaponType::MeleeWeapon, weaponType::ThrowingWeapon};
// Lists 1 to 5 are weapons, 6 to 13 characters and costumes, and 14 the items.
constexpr int kLastWeaponList = kInventoryWeapons.size();
constexpr int kItemList = 14;

TextId ReasonOf(int result) {
    for (const auto& [code, reason] : kRefusals) {
        if (code == result)
            return reason;
    }
    return kUnknownReason;
}

// Places in Taps, TapTxt and Modules follow the order of eShopType, from Capsule at 0 to Money at
// 4. None would give -1, so it must not be used as an index.
int IndexOf(eShopType tab) {
    return static_cast<int>(tab) - 1;
}

} // namespace

REGISTER_COMPONENT(LobbyShopUI);

void LobbyShopUI::OnCreate() {
    UIBase::OnCreate();
    Bind(Taps, "Taps");
    Bind(TapTxt, "TapTxt");
    Bind(Modules, "Modules");
    Bind(CapsuleShop, "CapsuleShop");
    Bind(CharacterShop, "CharacterShop");
    Bind(WeaponShop, "WeaponShop");
    BindClicks("Taps", [this](int index) { OnClick_Tap(static_cast<eShopType>(index + 1)); });
}

void LobbyShopUI::OnOpen(const UIArgs&) {
    UIBase::OnOpen();
    MyAccount().location = MY_CURRENT_LOCATION::CAPSULESHOP;
    // OnClick_Tap ignores the tab that is already current, and closing does not reset this field.
    // Without this line, a shop that was closed on the weapon tab would not set that tab up again
    // when the tutorial asks for it.
    curShopType = eShopType::Capsule;
    switch (Tutorial::tutorial_Type) {
    case Tutorial_Type::StartTutorial:
    case Tutorial_Type::CharacterShop: OnClick_Tap(eShopType::Character); break;
    case Tutorial_Type::WeaponShop: OnClick_Tap(eShopType::Weapon); break;
    default: OpenInit(); break;
    }
    CheckBalance();
    // A capsule's prize opens it; made while the shop is looked at, it opens without a hitch.
    UIManager::PrepareUI(eUItype::Popup_Info);
}

void LobbyShopUI::OnClose() {
    EquipManager::SetLobbyOrigin(true);
    CapsuleShop->Leave();
    UIBase::OnClose();
    ExitTap();
    if (auto* inventory = UIManager::IfOpen<InventoryUI>())
        inventory->OnOff_RepairStateButton(true);
}

void LobbyShopUI::OpenInit() {
    auto* topBar = UIManager::IfOpen<LobbyTopUI>();
    if (topBar && topBar->gotoCashShop)
        OnClick_Tap(eShopType::Money);
    else if (topBar && std::exchange(topBar->gotoInvenShop, false))
        JumpFromInventory(topBar->curInvenType);
    else
        SetModules(eShopType::Capsule); // The top bar has reported this tab.
}

void LobbyShopUI::JumpFromInventory(int curInvenType) {
    // Numbers outside 1 to 14 fall back to the capsule tab. Otherwise 3 opens the weapon tab on
    // secondary weapons, 8 the character tab on filter 3, and 14 the item tab.
    if (curInvenType < 1 || curInvenType > kItemList) {
        SetModules(eShopType::Capsule);
    } else if (curInvenType <= kLastWeaponList) {
        OnClick_Tap(eShopType::Weapon);
        WeaponShop->OnClick_Filter(static_cast<int>(kInventoryWeapons[curInvenType - 1]));
    } else if (curInvenType < kItemList) {
        OnClick_Tap(eShopType::Character);
        // The filter has to follow the tap, because switching to the tab runs its Init, which
        // chooses the characters' filter.
        CharacterShop->OnClick_Filter(curInvenType - kLastWeaponList);
    } else {
        OnClick_Tap(eShopType::Item);
    }
}

void LobbyShopUI::OnClick_Tap(eShopType tab) {
    if (curShopType == tab)
        return;
    SetModules(tab);
    // An empty capsule tab has passed on to another.
    if (curShopType != tab)
        return;
    if (Lobby_MainUI* mainPage = Lobby_MainUI::Instance) {
        const bool showsCharacter = tab == eShopType::Character || tab == eShopType::Weapon;
        mainPage->CharacterObjOnOff(showsCharacter);
        if (showsCharacter)
            mainPage->CharacterObjSetting(PageState::Shop);
    }
    Send_TapInfo(tab);
}

void LobbyShopUI::SetModules(eShopType tab) {
    // Done on every switch, whichever tab was shown before.
    CapsuleShop->Leave();
    for (int i = 0; i < std::ssize(Modules); ++i) {
        Taps[i]->SetSelected(i == IndexOf(tab));
        TapTxt[i]->SetColor(i == IndexOf(tab) ? kChosenCaption : kOtherCaption);
        Modules[i]->object().SetActive(i == IndexOf(tab));
    }
    // This must be set before ModuleInit: the module's Init may switch to another tab, and setting
    // it afterwards would overwrite that choice.
    curShopType = tab;
    ModuleInit(tab);
}

void LobbyShopUI::InitViewPos(ScrollView& tr) {
    tr.ScrollToStart();
}

void LobbyShopUI::ModuleInit(eShopType tab) {
    Modules[IndexOf(tab)]->Init(*this);
}

void LobbyShopUI::Send_TapInfo(eShopType tab) {
    // The money tab is not reported, and the server is not told of leaving the previous tab
    // either.
    if (tab == eShopType::Money)
        return;
    ExitTap();
    // The capsule tab has a number of its own; the others send their place, so Character is 1,
    // Weapon 2 and Item 3. The code sits between two unused bytes and one more, and that layout
    // must be kept.
    const int code = tab == eShopType::Capsule ? static_cast<int>(TapNumber::Capsule) : IndexOf(tab);
    SendToGameServer(QV_ENTERFORCESETTING_REQ, Unused<std::uint8_t, 2>(), U8(code), Unused<std::uint8_t>());
}

// Bought or refused, the message comes first and the open offer is then confirmed away. Only a
// refusal ends the waiting display here.
void LobbyShopUI::Buy_CashItem_Ack(std::int8_t result) {
    const bool isBought = result == Purchase::kBought;
    if (isBought) {
        ShowPurchase();
    } else {
        UIManager::OpenTextUI(GetLanguageText(kPurchaseTitle),
                              GetLanguageText(Purchase::kFailedText) + "\n" + GetLanguageText(ReasonOf(result)));
    }
    if (auto* popup = UIManager::IfOpen<Popup_Info>())
        popup->OnClick_Confirm();
    // The popup of a package would go on waiting for its contents.
    if (!isBought)
        UIManager::CloseWaiting();
    // An open event popup asks for its items again after either result.
    if (UIManager::IsOpen(eUItype::Popup_Event))
        Lobby_MainUI::EventItem_Req();
}

void LobbyShopUI::ShowPurchase() {
    // In the tutorial no message confirms the purchase. The cells are refreshed even when no guide
    // is found.
    if (Tutorial::IsTutorial()) {
        if (curShopType == eShopType::Character)
            SetBasicCharacter();
        // Only the purchase that the guide asks for moves it on: another would skip a stage.
        if (auto* guide = UIManager::FindUI<Tutorial_Manager>()) {
            const Tutorial_Type stage = Tutorial::tutorial_Type;
            if (curShopType == eShopType::Weapon && stage == Tutorial_Type::WeaponShop) {
                guide->Tutorial_WeaponShopEnd();
            } else if (curShopType == eShopType::Character && stage == Tutorial_Type::CharacterShop) {
                guide->ShowPanel(Tutorial_Manager::kShopGuide, false);
                guide->Tutorial_NextStageOpen();
            }
        }
        // The guide's purchase shows as owned at once, as any other does.
        RefreshItem();
        return;
    }
    // The message is held back while another text popup is open or the joint purchase has isDelay
    // set. The cells are drawn again in either case.
    const auto* buyAll = UIManager::FindUI<Popup_PurchaseAll>();
    if (!UIManager::IsOpen(eUItype::TextUI) && !(buyAll && buyAll->isDelay))
        UIManager::OpenTextUI(kPurchaseTitle, Purchase::kBoughtText);
    RefreshItem();
}

void LobbyShopUI::RefreshItem() {
    // Until the shop is first opened curShopType is None, which would index Modules at -1.
    if (isOpen())
        Modules[IndexOf(curShopType)]->RefreshItems();
}

void LobbyShopUI::SetBasicCharacter() {
    LobbyUserData& account = MyAccount();
    // An empty list has no last element to read below.
    if (account.qv_character.empty())
        return;
    // The newest character is the one just bought; an account that had none before has only that one.
    account.fg_usn = account.qv_character.back().ig_usn;
    // The account is changed before the request goes out and without waiting for a reply, so
    // ViewCharacter runs with the new choice already recorded.
    SendToGameServer(QV_SAVEBASICCHARACTERINDB_REQ, account.fg_usn);
    if (Lobby_MainUI::Instance)
        Lobby_MainUI::Instance->ViewCharacter(false);
}

} // namespace corvane
