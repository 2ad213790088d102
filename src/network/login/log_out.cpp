/*
 * Ends the platform sign-in, resets the stored choice and the account record, drops the TCP
 * connection and loads the title scene. SignOutOf picks its branch by the record's platform, so it
 * has to run before the record goes back to PC.
 */
#include "network/login/log_out.h"

#include "engine/platform/preferences.h"
#include "foundation/records/user_info.h"
#include "foundation/scenes/load_scene_manager.h"
#include "network/bridges/facebook_script.h"
#include "network/bridges/gpgs_script.h"
#include "network/bridges/ios_script.h"
#include "network/bridges/sign_in_choice.h"
#include "network/game_net.h"

namespace corvane {
namespace {

void SignOutOf(PlatformType platform) {
    if (platform == PlatformType::Google && GPGSscript::Instance()->GPGSLogin) {
        GPGSscript::Instance()->GoogleLoginToggle(false);
    } else if (platform == PlatformType::Facebook) {
        FacebookScript::Instance()->FacebookLoginToggle(false);
    } else if (platform == PlatformType::Apple) {
        Identity::current().SignOut();
        IOSScript::Instance()->SignOut();
        IOSScript::Instance()->IOSLogin = false;
    }
    // A linked Facebook user leaves this device too, but stays linked to the account.
    if (FacebookSignIn& facebook = FacebookSignIn::current(); facebook.accessToken())
        facebook.LogOut();
}

} // namespace

void LogOut() {
    LobbyUserData& user = MyAccount();
    SignOutOf(user.platform_type);
    // With None stored, the login screen offers its buttons again; a choice left here would make
    // LoginButtonInit start the old sign-in by itself.
    StoreSignInChoice(SignInChoice::None);
    Preferences::Save();
    user.already_platform_login = false;
    user.platform_id.clear();
    user.platform_type = PlatformType::PC;
    GameNet::Instance()->TCP().Disconnect();
    LoadSceneManager::instance().LogOut = true;
    LoadSceneManager::LoadScene(eSceneType::Title);
}

} // namespace corvane
