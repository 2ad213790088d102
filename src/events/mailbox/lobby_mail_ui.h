#pragma once

#include "foundation/screens/ui_base.h"
#include "network/wire/records.h"

namespace corvane {

class ScrollView;

/// The mails that wait for the player, and the ways to take what they carry.
class LobbyMailUI final : public UIBase {
public:
    void OnCreate() override;
    void OnOpen(const UIArgs& args = {}) override;

    /// A new list from the server; ignored while a receive-all is still sending.
    void Mail_Info_Ack(std::vector<QV_MAILBOX> list);
    void Recive_Mail_Item_Req(std::int32_t id, std::int32_t count, std::int32_t seq);
    void Mail_Recive_Ack(std::int32_t result);
    void OnClick_ReceiveAll();

    const std::vector<QV_MAILBOX>& mails() const { return mailList; }

    /// From the start of a receive-all until its last request is out.
    bool isDelay = false;

private:
    void CreateItemObj();
    /// Hides every row under `parent`.
    static void ContentClear(Object& parent);
    Routine ReceiveAll(std::vector<QV_MAILBOX> mails);

    Ref<ScrollView> itemViewTr;
    Ref<Object> itemObj;
    Ref<Object> uiNoMail;
    Ref<Button> btn;
    std::vector<QV_MAILBOX> mailList;
};

} // namespace corvane
