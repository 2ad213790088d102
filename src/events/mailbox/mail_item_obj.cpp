/*
 * Fills one row of the mailbox from a mail record and passes a press of its button back to the
 * screen. SetData may run many times on the same row, since LobbyMailUI reuses rows, so it sets
 * each widget anew. The texts and the day count come from the mail rules.
 */
#include "events/mailbox/mail_item_obj.h"

#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "engine/ui/widgets.h"
#include "events/mailbox/lobby_mail_ui.h"
#include "events/mailbox/mail_rules.h"
#include "foundation/screens/ui_base.h"

namespace corvane {
namespace {

constexpr TextId kCountSuffix{1932};
constexpr TextId kDaysLeft{1332};
constexpr Color cGreen{0.5f, 1, 0.7f, 1};
constexpr Color kExpiring = Color::FromRgb(0xE5484D);
constexpr std::size_t kLongMark = 0;
constexpr std::size_t kShortMark = 1;

} // namespace

REGISTER_COMPONENT(MailItemObj);

void MailItemObj::BindWidgets() {
    // A bound uiSender means that the row is already set up. Without this check a reused row would
    // bind its click again.
    if (uiSender)
        return;
    Bind(uiSender, "uiSender");
    Bind(uiMail, "uiMail");
    Bind(uiExpire, "uiExpire");
    Bind(itemImage, "itemImage");
    Bind(noPicture, "noPicture");
    Bind(expireMarks, "expireMarks");
    Bind(btn, "btn");
    BindClick("btn", &MailItemObj::OnClick_Receive);
}

void MailItemObj::SetData(LobbyMailUI& screen, const QV_MAILBOX& mail_) {
    BindWidgets();
    mail = &screen;
    // The row keeps its own copy, so a press still has its ids after the screen replaces its list.
    item = mail_;
    iTitle = mail::NumberOf(item.title);
    const int count = mail::NumberOf(item.message);
    std::string sender = UIBase::GetLanguageText(TextId{iTitle}, Capitals::Yes);
    // A message that is not a plain number reads as 0, and then the sender stands without a count.
    if (count > 0)
        sender += " " + std::to_string(count) + UIBase::GetLanguageText(kCountSuffix, Capitals::Yes);
    uiSender->SetText(sender);
    const std::string prize = GetItemName(iTitle, item.item_id);
    uiMail->SetText(ToUpper(prize));
    SpritePtr picture = UIBase::GetShopImage("Item", prize, true);
    // Must come before the next line, which moves the picture away.
    noPicture->SetActive(!picture);
    itemImage->SetSprite(std::move(picture));

    const int days = mail::DaysLeft(item.end_date, Time::utcNow());
    uiExpire->SetText(Format(UIBase::GetLanguageText(kDaysLeft, Capitals::Yes), days));
    // Two days or more are green with the long mark; 1, 0 or a negative number takes the expiring
    // colour and the short mark.
    uiExpire->SetColor(days > 1 ? cGreen : kExpiring);
    expireMarks[kLongMark]->SetActive(days > 1);
    expireMarks[kShortMark]->SetActive(days < 2);
    btn->object().SetActive(true);
}

std::string MailItemObj::GetItemName(int title, int id) {
    return mail::PrizeName(title, id);
}

void MailItemObj::OnClick_Receive() {
    if (mail)
        mail->Recive_Mail_Item_Req(item.item_id, item.item_count, item.seq);
}

} // namespace corvane
