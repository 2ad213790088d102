/*
 * Logs in to Facebook and then decides what that login means. With no Google or Apple sign-in
 * present, the Facebook token is passed to the identity service and the account record takes the
 * Facebook user; otherwise the game server is only told of a link. The friend list is a separate
 * path: one query, one download routine for each new friend, and a last routine that closes the
 * waiting popup when they have all ended. FBlist carries the known friends from one fetch to the
 * next.
 */
#include "network/bridges/facebook_script.h"

#include "community/friends/lobby_friends_ui.h"
#include "engine/core/clock.h"
#include "engine/platform/http.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "network/bridges/gpgs_script.h"
#include "network/bridges/ios_script.h"
#include "network/bridges/sign_in_choice.h"
#include "network/send.h"

namespace corvane {
namespace {

constexpr std::int32_t kLinked = 1;
constexpr std::int32_t kUnlinked = 0;
constexpr int kPictureTries = 3;
constexpr float kPictureTimeOut = 5;

// Separates a main sign-in from a mere link: true means that another platform already owns the
// account record.
bool IsSignedInElsewhere() {
    return GPGSscript::Instance()->GPGSLogin || IOSScript::Instance()->IOSLogin;
}

void ReportActivation() {
    if (FacebookSignIn& facebook = FacebookSignIn::current(); facebook.isInitialized())
        facebook.ReportActivation();
}

void PauseWhileHidden(bool isGameShown) {
    // A scale of 0 halts scaled game time while the game is hidden, and 1 lets it run again.
    Time::SetScale(isGameShown ? 1 : 0);
}

} // namespace

REGISTER_COMPONENT(FacebookScript);

void FacebookScript::FacebookInitialize() {
    if (FacebookSignIn::current().isInitialized())
        ReportActivation();
    else
        FacebookSignIn::current().Initialize({this, ReportActivation}, {this, PauseWhileHidden});
}

void FacebookScript::FacebookAutoLogin() {
    // An earlier attempt may still be waiting for initialisation; left alone, it would log in a
    // second time.
    logIn_.Stop();
    logIn_ = StartRoutine(LogIn());
}

void FacebookScript::FacebookLoginToggle(bool toggle) {
    if (toggle)
        FacebookAutoLogin();
    else
        LogOut();
}

Routine FacebookScript::LogIn() {
    co_await Until([] { return FacebookSignIn::current().isInitialized(); });
    FacebookSignIn::current().LogIn({"public_profile", "user_friends", "email"}, {this, &FacebookScript::OnLoggedIn});
}

void FacebookScript::OnLoggedIn(ServiceOutcome outcome) {
    const std::optional<FacebookSignIn::AccessToken> token = FacebookSignIn::current().accessToken();
    // An outcome without a token counts as a failure too. The stored choice is given up only if no
    // other sign-in holds, so a failed link does not disturb a Google or Apple player.
    if (outcome == ServiceOutcome::Failed || !token) {
        if (!IsSignedInElsewhere())
            AbandonSignIn();
        return;
    }

    aToken = token;
    if (!IsSignedInElsewhere()) {
        MyAccount().platform_type = PlatformType::Facebook;
        MyAccount().platform_id = token->userId;
        StartRoutine(Identify());
    }
    SendToGameServer(QV_FACEBOOK_LOGIN_REQ, token->userId, kLinked);
    if (auto* friends = UIManager::FindUI<LobbyFriendsUI>(); friends && friends->IsOn(LobbyFriendsUI::Tab::Facebook))
        DealWidthFBMenu(true);
}

Routine FacebookScript::Identify() {
    // Identity needs the token's text, which may still be empty when the login reports back.
    co_await Until([this] { return !aToken->text.empty(); });
    Identity::current().SignIn({.issuer = Identity::Issuer::Facebook, .token = aToken->text},
                               {this, &FacebookScript::OnIdentified});
}

void FacebookScript::OnIdentified(ServiceOutcome outcome) {
    if (outcome == ServiceOutcome::Success && Identity::current().user())
        FBLogin = true;
    else
        AbandonSignIn();
}

void FacebookScript::LogOut() {
    // As the main sign-in, Facebook ends the identity session. As a link it leaves that session
    // alone and has the server remove the link, which needs the user id from aToken.
    if (!IsSignedInElsewhere())
        Identity::current().SignOut();
    else if (aToken)
        SendToGameServer(QV_FACEBOOK_LOGIN_REQ, aToken->userId, kUnlinked);
    FacebookSignIn::current().LogOut();
    FBLogin = false;
}

void FacebookScript::DealWidthFBMenu(bool isLoggedIn) {
    if (isLoggedIn)
        FacebookSignIn::current().Query("/me/friends?fields=id,name,picture", {this, &FacebookScript::OnFriendList});
}

void FacebookScript::OnFriendList(const std::optional<std::string>& json) {
    // A missing or unreadable answer becomes empty data, so the routine that closes the waiting
    // popup is still started.
    const Data answer = Data::Parse(json.value_or("")).value_or(Data{});
    std::vector<RoutineHandle> downloads;
    // Counts the entries before any are skipped: ten named friends give 10, even if four are
    // already in FBlist and at most six are downloaded.
    FBapiCnt = static_cast<std::int32_t>(answer["data"].items().size());
    for (const Data& entry : answer["data"].items()) {
        const FB_userInfo person{entry["id"].AsString(), entry["name"].AsString(), nullptr};
        const std::string pictureUrl = entry["picture"]["data"]["url"].AsString();
        if (!person.uid.empty() && !person.name.empty() && !pictureUrl.empty() && !FBlist.contains(person.uid))
            downloads.push_back(StartRoutine(DownloadFriend(person, pictureUrl)));
    }
    StartRoutine(CloseWaitingAfter(std::move(downloads)));
}

// A friend whose picture fails in all three tries is not entered in FBlist, so the next fetch
// tries again.
Routine FacebookScript::DownloadFriend(FB_userInfo person, std::string pictureUrl) {
    for (int tries = 0; tries < kPictureTries && !person.pic; ++tries) {
        const HttpRequest request{pictureUrl, kPictureTimeOut};
        co_await NextFrame();
        co_await Until([&] { return request.isDone(); });
        if (request.succeeded())
            person.pic = Sprite::FromBytes(request.body());
    }
    if (person.pic)
        UserInfoList = person;
    // Two answers may have named the same friend.
    if (person.pic && FBlist.try_emplace(person.uid, person).second)
        UIManager::GetUI<LobbyFriendsUI>()->CreateFriOBJ(person.uid, person.name, person.pic);
}

Routine FacebookScript::CloseWaitingAfter(std::vector<RoutineHandle> downloads) {
    // The downloads are already running side by side; awaiting them in turn just means that the
    // slowest one decides when the popup closes.
    for (const RoutineHandle download : downloads)
        co_await download;
    UIManager::CloseWaiting();
}

} // namespace corvane
