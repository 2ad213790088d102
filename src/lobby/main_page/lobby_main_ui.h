#pragma once

#include "foundation/screens/lobby_roles.h"
#include "foundation/screens/ui_base.h"

namespace corvane {

class ExperienceUI;
class RawImageControl;
struct QV_CHARACTER;

/// The lobby's home: who the player is, and the one 3D character, which it also places for the other pages.
class Lobby_MainUI final : public UIBase, public LobbyCharacterStage {
public:
    /// The page of the current lobby scene.
    static inline Ref<Lobby_MainUI> Instance;

    void OnCreate() override;
    /// Also sends the lobby's opening requests, and leads back into the room after a battle.
    void OnOpen(const UIArgs& args = {}) override;
    void OnLanguageChanged() override;

    /// Shows the account's rank, emblem and title.
    void UserInfoSetting();
    void NickNameChenage();
    void NickNameColorChange();
    /// Shows the account's server and channel.
    void ShowLocation();
    void ToDayAttendanceMessage();

    /// Shows the account's main character.
    void ViewCharacter(bool destroyCheck);
    /// Makes the lobby's model, or with `profileCheck` the one of another player, who wears the given items.
    void SpawnCharacter(std::string_view objName, bool DestroyCheck, bool profileCheck = false,
                        const std::string& weaponCode = {}, const std::vector<std::string>& itemCode = {});
    /// Lists the owned items that the character's costume slots name.
    static void WearClothCharacter(QV_CHARACTER& character);
    void CharacterObjSetting(PageState state, bool isMyProfile = true) override;
    Object* characterModel() const override { return characterObj; }
    void SpawnOwnCharacter(const std::string& forceName, bool destroyFirst) override {
        SpawnCharacter(forceName, destroyFirst);
    }
    void CharacterObjOnOff(bool isShown);
    /// Puts both models away.
    void DestroyProfileObj();

    static void GameServer_UserListChannel_Req();
    static void GameServer_EmblemState_Req();
    static void FriendList_Req();
    static void ClanInfo_Req();
    static void ClanMemberList_Req();
    static void EndClientLoading_Req();
    static void LeaveRoom_Req();
    /// Takes worn-out weapons out of the loadouts, and saves the loadouts.
    static void WeaponDurationCheck();
    /// Outside the tutorial, asks for the sale and so for the day's event page.
    static void EventPagePopup();
    /// The same, once the exchange event's popup is closed.
    static void PopupEventSetting() { EventPagePopup(); }
    static void EventItem_Req();
    static void XMas_Attendance_REQ();

    /// Takes the next step into the tutorial's battle: room list, room, start.
    void OnClick_GotoTutorialRractice();
    void OnClick_MakeRoom();
    void OnClick_Emblem();
    void OnClick_ProfileEmblem(bool isEmblem);
    void OnClick_MyProfileOn();
    void OnClick_MyInfo();
    void OnClick_Quit();
    void RequestProfile();
    void QuickJoinCancel() {}
    void KickedRoomOut();

    Ref<ExperienceUI> ExpUI;
    Ref<Object> characterObj;
    /// The marker on the floor under the character.
    Ref<Object> characterObjBottom;
    Ref<Object> profileCharObj;

    // The page still owes these silent checks; their answers clear them.
    bool attendanceStartCheck = true;
    bool lobbyMissionCheck = true;

    /// An accepted invitation waits for the room list.
    bool inviteGoRoom = false;
    std::uint8_t inviteMaxUser = 0;
    std::uint16_t inviteRoomID = 0;

    /// A request for character information waits for its answer.
    bool requestCheck = false;
    /// The request for the player's own profile waits for its answer.
    bool myProfileOnCheck = false;

private:
    void Created() override;
    void LateUpdate() override;
    static void SendGreetings();
    void RunSilentChecks();
    /// True when the page only leads on into the room that the battle was played in.
    static bool ReturnFromBattle();
    void SpawnProfileModel(std::string_view forceName, const std::string& weaponCode,
                           const std::vector<std::string>& itemCodes);
    static void TutorialRoomCreate();
    static void TutorialGameStart();
    Routine DelayKickMessage();

    Ref<Object> home_;
    Ref<Image> Rank;
    Ref<Image> Peak;
    Ref<Image> Emblem;
    Ref<Image> Title;
    Ref<Text> PlayerName;
    Ref<Text> ChannelText;
    Ref<Text> ServerText;
    Ref<Text> characterNameText;
    Ref<Text> rankName;
    Ref<Object> characterLightObj;
    Ref<RawImageControl> dragControl_;

    int phase = 0;
};

} // namespace corvane
