// The mailbox: prizes from events, the battle pass and the tutorial wait here until the player takes them.

#include "server/features/events/mailbox.h"

#include "server/accounts/stored.h"
#include "server/feature.h"
#include "server/features/shop/goods.h"

#include <fmt/chrono.h>

namespace corvane::server {
namespace {

// Mails live in the account's stored data: SendMail appends them, and the client's requests list
// them, count them or take one by its seq. Taking a mail removes it first and then hands its prize
// to Deliver, which looks the id up in the shop tables and answers as a purchase would. The
// tutorial prize takes the same road, held back by a stored flag so that it is mailed once.
constexpr auto kKept = std::chrono::days{30};
constexpr std::int32_t kRefused = 0;
constexpr std::int32_t kReceived = 1;
constexpr std::int8_t kDelivered = 1;
constexpr int kSpPack = 1;
constexpr std::string_view kGameMaster = "GM";

struct Mailbox {
    static constexpr auto kKey = "mailbox";
    std::vector<QV_MAILBOX> mails;
    // Counted up before use, so the first mail gets 1. It is stored with the mails and doesn't go
    // down when one is taken, so a seq is not given out again.
    std::int32_t lastSeq = 0;
    bool tutorialRewarded = false;
};
STORED_FIELDS(Mailbox, mails, lastSeq, tutorialRewarded)

Mailbox& MailboxOf(Account& account) {
    return account.data.Get<Mailbox>();
}

// A sys_seconds value is formatted in UTC, without a zone in the text.
std::string DateText(std::chrono::sys_seconds time) {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", time);
}

void SendList(Player& player) {
    player.Send(QV_PLATFORM_MAIL_INFO_ACK, Counted<std::uint16_t>(MailsOf(player.account)));
}

void SendCount(Player& player) {
    player.Send(QV_PLATFORM_MAIL_CHECK_ACK, static_cast<std::int32_t>(MailsOf(player.account).size()));
}

/// Gives the prize and tells the client in the words of a purchase, which refresh an open mailbox. False when the
/// prize is nothing that can be given.
bool Deliver(Player& player, std::int32_t itemId) {
    // The tables are tried in this order and the first match wins. A CashShopList row of another
    // ITEMTYPE doesn't end the search: the weapon table is still tried.
    if (const CsvRow* item = FindRow("Webitems", "ITEMID", itemId)) {
        const QV_WEBITEM_DATA held = GrantWebItem(player, item->Int("CID", 0), 0);
        player.Send(QV_BUYSPITEM_ACK, kDelivered, held.item_code, held.item_timeleft);
        return true;
    }
    if (const CsvRow* pack = FindRow("CashShopList", "ITEMID", itemId); pack && pack->Int("ITEMTYPE") == kSpPack) {
        player.account.sp += pack->Int("ADD_SP", 0);
        player.Send(QV_GETSALARY_NOTICE, player.account.sp);
        // No purchase answer goes out for an SP pack, so the list is sent here to refresh the
        // mailbox.
        SendList(player);
        return true;
    }
    if (const CsvRow* weapon = FindRow("WeaponShopList", "ITEMID", itemId)) {
        const QV_ITEM item = GrantItem(player.account, weapon->Text("ITEMCODE"), weapon->Int("DURATION", 0));
        player.Send(QV_BUYARMS_ACK, kDelivered, item.iasn, item.timeleft, item.itemvalue, item.enchant_grade,
                    item.enchant_grade2, item.enchant_type, item.itemcode);
        return true;
    }
    return false;
}

void ListMails(Player& player, Packet&) {
    SendList(player);
}

void CountMails(Player& player, Packet&) {
    SendCount(player);
}

void ReceiveMail(Player& player, Packet& packet) {
    const auto [itemId, count, seq] = packet.Read<std::int32_t, std::int32_t, std::int32_t>();
    std::vector<QV_MAILBOX>& mails = MailsOf(player.account);
    const auto mail = std::ranges::find(mails, seq, &QV_MAILBOX::seq);
    // The seq alone decides; the client's copy of the prize is not trusted.
    if (mail == mails.end() || mail->item_id != itemId || mail->item_count != count) {
        player.Send(QV_PLATFORM_MAIL_RECIVE_ACK, kRefused);
        return;
    }
    // A copy, because the erase below invalidates the iterator.
    const QV_MAILBOX taken = *mail;
    // Removed before delivery, so that a list sent by Deliver no longer shows it and a repeated
    // request with this seq is refused.
    mails.erase(mail);
    player.Send(QV_PLATFORM_MAIL_RECIVE_ACK, kReceived);
    // A count of 3 delivers three times; 0 or less still delivers once. The id is the same in each
    // round, so a prize that can't be given already fails in the first.
    for (std::int32_t i = 0; i < std::max(taken.item_count, 1); ++i) {
        if (!Deliver(player, taken.item_id)) {
            SendList(player);
            break;
        }
    }
}

void RewardTutorial(Player& player, Packet&) {
    constexpr std::int32_t kTutorialPrize = 205002;
    Mailbox& box = MailboxOf(player.account);
    // The exchange sets the flag and returns its old value: the first request sees false and sends
    // the mail, later ones see true and get only the answer.
    if (!std::exchange(box.tutorialRewarded, true))
        SendMail(player.server, player.account, mail_kind::kTutorial, kTutorialPrize);
    player.Send(QV_PLATFORM_TUTORIAL_REWARD_ACK);
}

const Feature kMailbox("mailbox", [](Routes& routes) {
    routes.player.On(QV_PLATFORM_MAIL_INFO_REQ, ListMails);
    routes.player.On(QV_PLATFORM_MAIL_CHECK_REQ, CountMails);
    routes.player.On(QV_PLATFORM_MAIL_RECIVE_REQ, ReceiveMail);
    routes.player.On(QV_PLATFORM_TUTORIAL_REWARD_REQ, RewardTutorial);
});

} // namespace

// Gives the stored list itself, so changes to it change the mailbox. A later SendMail may move its
// elements: keep no pointer or iterator into it across that call.
std::vector<QV_MAILBOX>& MailsOf(Account& account) {
    return MailboxOf(account).mails;
}

void SendMail(Server& server, Account& account, int kind, std::int32_t itemId, std::int32_t count) {
    Mailbox& box = MailboxOf(account);
    // Read once, so that both dates lie exactly 30 days apart.
    const std::chrono::sys_seconds now = server.utcNow();
    box.mails.push_back({.seq = ++box.lastSeq,
                         .other_nick = std::string{kGameMaster},
                         .title = std::to_string(kind),
                         .item_id = itemId,
                         .reg_date = DateText(now),
                         .end_date = DateText(now + kKept),
                         .item_count = count,
                         .message = "0"});
    // A player who is signed out gets no notice; the mail waits in the account until the client
    // asks.
    if (Player* player = server.FindPlayer(account))
        player->Notify(QV_PLATFORM_MAIL_CHECK_ACK, static_cast<std::int32_t>(box.mails.size()));
}

} // namespace corvane::server
