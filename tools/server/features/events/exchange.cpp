// The exchange event: a week of check-ins that grant event coins, and fixed items that the coins buy.

#include "server/features/events/exchange.h"
#include "server/accounts/stored.h"
#include "server/feature.h"
#include "server/features/events/mailbox.h"

#include <fmt/chrono.h>

namespace corvane::server {
namespace {

// The seven days use consecutive ids, 206001 to 206007.
constexpr std::int32_t kFirstDayItem = 206001;
constexpr int kDays = 7;
constexpr std::int32_t kAttended = 1;
constexpr std::int32_t kAlreadyToday = 0;
constexpr std::int8_t kExchanged = 15;
constexpr std::int8_t kNotExchanged = 0;

/// As the exchange popup's template offers them.
struct Offer {
    std::int32_t itemId;
    std::int32_t price;
};
// Each offer can be taken once per account. All four cost 220 coins together, while the seven
// check-ins bring 140.
constexpr Offer kOffers[] = {{204136, 20}, {201029, 40}, {201031, 60}, {201017, 100}};

struct ExchangeEvent {
    static constexpr auto kKey = "exchange event";
    // Counts check-ins, not days in a row: a missed day costs nothing and the next check-in
    // carries on from here.
    std::int32_t attended = 0;
    /// The UTC day of the last check-in, yyyyMMdd.
    std::string lastDate;
    std::int32_t coins = 0;
    // The item ids already exchanged, which Exchange refuses to sell again.
    std::vector<std::int32_t> taken;
};
STORED_FIELDS(ExchangeEvent, attended, lastDate, coins, taken)

ExchangeEvent& Of(Account& account) {
    return account.data.Get<ExchangeEvent>();
}

std::string Today(Server& server) {
    return fmt::format("{:%Y%m%d}", server.utcToday());
}

// Grows with each check-in, from 5 coins on day 1 to 35 on day 7.
std::int32_t CoinsOfDay(int day) {
    return 5 * day;
}

// Always sends all seven days. The count and the last date belong to the account, and are repeated
// in every row.
void SendCalendar(Player& player, Packet&) {
    ExchangeEvent& event = Of(player.account);
    std::vector<QV_EVENTATTENDANCE_INFO> days;
    for (int day = 1; day <= kDays; ++day)
        days.push_back({event.attended, event.lastDate, day, kFirstDayItem + day - 1,
                        fmt::format("{} Event Coins", CoinsOfDay(day)), CoinsOfDay(day)});
    player.Send(QV_PLATFORM_EVENT_ATTENDENCE_INFO_ACK, Counted<std::uint16_t>(days));
}

void SendTaken(Player& player) {
    player.Send(QV_PLATFORM_EVENT_BUYITEM_CHECK_ACK, Counted<std::uint16_t>(Of(player.account).taken));
}

void SendCoins(Player& player, Packet&) {
    player.Send(QV_PLATFORM_EVENT_COIN_INFO_ACK, Of(player.account).coins);
    SendTaken(player);
}

void CheckIn(Player& player, Packet&) {
    ExchangeEvent& event = Of(player.account);
    const std::string today = Today(player.server);
    // One check-in per UTC day, and none after the seventh; both refusals get the same reply with
    // zeros.
    if (event.lastDate == today || event.attended >= kDays) {
        player.Send(QV_PLATFORM_EVENT_ATTENDENCE_REWARD_ACK, kAlreadyToday, I32(0), I32(0), I32(0));
        return;
    }
    // The raised count is itself the number of the day being rewarded: a third check-in makes day
    // 3, grants item id 206003 and adds 15 coins.
    const int day = ++event.attended;
    event.lastDate = today;
    event.coins += CoinsOfDay(day);
    player.Send(QV_PLATFORM_EVENT_ATTENDENCE_REWARD_ACK, kAttended, I32(kFirstDayItem + day - 1), I32(day),
                I32(CoinsOfDay(day)));
    player.Send(QV_PLATFORM_EVENT_COIN_REWARD_ACK, I32(CoinsOfDay(day)), event.coins);
}

// The price comes from kOffers, never from the client. An unknown item, too few coins and an item
// already taken all get the same refusal, with nothing changed.
void Exchange(Player& player, Packet& packet) {
    const auto itemId = packet.Read<std::int32_t>();
    ExchangeEvent& event = Of(player.account);
    const auto offer = std::ranges::find(kOffers, itemId, &Offer::itemId);
    if (offer == std::end(kOffers) || event.coins < offer->price || std::ranges::count(event.taken, itemId) > 0) {
        player.Send(QV_PLATFORM_EVENT_BUY_ITEM_ACK, kNotExchanged);
        return;
    }
    // The coins are taken and the item recorded before it is mailed. The replies come last, so the
    // balance and the taken list they carry are already the new ones.
    event.coins -= offer->price;
    event.taken.push_back(itemId);
    SendMail(player.server, player.account, mail_kind::kEventExchange, itemId);
    player.Send(QV_PLATFORM_EVENT_BUY_ITEM_ACK, kExchanged);
    player.Send(QV_PLATFORM_EVENT_COIN_INFO_ACK, event.coins);
    SendTaken(player);
}

const Feature kExchangeEvent("exchange event", [](Routes& routes) {
    routes.player.On(QV_PLATFORM_EVENT_ATTENDENCE_INFO_REQ, SendCalendar);
    routes.player.On(QV_PLATFORM_EVENT_ATTENDENCE_REWARD_REQ, CheckIn);
    routes.player.On(QV_PLATFORM_EVENT_COIN_INFO_REQ, SendCoins);
    routes.player.On(QV_PLATFORM_EVENT_BUY_ITEM_REQ, Exchange);
});

} // namespace

/// The coins that a test or a season hands out.
void GiveEventCoins(Account& account, std::int32_t coins) {
    // Adds to the same balance that check-ins fill, without counting as a check-in or telling the
    // player.
    Of(account).coins += coins;
}

} // namespace corvane::server
