#pragma once

#include "foundation/screens/ui_base.h"

namespace corvane {

class Lobby_EnterRoomUI;

/// Asks the captain before a member is kicked.
class Popup_SelectForcedExitUI final : public UIBase {
public:
    void OnCreate() override;
    void Init(Lobby_EnterRoomUI& enterRoom, std::string_view userNick);
    void OnClick_KickOK();
    void OnClick_Cancel();

private:
    Ref<Text> userIDText;
    Ref<Lobby_EnterRoomUI> enterRoomUI;
};

} // namespace corvane
