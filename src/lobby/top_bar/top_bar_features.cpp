// The top bar's ways to the feature screens and popups.

#include "engine/core/settings.h"
#include "engine/platform/application.h"
#include "foundation/popups/popup_notice.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/windows/lobby_option_ui.h"
#include "items/inventory/inventory_ui.h"
#include "lobby/main_page/lobby_main_ui.h"
#include "lobby/top_bar/feature_screens.h"
#include "lobby/top_bar/lobby_top_ui.h"
#include "network/send.h"
#include "network/web_view/web_view_manager.h"

#include <algorithm>

namespace corvane {
namespace {

// Seconds between a tap on the inventory button and the switch.
constexpr float kInventoryDelay = 0.2f;
constexpr std::string_view kAllMail = "A";

constexpr TextId kFirstNoticeLine{5000};
// There is one indent for each line of text, and the array's length sets how many lines are shown.
// If the length is raised without a new value, the extra indent is 0.
constexpr std::array<float, 18> kNoticeIndents{0,   100, 0,   100, 660, 660, 660, 660, 0,
                                               100, 660, 660, 660, 0,   100, 100, 100, 100};

/// The shop opens over these instead of in their place, so that going back returns to them.
constexpr std::array kPagesUnderShop{eUItype::InventoryUI, eUItype::Lobby_EventPageUI};

void TellRoom(StatusType status) {
    // Outside a room there is no one to tell, so the status is sent only while the room's screen
    // is open.
    if (UIManager::IsOpen(eUItype::Lobby_EnterRoomUI))
        LobbyTopUI::StatusChange(status);
}

} // namespace

// Asks for the shop rather than opening it. CloseUI merely starts a routine that waits for the
// shop, so the old screen stays visible until the shop is open.
void LobbyTopUI::OnClick_Shop() {
    if (UIManager::IsOpen(eUItype::LobbyShopUI))
        return;
    CloseUI(eUItype::LobbyShopUI);
    BeforeMoveTap(TapNumber::Capsule);
    OnClick_Menu(true);
    TellRoom(StatusType::Other);
}

void LobbyTopUI::OnClick_Event(bool isSilent) {
    if (isSilent) {
        SendToGameServer(QV_ATTENDANCE_INFO_REQ);
    } else if (BeginSwitchTo(eUItype::Lobby_EventPageUI)) {
        SendToGameServer(QV_ATTENDANCE_INFO_REQ);
        UIManager::OpenWaiting();
        FinishSwitchTo(eUItype::Lobby_EventPageUI);
    }
}

void LobbyTopUI::OnClick_Emblem() {
    // Tested before SwitchTo, which opens the page; a tap while it is open sends no request.
    if (!UIManager::IsOpen(eUItype::EmbleUI))
        BeforeMoveTap(TapNumber::Emblem);
    SwitchTo(eUItype::EmbleUI);
}

void LobbyTopUI::OnClick_Inventory() {
    // An inventory lying under the shop does not count as in front, so a tap then still runs the
    // switch and closes the shop. While `inven` holds a routine, further taps start no second one.
    const bool isInFront = UIManager::IsOpen(eUItype::InventoryUI) && !UIManager::IsOpen(eUItype::LobbyShopUI);
    if (!isInFront && !inven)
        inven = StartRoutine(openInven());
}

Routine LobbyTopUI::openInven() {
    co_await Seconds(kInventoryDelay);
    // With the shop open over the event page, this picks the shop, and ClosePagesUnderShop below
    // picks the event page. Both closes wait for the inventory to be open.
    CloseUI(eUItype::InventoryUI);
    BeforeMoveTap(TapNumber::Inventory);
    UIManager::OpenUI(eUItype::InventoryUI);
    ClosePagesUnderShop(eUItype::InventoryUI);
    TellRoom(StatusType::Inventory);
    OnClick_Menu(true);
    mainPage().CharacterObjSetting(PageState::Inventory);
}

void LobbyTopUI::OnClick_BattlePass() {
    if (!BeginSwitchTo(eUItype::Lobby_BattlePass))
        return;
    FinishSwitchTo(eUItype::Lobby_BattlePass);
    OnClick_BattlePassGO();
}

void LobbyTopUI::OnClick_BattlePassGO() {
    // This can be called on its own as well, so it makes its own test for an open page.
    if (UIManager::IsOpen(eUItype::Lobby_BattlePass))
        return;
    UIManager::OpenWaiting();
    SendToGameServer(QV_PLATFORM_BATTLEPASS_INFO_REQ);
}

void LobbyTopUI::OnClick_MailBox() {
    if (!UIManager::IsOpen(eUItype::LobbyMailUI))
        SendToGameServer(QV_PLATFORM_MAIL_INFO_REQ, kAllMail);
    SwitchTo(eUItype::LobbyMailUI);
}

void LobbyTopUI::OnClick_Clan() {
    SwitchTo(eUItype::LobbyClanUI);
}

void LobbyTopUI::OnClick_Friend() {
    // Only a real switch clears the friend markers. `friendInviteAlarmCheck` is left alone, so the
    // marker on the menu can stay.
    if (SwitchTo(eUItype::LobbyFriendsUI))
        FriendAlarm(false);
}

void LobbyTopUI::OnClick_Setting() {
    // Set before the page opens, so that it is there to be read; a page already open is not
    // redirected.
    if (!UIManager::IsOpen(eUItype::Lobby_OptionUI))
        Lobby_OptionUI::openType = Lobby_OptionUI::kOpenOnAccount;
    SwitchTo(eUItype::Lobby_OptionUI);
}

void LobbyTopUI::OnClick_Rank() {
    SwitchTo(eUItype::RankingUI);
}

void LobbyTopUI::OnClick_Recharging(int goodsNum) {
    // The kind of offer and the flag are stored before the shop opens, as it takes its starting
    // place from them. A shop already open is run through OnOpen again so that it picks them up.
    curMoneyType = goodsNum;
    gotoCashShop = true;
    if (UIManager::IsOpen(eUItype::LobbyShopUI))
        UIManager::FindUI(eUItype::LobbyShopUI)->OnOpen();
    else
        OnClick_Shop();
    if (auto* inventory = UIManager::IfOpen<InventoryUI>())
        inventory->OnOff_RepairStateButton(false);
}

void LobbyTopUI::OnClick_Discount() {
    UIManager::OpenUI(eUItype::Popup_Event);
    Lobby_MainUI::EventItem_Req();
}

void LobbyTopUI::OnClick_WarHorseEvent() {
    Lobby_MainUI::XMas_Attendance_REQ();
}

void LobbyTopUI::OnClick_FaceBook() {
    // The same condition sets "hasSocialPage" when the bar opens.
    if (Application::platform() != Platform::Android)
        return;
    UIManager::instance().isOpenWebView = false;
    WebViewManager::Instance()->OpenWebView(Settings::String("social_url"), WebViewManager::UsualMargins());
}

void LobbyTopUI::OnClick_Notices() {
    Popup_Notice::Args lines;
    for (const float indent : kNoticeIndents)
        lines.push_back({GetLanguageText(kFirstNoticeLine + static_cast<int>(lines.size())), indent});
    UIManager::OpenUI<Popup_Notice>(std::move(lines));
}

bool LobbyTopUI::SwitchTo(eUItype feature) {
    // The screen to close is picked before the new one opens, and the remaining steps follow the
    // opening.
    if (!BeginSwitchTo(feature))
        return false;
    UIManager::OpenUI(feature);
    FinishSwitchTo(feature);
    return true;
}

bool LobbyTopUI::BeginSwitchTo(eUItype feature) {
    if (UIManager::IsOpen(feature))
        return false;
    CloseUI(feature);
    return true;
}

void LobbyTopUI::FinishSwitchTo(eUItype feature) {
    OnClick_Menu(true);
    TellRoom(StatusType::Other);
    ClosePagesUnderShop(feature);
    mainPage().CharacterObjSetting(PageState::None);
}

void LobbyTopUI::CloseUI(eUItype openType) {
    // Finds only the first open screen in the order of the array, leaving out the one being
    // opened. With the shop over the inventory and the clan page asked for, it picks the shop; the
    // inventory is left to ClosePagesUnderShop.
    const auto open = std::ranges::find_if(
        kFeatureScreens, [openType](eUItype screen) { return screen != openType && UIManager::IsOpen(screen); });
    if (open != kFeatureScreens.end())
        StartRoutine(DelayClose(openType, *open));
}

void LobbyTopUI::ClosePagesUnderShop(eUItype openType) {
    for (const eUItype page : kPagesUnderShop) {
        // CloseUI may have picked the same page already. Both routines then run, and DelayClose
        // tests again whether the page is open before closing it.
        if (page != openType && UIManager::IsOpen(page))
            StartRoutine(DelayClose(openType, page));
    }
}

Routine LobbyTopUI::DelayClose(eUItype openType, eUItype closeType) {
    co_await NextFrame();
    // Keeps the old screen up until the new one is there, so there is no gap between them.
    co_await Until([openType] { return UIManager::IsOpen(openType); });
    if (UIManager::IsOpen(closeType)) {
        // Returns before the history is touched, so a page under the shop stays both open and
        // listed, and going back finds it.
        if (openType == eUItype::LobbyShopUI && std::ranges::count(kPagesUnderShop, closeType) > 0)
            co_return;
        UIManager::CloseUI(closeType);
    }
    // Also reached when the page was closed in the meantime, so its entry does not linger.
    UIManager::RemoveFromHistory(closeType);
}

} // namespace corvane
