// What a player decides about the account itself: nickname, country, emblem, Facebook link and withdrawal.

#include "server/feature.h"
#include "server/features/account_notices.h"
#include "server/features/channels.h"

namespace corvane::server {
namespace {

constexpr std::int32_t kDone = 1;
constexpr std::int32_t kRefused = 0;

// Reserves nothing and does not look at the form of the name, so SaveFirstNickname has to check
// again.
void CheckNickname(Player& player, Packet& packet) {
    const bool isTaken = player.server.accounts().FindByNickname(packet.ReadText()) != nullptr;
    player.Send(QV_CHECKOVERLAPNICKNAME_ACK, isTaken);
}

// Works only while the player has no nickname, so it cannot rename. The answer repeats the
// requested name even when it was refused and the account left as it was.
void SaveFirstNickname(Player& player, Packet& packet) {
    const std::string nickname = packet.ReadText();
    const bool accepted = player.nickname().empty() && IsWellFormedNickname(nickname) &&
                          !player.server.accounts().FindByNickname(nickname);
    if (accepted)
        player.account.nickname = nickname;
    player.Send(QV_SAVENICKNAME_ACK, accepted, nickname);
}

void ChangeCountry(Player& player, Packet& packet) {
    const auto country = packet.Read<std::int32_t>();
    // A packet that is too short is refused like a value out of range; Vietnam itself is still
    // allowed. A refusal reaches only the sender, and the room hears nothing.
    if (packet.truncated() || country < 0 || country > static_cast<std::int32_t>(eCountyType::Vietnam)) {
        player.Send(QV_PLATFORM_UPDATE_COUNTRY_CODE_ACK, kRefused);
        return;
    }
    player.account.country = country;
    player.Send(QV_PLATFORM_UPDATE_COUNTRY_CODE_ACK, kDone);
    for (Player* member : PlayersInRoomOf(player))
        member->Notify(QV_PLATFORM_UPDATE_COUNTRY_CODE_NOTICE, player.id, country);
}

// Each half is judged alone, and 0 clears it. A player who owns emblem 5 but not 7 and sends 7 and
// 0 keeps the old emblem and loses the title.
void ChooseEmblemAndTitle(Player& player, Packet& packet) {
    const auto [emblem, title] = packet.Read<std::int32_t, std::int32_t>();
    Account& account = player.account;
    if (emblem == 0 || std::ranges::count(account.emblems, emblem, &QV_EMBLEM::define_id) > 0)
        account.mainEmblem = emblem;
    if (title == 0 || std::ranges::count(account.titles, title, &QV_TITLE::define_id) > 0)
        account.mainTitle = title;
    // Sends what the account now holds, not what was asked for, so a refused choice shows as the
    // old one.
    for (Player* member : PlayersInRoomOf(player)) {
        member->Notify(QV_CHANGEMAINEMBLEM_NOTICE, player.id, account.mainEmblem, account.mainTitle,
                       account.emblemEffect());
    }
}

// Sends no answer; SendAccountData later returns both values to the client.
void LinkFacebook(Player& player, Packet& packet) {
    packet.Read(player.account.facebookId, player.account.facebookAutoLogin);
}

// Only marks the account: nothing is erased here and the connection stays open.
void Withdraw(Player& player, Packet&) {
    player.account.withdrawn = true;
    player.Send(QV_PLATFORM_WITHDRAW_ACK, kDone);
}

const Feature kAccountSettings("account settings", [](Routes& routes) {
    routes.player.On(QV_CHECKOVERLAPNICKNAME_REQ, CheckNickname);
    routes.player.On(QV_SAVENICKNAME_REQ, SaveFirstNickname);
    routes.player.On(QV_PLATFORM_UPDATE_COUNTRY_CODE_REQ, ChangeCountry);
    routes.player.On(QV_SAVE_MAINEMBLEM_NOTICE, ChooseEmblemAndTitle);
    routes.player.On(QV_FACEBOOK_LOGIN_REQ, LinkFacebook);
    routes.player.On(QV_PLATFORM_WITHDRAW_REQ, Withdraw);
    routes.player.On(QV_CHECKBALANCE_REQ, [](Player& player, Packet&) { SendCash(player); });
    // Accepted without storing or answering anything.
    routes.player.On(QV_PLATFORM_DEVICENUMBER_REQ, [](Player&, Packet&) {});
});

} // namespace
} // namespace corvane::server
