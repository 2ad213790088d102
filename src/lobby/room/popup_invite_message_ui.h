#pragma once

#include "lobby/top_bar/lobby_top_ui.h"

namespace corvane {

/// Shows an invitation into a room until it is accepted, declined or runs out.
class Popup_InviteMessageUI final : public UIBase {
public:
    static constexpr float timeMax = 5;

    void OnCreate() override;
    void MessageSetting(const LobbyTopUI::Invitation& invitation, float secondsLeft = timeMax);
    void OnClick_GoRoom();

private:
    void Update() override;

    Ref<Text> inviteIdText;
    Ref<Text> inviteMessageText;
    Ref<Text> gameTypeText;
    Ref<Text> conditionText;
    Ref<Text> mapTypeText;
    Ref<Text> intrudeText;
    Ref<Image> mapImage;
    Ref<Image> timeGauge;

    std::uint16_t roomID = 0;
    std::string roomPassword;
    float timeRemaining = 0;
};

} // namespace corvane
