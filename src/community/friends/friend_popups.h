#pragma once

#include "foundation/screens/ui_base.h"

namespace corvane {

class FriendsInfoOBJ;

/// Asks before a friend is removed.
class Popup_Friend_Delete final : public UIBase {
public:
    void OnCreate() override;
    void Init(FriendsInfoOBJ& row, const std::string& deleteUserName);

private:
    void OnClick_Delete();

    Ref<Text> deleteText;
    Ref<FriendsInfoOBJ> parent;
    std::string nickname_;
};

/// Holds the newest friend request. Nothing opens it: the player answers on the friends screen.
class Popup_Friend_Invite final : public UIBase {
public:
    void OnCreate() override;
    void Propose_Friend_Req_Recive(const std::string& nickname);
    void OnClick_Accept() { Answer(true); }
    void OnClick_Reject() { Answer(false); }
    /// The popup's words come with the request itself (Propose_Friend_Req_Recive).
    void SetInviteText(std::string_view nickname) { static_cast<void>(nickname); }
    /// A proposal was answered; a list on show is asked for again.
    static void Propose_Friend_Ack(std::int32_t result);

private:
    void Answer(bool accept);

    Ref<Text> invite_text;
    std::string invite_nickname;
};

} // namespace corvane
