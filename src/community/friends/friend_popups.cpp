/*
 * Confirms the removal of a friend, and keeps the nickname of the latest friend request until it
 * is answered. Both popups act by nickname through the requests of LobbyFriendsUI. The name has to
 * be handed over before a button is used, since the click handlers read only what was stored.
 */
#include "community/friends/friend_popups.h"

#include "community/friends/friends_info_obj.h"
#include "engine/core/strings.h"
#include "engine/ui/widgets.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/texts/ui_util.h"

namespace corvane {
namespace {

constexpr TextId kRemoveQuestion{1768};
constexpr std::string_view kInviteText = "<color=green>{0}</color> 님으로부터 친구요청이 왔습니다.\n 수락하시겠습니까?";

} // namespace

REGISTER_COMPONENT(Popup_Friend_Delete);
REGISTER_COMPONENT(Popup_Friend_Invite);

void Popup_Friend_Delete::OnCreate() {
    UIBase::OnCreate();
    Bind(deleteText, "deleteText");
    BindClick("deleteButton", &Popup_Friend_Delete::OnClick_Delete);
    BindClick("cancelButton", &Popup_Friend_Delete::OnClose);
}

void Popup_Friend_Delete::Init(FriendsInfoOBJ& row, const std::string& deleteUserName) {
    parent = row;
    // Kept apart from the row, so that OnClick_Delete can tell whether the row still stands for
    // the same friend.
    nickname_ = deleteUserName;
    deleteText->SetText(UIUtil::GetLanguageText(kRemoveQuestion, nickname_));
}

void Popup_Friend_Delete::OnClick_Delete() {
    // A list that was drawn meanwhile may have given the row to somebody else.
    if (parent && parent->friendName() == nickname_)
        parent->FriendDelete();
    else
        LobbyFriendsUI::DeleteFriend_Req(nickname_);
    OnClose();
}

void Popup_Friend_Invite::OnCreate() {
    UIBase::OnCreate();
    Bind(invite_text, "invite_text");
    BindClick("acceptButton", &Popup_Friend_Invite::OnClick_Accept);
    BindClick("refuseButton", &Popup_Friend_Invite::OnClick_Reject);
}

void Popup_Friend_Invite::Propose_Friend_Req_Recive(const std::string& nickname) {
    // The answer needs the nickname unchanged, so only the displayed copy is altered: "<b>x" is
    // shown as "‹b>x" but answered as "<b>x".
    invite_nickname = nickname;
    // This text takes colour tags, which a nickname must not be able to open.
    invite_text->SetText(Format(kInviteText, Replace(nickname, "<", "‹")));
}

void Popup_Friend_Invite::Propose_Friend_Ack(std::int32_t result) {
    constexpr std::int32_t kProposed = 1;
    // Any other result, or a different tab, sends no request.
    if (result == kProposed && UIManager::GetUI<LobbyFriendsUI>()->IsOn(LobbyFriendsUI::Tab::Friends))
        LobbyFriendsUI::FriendList_Req();
}

void Popup_Friend_Invite::Answer(bool accept) {
    LobbyFriendsUI::AnswerRequest(accept, invite_nickname);
    OnClose();
}

} // namespace corvane
