/*
 * Preselects the account's country and sends the chosen one to the game server. The choice is kept
 * in saveNcode, and the account record is not changed here.
 */
#include "network/login/popup_country_change.h"

#include "community/friends/lobby_friends_ui.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/windows/option_buttons.h"
#include "network/bridges/java_plugin.h"
#include "network/send.h"

namespace corvane {

REGISTER_COMPONENT(Popup_Country_Change);

void Popup_Country_Change::OnCreate() {
    UIBase::OnCreate();
    Bind(Country_set, "Country_set");
    BindClick("changeButton", &Popup_Country_Change::OnChangeButton);
    BindClick("closeButton", &Popup_Country_Change::OnCloseButton);
}

void Popup_Country_Change::OnOpen(const UIArgs& args) {
    UIBase::OnOpen(args);
    // The options are numbered by eCountyType, as OnChangeButton casts the chosen number straight
    // to it.
    Country_set->TouchButton(MyAccount().nCode);
}

void Popup_Country_Change::OnChangeButton() {
    saveNcode = Country_set->choose;
    // Holds until the login screen next opens, which asks the device again.
    JavaPlugin::instance().CountryType = static_cast<eCountyType>(saveNcode);
    SendToGameServer(QV_PLATFORM_UPDATE_COUNTRY_CODE_REQ, saveNcode);
    OnClose();
}

void Popup_Country_Change::OnCloseButton() {
    LobbyFriendsUI::ProfileInfo_Req(MyAccount().nick);
    OnClose();
}

} // namespace corvane
