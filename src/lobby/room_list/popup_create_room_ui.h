#pragma once

#include "foundation/records/game_enums.h"
#include "foundation/screens/ui_base.h"
#include "network/wire/room_messages.h"

namespace corvane {

class ToggleGroupEx;

/// Asks the game server for a room, and notes its size, which no answer carries.
void RequestNewRoom(const CreateRoomRequest& request);

/// The form for a new room. Every opening starts from the defaults.
class Popup_CreateRoomUI final : public UIBase {
public:
    void OnCreate() override;
    void OnOpen(const UIArgs& args = {}) override;
    void OnClose() override;
    void OnClick_Close() { OnClose(); }
    void CloseUI() { OnClose(); }

    void OnClick_GameType(EGameModeType mode);
    /// The index of a size button or, in a clan mode, the size itself.
    void OnClick_GameMaxCount(int num);
    void OnToggle_GameType_Clan(EGameModeType mode) { form.room_type = static_cast<std::uint8_t>(mode); }
    void OnToggle_MaxUser_Clan(std::uint8_t maxUserCount) { form.max_count = maxUserCount; }
    void OnClick_PublicORPrivate(bool isPrivate);
    void OnClick_Team_Swap(bool isOn);
    void OnClick_Ingameview(bool isOn);
    /// Stays off in training and clan rooms.
    void OnClick_Intrude(bool isOn);
    /// Stays off in clan rooms.
    void OnClick_AutoFire(bool isOn);
    void OnClick_CreateRoom();

    /// What is chosen; the name and the password are taken from their inputs when it is sent.
    CreateRoomRequest form;

private:
    void BindSwitch(Ref<Toggle>& toggle, std::string_view name, void (Popup_CreateRoomUI::*onChange)(bool));
    void BindClanChoices();
    void ShowDefaults(bool isClanChannel);
    bool isClanMode() const;

    Ref<InputField> room_name;
    Ref<InputField> room_Password;
    Ref<Object> normalPanel;
    Ref<Object> clanPanel;
    std::vector<Ref<Button>> norGameTypeBtn;
    std::vector<Ref<Button>> norGameMaxCountBtn;
    Ref<ToggleGroupEx> uiClanGameType;
    Ref<ToggleGroupEx> uiClanMaxUserCount;
    /// The public and private choice, the chosen button selected.
    struct ButtonSetting {
        Ref<Button> PublicBtn;
        Ref<Button> PrivateBtn;
    };
    ButtonSetting buttonSetting;
    Ref<Toggle> teamSwapToggle;
    Ref<Toggle> ingameViewToggle;
    Ref<Toggle> intrude_Toggle;
    Ref<Toggle> autoFireToggle;
};

} // namespace corvane
