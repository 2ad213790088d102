/*
 * Turns the stored account into the notices that a client receives about it. SendAccountData sends
 * the full set in a fixed order, while the smaller functions send single notices that other
 * features can repeat later. They read the account at the moment of the call and change nothing,
 * so a feature must update the account first and notify afterwards.
 */
#include "server/features/account_notices.h"

#include "server/feature.h"

namespace corvane::server {
namespace {

using UnusedInt = Unused<std::int32_t>;
using UnusedText = Unused<std::string>;

void SendUserData(Player& player) {
    const Account& account = player.account;
    // Nothing in the account supplies these, but they hold their places between the real fields,
    // so the order of the arguments below matters.
    const UnusedInt duration, sPoint, userType;
    player.Send(QV_USERDATAINDB_NOTICE, FixedText<MAX_NICKNAME_LENGTH>(account.nickname), account.rank, duration,
                account.mainCharacterSerial, FixedText<MAX_NICKFLAG_LENGTH>(std::string()), account.cash, account.sp,
                sPoint, userType, account.clanCoins, account.coreCoins, account.normalCoins, account.tutorialStage,
                account.country);
}

void SendItems(Player& player) {
    // An unused byte sits between the count and the records, so the items are written to a buffer
    // of their own and appended. Three items give the count 3, that byte, then three records.
    PacketWriter items;
    for (const QV_ITEM& item : player.account.items)
        items.Write(item);
    player.Send(QV_ITEMDATAINDB_NOTICE, U16(player.account.items.size()), Unused<std::uint8_t>{}, items.bytes());
}

void SendWebItems(Player& player) {
    const Unused<bool> knifeDoubleUp;
    const Unused<std::int32_t, 3> recoilBoxes;
    player.Send(QV_CLIENTITEM_NOTICE, Counted<std::int16_t>(player.account.webItems), knifeDoubleUp, recoilBoxes);
}

void SendFacebookLink(Player& player) {
    // The account keeps only the id and the automatic login, so these two go out as unused fields.
    const UnusedText email, accessToken;
    player.Send(QV_FACEBOOKINFO_NOTICE, email, player.account.facebookId, accessToken,
                player.account.facebookAutoLogin);
}

} // namespace

void SendAccountData(Player& player) {
    const Account& account = player.account;
    // On a change of server the user data must not come last, and the characters need the items before them.
    SendUserData(player);
    SendClanInfo(player);
    SendItems(player);
    player.Send(QV_WAREDATAINDB_NOTICE, Counted<std::int16_t>(account.loadouts));
    SendCharacters(player);
    SendWebItems(player);
    // This notice and the next two take nothing from the account, yet belong to the set.
    player.Send(QV_WEBITEMWAREDATA_ACK, Unused<std::int16_t, 2>{});
    player.Send(QV_VIPSERVERTICKET, UnusedInt{});
    player.Send(QV_CHECKPCBANGIP_NOTICE, U8(PCBangType::not_pcbang));
    SendFacebookLink(player);
    player.Send(QV_EMBLEM_COMPLETELIST_NOTICE, account.mainEmblem, Counted<std::int32_t>(account.emblems));
    player.Send(QV_TITLE_COMPLETELIST_NOTICE, account.mainTitle, Counted<std::int32_t>(account.titles));
    // Last, because a new account's barrier opens without three of the others and would open again on each of them.
    SendRecycleCoins(player);
}

// Sends the whole list each time, not just the character that changed.
void SendCharacters(Player& player) {
    player.Send(QV_CHARACTERDATAINDB_NOTICE, Counted<std::int16_t>(player.account.characters));
}

void SendClanInfo(Player& player) {
    player.Send(QV_CLANINFO_NOTICE, player.account.clanId, player.account.clanName, I16(player.account.clanGrade));
}

// Both amounts are also part of the user data, so the two notices must draw on the same account
// fields.
void SendRecycleCoins(Player& player) {
    player.Send(QV_RECYCLE_COIN_NOTICE, player.account.coreCoins, player.account.normalCoins);
}

void SendCash(Player& player) {
    player.Send(QV_CHECKBALANCE_ACK, player.account.cash);
}

} // namespace corvane::server
