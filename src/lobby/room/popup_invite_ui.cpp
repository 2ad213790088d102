/*
 * Lists the channel's users and invites the chosen one with the typed message.
 * CreateChannelUserInfo adds one row per user, a click stores that user's id in selectUser and
 * repaints the marks, and OnClick_Invite sends the id and the text. Rows are pooled: the first
 * shownRows_ entries of inviteObjs are in use, and ClearRows hides them all and drops the choice.
 */
#include "lobby/room/popup_invite_ui.h"

#include "engine/ui/widgets.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/texts/ui_util.h"
#include "lobby/main_page/lobby_main_ui.h"
#include "network/send.h"

namespace corvane {
namespace {

constexpr TextId kCannotInvite{1963};
constexpr TextId kMessageIsEmpty{1847};
constexpr TextId kNobodyChosen{1964};
constexpr TextId kInvitation{1965};
constexpr TextId kInvitationSent{1966};

} // namespace

REGISTER_COMPONENT(InviteOBJ);
REGISTER_COMPONENT(Popup_InviteUI);

void InviteOBJ::Attached() {
    Bind(nickText, "nickText");
}

void InviteOBJ::Init(const QV_CHANNELUSER& user) {
    userId_ = user.id;
    nickText->SetText(user.nickname);
    // A reused row may still carry the mark of its former user.
    SelectUIOff();
}

void InviteOBJ::SelectUI(bool isMarked) {
    GetComponent<Button>()->SetSelected(isMarked);
}

void Popup_InviteUI::OnCreate() {
    UIBase::OnCreate();
    Bind(userList, "userList");
    Bind(inviteObject, "inviteObject");
    Bind(inputField, "inputField");
    BindClick("inviteButton", &Popup_InviteUI::OnClick_Invite);
    BindClick("closeButton", &Popup_InviteUI::OnClose);
}

void Popup_InviteUI::OnOpen(const UIArgs& args) {
    UIBase::OnOpen(args);
    inputField->SetText(UIUtil::GetRandomInviteMessage());
    inputField->Focus();
}

void Popup_InviteUI::OnClose() {
    ClearRows();
    MyRoom().invite_button_click = false;
    // The list that this popup asked for had no room numbers.
    Lobby_MainUI::GameServer_UserListChannel_Req();
    UIBase::OnClose();
}

void Popup_InviteUI::ClearRows() {
    for (InviteOBJ* row : inviteObjs)
        row->object().SetActive(false);
    shownRows_ = 0;
    selectUser = 0;
}

void Popup_InviteUI::CreateChannelUserInfo(const QV_CHANNELUSER& user) {
    // Clones a row only when all are in use: with 3 made and 3 shown, a fourth user gets a new
    // one, while after ClearRows the first is taken again.
    if (shownRows_ == inviteObjs.size()) {
        InviteOBJ& made = *inviteObjs.emplace_back(CloneCell<InviteOBJ>(*inviteObject, userList->content().object()));
        // Attached once per row. It reads the id at the click, so it stays right after Init gives
        // the row another user.
        made.GetComponent<Button>()->clicked.Add(this, [this, &made] { OnClick_SelectUser(made.userId()); });
    }
    InviteOBJ& row = *inviteObjs[shownRows_++];
    row.object().SetActive(true);
    row.Init(user);
}

void Popup_InviteUI::OnClick_SelectUser(std::uint16_t userId) {
    selectUser = userId;
    SelectUIOnOff();
}

void Popup_InviteUI::SelectUIOnOff() {
    for (InviteOBJ* row : inviteObjs)
        row->SelectUI(row->userId() == selectUser);
}

void Popup_InviteUI::OnClick_Invite() {
    // With neither text nor choice, just the empty message is reported.
    if (inputField->text().empty()) {
        UIManager::OpenTextUI(kCannotInvite, kMessageIsEmpty);
    } else if (selectUser == 0) {
        UIManager::OpenTextUI(kCannotInvite, kNobodyChosen);
    } else {
        SendToGameServer(QV_INVITATION_REQ, selectUser, inputField->text());
        UIManager::OpenTextUI(kInvitation, kInvitationSent);
    }
}

} // namespace corvane
