/*
 * Shows the waiting mails and requests what they carry, one at a time or all together.
 * Mail_Info_Ack takes a list from the server and refills the rows, and each row calls back into
 * Recive_Mail_Item_Req when its button is pressed. ReceiveAll sends one request per mail with a
 * pause between them. The flag isDelay links the two paths: while it is set, arriving lists are
 * dropped so that the rows are not rebuilt midway.
 */
#include "events/mailbox/lobby_mail_ui.h"

#include "engine/ui/widgets.h"
#include "events/mailbox/mail_item_obj.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/top_bar/lobby_top_ui.h"
#include "network/send.h"

namespace corvane {
namespace {

constexpr TextId kMailTitle{1330};
constexpr TextId kNotReceived{2046};
constexpr std::int32_t kRefused = 0;
/// Between the requests of a receive-all, so that the server takes them one by one.
constexpr float kReceiveGap = 0.1f;

} // namespace

REGISTER_COMPONENT(LobbyMailUI);

void LobbyMailUI::OnCreate() {
    UIBase::OnCreate();
    Bind(itemViewTr, "itemViewTr");
    Bind(itemObj, "itemObj");
    Bind(uiNoMail, "uiNoMail");
    Bind(btn, "btn");
    BindClick("btn", &LobbyMailUI::OnClick_ReceiveAll);
}

void LobbyMailUI::OnOpen(const UIArgs&) {
    UIBase::OnOpen();
    // A flag left set from an earlier opening would make Mail_Info_Ack drop new lists.
    isDelay = false;
}

void LobbyMailUI::Mail_Info_Ack(std::vector<QV_MAILBOX> list) {
    if (isDelay)
        return;
    mailList = std::move(list);
    uiNoMail->SetActive(mailList.empty());
    LobbyTopUI::SendMailCheck();
    btn->object().SetActive(true);
    // Taking all from an empty mailbox does nothing, so the button says so.
    btn->SetInteractable(!mailList.empty());
    CreateItemObj();
}

void LobbyMailUI::ContentClear(Object& parent) {
    for (Object* row : parent.children())
        row->SetActive(false);
}

void LobbyMailUI::CreateItemObj() {
    Object& rows = itemViewTr->content().object();
    ContentClear(rows);
    for (std::size_t i = 0; i < mailList.size(); ++i) {
        // Rows from the last list are reused and only missing ones are cloned. After five mails, a
        // list of three refills the first three rows and leaves the other two hidden.
        Object* row = rows.child(static_cast<int>(i));
        if (!row)
            row = &CloneCell(*itemObj, rows);
        row->GetComponent<MailItemObj>()->SetData(*this, mailList[i]);
        row->SetActive(true);
        row->SetLocalScale(Vec3{1});
    }
    if (!isDelay)
        UIManager::CloseWaiting();
}

void LobbyMailUI::Recive_Mail_Item_Req(std::int32_t id, std::int32_t count, std::int32_t seq) {
    if (!UIManager::IsOpen(eUItype::Popup_LoadingUI))
        UIManager::OpenWaiting();
    SendToGameServer(QV_PLATFORM_MAIL_RECIVE_REQ, id, count, seq);
}

void LobbyMailUI::Mail_Recive_Ack(std::int32_t result) {
    // Any other result leaves the waiting screen up; CreateItemObj closes it when the next list is
    // shown.
    if (result != kRefused)
        return;
    UIManager::CloseWaiting();
    UIManager::OpenTextUI(kMailTitle, kNotReceived);
}

void LobbyMailUI::OnClick_ReceiveAll() {
    // The routine takes its own copy of the list, because mailList can be replaced while it is
    // suspended between requests.
    if (!mailList.empty() && !isDelay)
        StartRoutine(ReceiveAll(mailList));
}

Routine LobbyMailUI::ReceiveAll(std::vector<QV_MAILBOX> mails) {
    isDelay = true;
    UIManager::OpenWaiting();
    for (std::size_t i = 0; i < mails.size(); ++i) {
        // The list that answers the last request is the one to show.
        if (i + 1 == mails.size())
            isDelay = false;
        SendToGameServer(QV_PLATFORM_MAIL_RECIVE_REQ, mails[i].item_id, mails[i].item_count, mails[i].seq);
        co_await Seconds(kReceiveGap);
    }
    co_await NextFrame();
}

} // namespace corvane
