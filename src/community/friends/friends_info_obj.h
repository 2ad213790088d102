#pragma once

#include "community/friends/lobby_friends_ui.h"

namespace corvane {

/// One row of the friends screen: a friend, a request or a Facebook friend.
class FriendsInfoOBJ final : public WidgetOwner {
public:
    void QVUExchangeInfo(FriListType type, const QV_Friend& person);
    void FacebookExchangeInfo(const std::string& id, std::string_view name, SpritePtr picture);
    void ShowState(std::int16_t state);
    void FriendDelete();

    const std::string& friendName() const { return fName; }

private:
    /// Once; a row may be filled inside a list that is hidden.
    void BindWidgets();
    void ProfileView();
    void Whisper();
    void Delete();
    void RequestFriends(bool accept);
    /// Answers the friend request of that player, whichever row shows it.
    static void RequestFriend_Accept(std::string_view nick, bool accept);
    /// The same answer as RequestFriend_Accept; a refusal is an answer with accept false.
    static void RequestFriend_Reject(std::string_view nick, bool accept) { RequestFriend_Accept(nick, accept); }
    void SendFacebookUidMessage();

    Ref<Object> QVU;
    Ref<Object> QVUgridBtnDefault;
    Ref<Object> QVUgridBtnReceive;
    /// On friend rows and request rows alike.
    Ref<Object> QVUgridBtnDelete;
    Ref<Object> LogOff;
    Ref<Image> Urank;
    Ref<Image> Uemble;
    Ref<Image> Utitle;
    Ref<Text> Uname;
    std::string fName;
    std::int16_t fState = kFriendOffline;

    Ref<Object> Facebook;
    Ref<Text> nickname;
    Ref<Image> pic;
    std::string uid;
};

} // namespace corvane
