#pragma once

#include "community/profile/profile_buffer.h"
#include "engine/ui/sprite.h"
#include "foundation/screens/ui_base.h"

namespace corvane {

enum class FriListType { None, Friends, SocialFri, Request };

/// The player's friends, Facebook friends and friend requests. It also gathers the notices of a viewed profile.
class LobbyFriendsUI final : public UIBase {
public:
    enum class Tab { Friends, Facebook, Requests };

    void OnCreate() override;
    void OnOpen(const UIArgs& args = {}) override;
    void OnClose() override;

    bool IsOn(Tab tab) const;
    /// Shows that tab's list and asks for it anew, if its toggle is on.
    void ToggleTab(Tab tab);
    /// Shows the tab's list and asks for its contents.
    void ChangeTab(Tab tab);

    static void FriendList_Req();
    static void RequestFriendList_Req();
    static void InviteFriend_Req(std::string_view nickname);
    static void DeleteFriend_Req(std::string_view nickname);
    static void AnswerRequest(bool accept, std::string_view nickname);
    /// Lights the top bar's marks for a request that waits.
    static void MarkTopBar();

    void RefreshFriendList();
    void RequestFriendList_Ack();
    void FriendStateChange(std::string_view nick, std::int16_t state);
    /// A request has come in.
    void Propose_Friend_Req();
    /// Adds a Facebook friend.
    void CreateFriOBJ(const std::string& uid, std::string_view name, SpritePtr picture);

    /// Asks whether there is such a player, and then for the profile.
    void CheckProfile(std::string nickname);
    void UserProfile_Check_Ack(std::int32_t result);
    /// Every request for a profile goes through here, so that none is completed by the notices of an earlier one.
    static void ProfileInfo_Req(std::string_view nickname);
    // Each keeps its notice's part of the profile and opens the profile once all parts are in.
    void ProfileInfoSet(const ProfileInfo& info);
    void ProfileEquipInfo(const ProfileBuffer::Figure& character);
    void ProfileWeaponInfo(std::vector<QV_WARE> ware_info);
    void ProfileItemInfo(std::vector<QV_ITEM> qv_user_item);
    void ProfileClanInfo(std::string clan_name);
    /// Opens the profile once all its notices have arrived.
    void ProfileAllSetting();

    ProfileBuffer profile;

private:
    void Started() override;
    void PlatformCheck();
    void FacebookButtonCheck();
    /// There is no other sign-in service to switch to from this screen.
    void LineLoginToggle() {}
    void FacebookState(bool state);
    Routine ILogin(bool state);
    static void SocialFriendsList();
    void SearchAndRequest();
    void shareBtn();
    /// Shows or hides every row of both lists.
    void ContentChildSetActive(bool isActive);
    void CreateFriOBJ(FriListType type, const QV_Friend& person);

    std::array<Ref<Toggle>, 3> tabs_;
    Ref<Object> Google;
    Ref<Object> Apple;
    Ref<Object> Bfacebook;
    Ref<Object> FriOBJ;
    Ref<ScrollView> QVUContent;
    Ref<ScrollView> FBContent;
    Ref<ScrollView> friRequest;
    Ref<InputField> searchInputField;
    Ref<Object> alarmObj;
    /// Whose profile follows on the answer to the check.
    std::string checkedNickname_;
    RoutineHandle facebookWatch_;
};

} // namespace corvane
