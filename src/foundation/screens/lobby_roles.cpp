/*
 * Decides which parts of the lobby's top bar go with the screen being opened. ArrangeFor picks a
 * case by screen type and calls the bar's virtual setters, directly or through two helpers that
 * bundle common settings.
 */
#include "foundation/screens/lobby_roles.h"

namespace corvane {

void LobbyTopBar::ArrangeFor(eUItype screen) {
    using enum eUItype;
    // The money box starts hidden, so a case has to show it again; a screen without a case changes
    // nothing else.
    PropertySetting(false);
    switch (screen) {
    case LoginUI: HideChat(); break;
    case Lobby_MainUI: PropertySetting(true); break;
    case ChannelSelectUI:
    case ServerSelectUI:
    case LobbyMailUI: BottomMenuSetting(false); [[fallthrough]];
    case Lobby_PlayerInfoUI:
    case Lobby_LobbyRoomUI:
    case ButtonSettingUI:
    case ExperienceUI:
        exitButtonSetting(true);
        HideChat();
        break;
    case Lobby_EnterRoomUI:
    case Lobby_WaitingRoomUI:
        MakeRoomForPage(false);
        DefultChattingSetting(true, true);
        break;
    case LobbyShopUI:
    case InventoryUI: PropertySetting(true); [[fallthrough]];
    case RankingUI:
    case Lobby_EventPageUI:
    case EmbleUI:
    case Lobby_OptionUI:
    case LobbyClanUI:
    case LobbyFriendsUI:
    case Lobby_BattlePass:
        // The shop falls through to here as well, but the comparison gives true for InventoryUI
        // alone, so the shop shows money without the character.
        MakeRoomForPage(screen == InventoryUI);
        HideChat();
        break;
    default: break;
    }
}

void LobbyTopBar::MakeRoomForPage(bool showsCharacter) {
    exitButtonSetting(true);
    CharacterOnOffSetting(showsCharacter);
    BottomMenuSetting(false);
    OnClick_Menu(true);
}

void LobbyTopBar::HideChat() {
    DefultChattingSetting(false, false);
    MainChattingSetting(false);
}

} // namespace corvane
