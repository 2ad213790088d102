#pragma once

#include "engine/platform/sign_in.h"
#include "engine/ui/sprite.h"
#include "foundation/singletons/mono_singleton.h"

#include <map>

namespace corvane {

/// One Facebook friend.
struct FB_userInfo {
    std::string uid;
    std::string name;
    SpritePtr pic;
};

/// Signs in with Facebook, or links it to another sign-in, and fetches the player's friends there.
class FacebookScript final : public MonoSingleTon<FacebookScript> {
public:
    void FacebookInitialize();
    /// Logs in as soon as the client is initialised.
    void FacebookAutoLogin();
    void FacebookLoginToggle(bool toggle);
    /// Fetches the friends that are not in `FBlist` yet, then closes the waiting popup.
    void DealWidthFBMenu(bool isLoggedIn);

    /// The account record holds the Facebook user. A mere link leaves this false.
    bool FBLogin = false;
    /// By Facebook user id.
    std::map<std::string, FB_userInfo> FBlist;
    /// The friend whose picture arrived last.
    FB_userInfo UserInfoList;
    /// How many friends the last friend list named.
    std::int32_t FBapiCnt = 0;
    std::optional<FacebookSignIn::AccessToken> aToken;

private:
    Routine LogIn();
    void OnLoggedIn(ServiceOutcome outcome);
    Routine Identify();
    void OnIdentified(ServiceOutcome outcome);
    void LogOut();

    void OnFriendList(const std::optional<std::string>& json);
    Routine DownloadFriend(FB_userInfo person, std::string pictureUrl);
    Routine CloseWaitingAfter(std::vector<RoutineHandle> downloads);

    RoutineHandle logIn_;
};

} // namespace corvane
