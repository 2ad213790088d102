// Going back through the lobby's screens, by the back button and the back key.

#include "battle_scene/tutorial/tutorial.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "foundation/popups/text_ui.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/widgets/button_animation.h"
#include "items/inventory/inventory_ui.h"
#include "lobby/main_page/lobby_main_ui.h"
#include "lobby/room/lobby_enter_room_ui.h"
#include "lobby/room_list/lobby_waiting_room_ui.h"
#include "lobby/top_bar/feature_screens.h"
#include "lobby/top_bar/lobby_top_ui.h"
#include "network/title/core.h"
#include "network/web_view/web_view_controller.h"
#include "network/web_view/web_view_manager.h"

#include <algorithm>

namespace corvane {
namespace {

// Seconds between a press of the back button and the step back.
constexpr float backbuttonDelayTime = 0.25f;

constexpr TextId kBack{22};
constexpr TextId kBackInRoomList{1762};
constexpr TextId kBackInRoom{1763};

bool IsHome(eUItype screen) {
    // The bar counts as home too, since it can be reported as the front screen when no page lies
    // over it.
    return screen == eUItype::Lobby_MainUI || screen == eUItype::LobbyTopUI;
}

/// The shown popup in front of the others: the back key closes what the player sees first, not what opened first.
UIBase* FrontOpenPopup() {
    // The first open popup is kept unless a later one shares its parent and has a higher sibling
    // index. Of two siblings at 2 and 5, the one at 5 wins; popups under different parents are not
    // compared, so the earlier one in the list stays. The bar is passed over, or the back key
    // would close it.
    UIBase* front = nullptr;
    for (UIBase* popup : UIManager::GetUIGroupList(eUIGroup::PopUp)) {
        if (!popup->isOpen() || popup->type() == eUItype::LobbyTopUI)
            continue;
        const Object* parent = popup->object().parent();
        if (!front ||
            (parent == front->object().parent() && popup->object().siblingIndex() > front->object().siblingIndex()))
            front = popup;
    }
    return front;
}

void GoBackInWebView(WebViewController& screen) {
    // Steps back inside the web page while it has somewhere to go, and then closes the screen by
    // its own cancel button.
    WebViewManager& web = *WebViewManager::Instance();
    if (web.checkCanGoBack())
        web.BackWebVies();
    else
        screen.cancle_btn();
}

void DropClosedScreensFromHistory() {
    // A reference to the live list, which shrinks as entries are removed. Closed screens go from
    // the end only, and the last entry stays: main, shop, mail with the last two closed becomes
    // main alone. A closed entry below an open one is left.
    const std::vector<eUItype>& history = UIManager::instance().nowUI;
    while (history.size() > 1 && !UIManager::IsOpen(history.back()))
        UIManager::RemoveFromHistory(history.back());
}

void CloseScreen(eUItype screen) {
    // Leaving a feature screen while in a room puts the player's status back: Ready for the host
    // and None for a guest. Leaving other screens sends nothing.
    const auto* room = UIManager::IfOpen<Lobby_EnterRoomUI>();
    if (room && std::ranges::count(kFeatureScreens, screen) > 0)
        LobbyTopUI::StatusChange(room->host ? StatusType::Ready : StatusType::None);
    if (auto* list = UIManager::IfOpen<Lobby_WaitingRoomUI>(); list && screen == eUItype::Lobby_WaitingRoomUI)
        list->OnClick_DivisionRoomFilter(true);
    if (UIBase* open = UIManager::FindUI(screen))
        UIManager::UIBack(*open);
    // Done even if the screen was not found, so that it cannot come up as the front one again.
    UIManager::RemoveFromHistory(screen);
}

} // namespace

void LobbyTopUI::Update() {
    // The key does nothing during the tutorial or while loading.
    if (Input::WentDown(Key::Escape) && !Tutorial::IsTutorial() && !UIManager::IsOpen(eUItype::Popup_LoadingUI))
        OnBackKey();
}

void LobbyTopUI::BackSoundPlay() {
    ButtonAnimation::PlayButtonSound();
}

// Tries the layers from front to back and stops at the first that takes the key: web view, message
// box, popup, then the page history. With the main page alone in the history it asks whether to
// quit.
void LobbyTopUI::OnBackKey() {
    if (auto* webScreen = UIManager::IfOpen<WebViewController>()) {
        GoBackInWebView(*webScreen);
        return;
    }
    // A message box stands in front of every popup and waits for its answer.
    if (auto* box = UIManager::IfOpen<TextUI>()) {
        ButtonAnimation::PlayButtonSound();
        box->OnBackKey();
        return;
    }
    UIBase* popup = FrontOpenPopup();
    const std::vector<eUItype>& history = UIManager::instance().nowUI;
    // Leaves before the sound, so a key press with nothing to close stays silent.
    if (!popup && history.empty())
        return;
    BackSoundPlay();
    if (popup)
        popup->OnClose();
    else if (history == std::vector{eUItype::Lobby_MainUI})
        Core::AskToQuit();
    else
        OnClick_Back();
}

void LobbyTopUI::OnClick_Back() {
    // The waiting popup goes up at once and covers the delay before the routine acts.
    UIManager::OpenWaiting();
    StartRoutine(DelayBackButton());
}

Routine LobbyTopUI::DelayBackButton() {
    co_await Seconds(backbuttonDelayTime);
    // Has to come before the front screen is read, since a page may have closed by other means and
    // still be listed. Both happen after the delay, so they see the lobby as it is then.
    DropClosedScreensFromHistory();
    const eUItype front = UIManager::frontLobbyUI();
    if (front == eUItype::Lobby_EnterRoomUI) {
        // The server's answer closes the room's screen and the waiting popup.
        UIManager::GetUI<Lobby_EnterRoomUI>()->GameServer_LeaveRoom_Req();
        mainPage().CharacterObjSetting(PageState::None);
        co_return;
    }
    if (IsHome(front)) {
        ShowMenuState();
    } else if (front != eUItype::None) {
        // The front screen is asked for again after the close, because the bar is arranged for the
        // one now uncovered. With no front screen at all, only the waiting popup is closed.
        CloseScreen(front);
        ReturnTo(UIManager::frontLobbyUI());
    }
    UIManager::CloseWaiting();
}

void LobbyTopUI::LeaveEnterRoom() {
    // Call this once the room's screen is gone, or the bar would be arranged for the room again.
    ReturnTo(UIManager::frontLobbyUI());
}

void LobbyTopUI::ShowMenuState() {
    PropertySetting(true);
    exitButtonSetting(false);
    mainPage().CharacterObjSetting(PageState::MainLobby);
    BottomMenuSetting(true);
    // Forced, so an open menu shuts and a shut one stays shut.
    OnClick_Menu(true);
    DefultChattingSetting(true, false);
}

// Changes only what the uncovered screen needs and leaves the rest as it was. For the event page
// that means the plain caption, no money box and no character, while the bottom menu and chat box
// keep their state.
void LobbyTopUI::ReturnTo(eUItype screen) {
    const bool isRoom = screen == eUItype::Lobby_EnterRoomUI;
    const bool isRoomList = screen == eUItype::Lobby_WaitingRoomUI;
    exitButtonText->SetTextId((isRoom ? kBackInRoom : isRoomList ? kBackInRoomList : kBack).value);
    if (IsHome(screen)) {
        ShowMenuState();
        SendMailCheck();
    }
    if (isRoom)
        exitButtonSetting(true);
    if (isRoom || isRoomList) {
        BottomMenuSetting(false);
        DefultChattingSetting(true, true);
    }
    if (isRoom || isRoomList || screen == eUItype::Lobby_EventPageUI) {
        PropertySetting(false);
        mainPage().CharacterObjSetting(PageState::None);
    }
    // The inventory may have lain under the shop, so its contents are drawn afresh when it comes
    // forward.
    if (auto* inventory = UIManager::IfOpen<InventoryUI>(); inventory && screen == eUItype::InventoryUI)
        inventory->InventoryRenew();
}

} // namespace corvane
