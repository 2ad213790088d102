// What players can look up about each other: profiles and rankings.

#include "network/wire/social_messages.h"
#include "server/feature.h"
#include "server/features/battle/results.h"

namespace corvane::server {
namespace {

// Answers lookups of an account by nickname, by the number of a connected player or by Facebook
// uid, and ranks the accounts against each other. Each handler reads its request from the packet
// and sends the answer to the player who asked; kProfiles at the end ties them to their requests.
// InfoOf is the common source: it sums wins, losses, kills and deaths over an account's characters
// and takes the rest from the career record. No ranking is kept between requests: each one is
// built and sorted anew from all accounts.
constexpr std::size_t kRankedPlayers = 100;
constexpr float kPercent = 100;

std::string ClanOf(const Account& account) {
    // Grades are compared by their order, so any grade below GRADE_REGULAR shows no clan, even if
    // the account holds a clan name.
    return account.clanGrade >= GradeInClan::GRADE_REGULAR ? account.clanName : "";
}

std::int32_t Total(const Account& account, std::int32_t QV_CHARACTER::*count) {
    // The sum is 64 bits wide so that adding 32-bit counts cannot overflow, and the result is
    // capped: two characters with 1,500,000,000 each give 2,147,483,647 instead of a negative
    // number.
    std::int64_t sum = 0;
    for (const QV_CHARACTER& character : account.characters)
        sum += character.*count;
    return static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
}

ProfileInfo InfoOf(Account& account) {
    const Career& career = CareerOf(account);
    return {.nickname = account.nickname,
            .rank = account.rank,
            .main_emblem_id = account.mainEmblem,
            .main_title_id = account.mainTitle,
            .win = Total(account, &QV_CHARACTER::win),
            .lose = Total(account, &QV_CHARACTER::lose),
            .kill = Total(account, &QV_CHARACTER::kill),
            .death = Total(account, &QV_CHARACTER::death),
            .hit = static_cast<std::uint32_t>(career.hits),
            .headchest_hit = static_cast<std::uint32_t>(career.headAndBodyHits),
            .headshot_kill = static_cast<std::uint32_t>(career.headshotKills),
            .assist_count = static_cast<std::uint32_t>(career.assists),
            .total_survival_round = static_cast<std::uint32_t>(career.roundsSurvived),
            .total_round = static_cast<std::uint32_t>(career.rounds),
            .success_mission = static_cast<std::uint32_t>(career.missions),
            .nCode = account.country};
}

QV_CHARACTER FigureOf(Account& account) {
    // An account without a main character gives a default figure, so callers can read its army and
    // equipment without testing for null.
    return account.mainCharacter() ? *account.mainCharacter() : QV_CHARACTER{};
}

// Takes the nickname out of the packet, so call it once for each request. Accounts with an empty
// nickname can exist, as Ranking shows by skipping them, so an empty request gives null without a
// search.
Account* Named(Player& player, Packet& packet) {
    const std::string nickname = packet.ReadText();
    return nickname.empty() ? nullptr : player.server.accounts().FindByNickname(nickname);
}

void CheckProfile(Player& player, Packet& packet) {
    player.Send(QV_USER_PROFILE_CHECK_ACK, I32(Named(player, packet) != nullptr));
}

void SendProfile(Player& player, Packet& packet) {
    Account* account = Named(player, packet);
    // This notice goes out even for an unknown name, with a default profile; the notices after it
    // follow only when there is an account.
    player.Send(QV_USER_PROFILE_INFO_NOTICE, account ? InfoOf(*account) : ProfileInfo{});
    if (!account)
        return;
    const QV_CHARACTER figure = FigureOf(*account);
    PacketWriter items;
    // The notice below counts account->items itself, so an item left out here would make the count
    // disagree with the bytes.
    for (const QV_ITEM& item : account->items)
        items.Write(item);
    player.Send(QV_USER_PROFILE_CHARACTERINFO_NOTICE, figure.army, figure.equip_status);
    player.Send(QV_USER_PROFILE_WAREINFO_NOTICE, Counted<std::int16_t>(account->loadouts));
    player.Send(QV_USER_PROFILE_ITEMINFO_NOTICE, U16(account->items.size()), U8(0), items.bytes());
    player.Send(QV_USER_CLAN_IDCARD_ETCINFO_NOTICE, account->clanId, ClanOf(*account), Unused<std::string, 2>{});
}

void SendCharacterInfo(Player& player, Packet& packet) {
    const Player* other = player.server.FindPlayer(static_cast<std::uint16_t>(packet.Read<std::int32_t>()));
    // An unknown number gets no answer at all, unlike an unknown name in SendProfile.
    if (!other)
        return;
    Account& account = other->account;
    const ProfileInfo info = InfoOf(account);
    const QV_CHARACTER figure = FigureOf(account);
    ProfileCard card = ProfileCard::From(info);
    card.wCountry = figure.army;
    card.ClanName = ClanOf(account);
    // At least one round is assumed, so an account that has played none gets 0 rather than a
    // division by zero; 30 assists in 12 rounds give 2.5.
    card.fAssistPerRound = static_cast<float>(info.assist_count) / static_cast<float>(std::max(info.total_round, 1u));
    for (const QV_WARE& loadout : account.loadouts) {
        // Each loadout gets an entry even if none of its weapons is found, which keeps the entries
        // in step with the loadouts.
        auto& weapons = card.profile_Ware.emplace_back().weapons;
        for (const std::int32_t serial : loadout.iware) {
            // Serials without an item are skipped, so a weapon's position in the list does not
            // tell its slot.
            if (const QV_ITEM* item = account.FindItem(serial))
                weapons.push_back({.itemcode = item->itemcode});
        }
    }
    for (const std::int64_t serial : figure.equip_status) {
        if (const QV_ITEM* item = account.FindItem(static_cast<std::int32_t>(serial)))
            card.profile_Item.push_back({.itemcode = item->itemcode});
    }
    player.Send(QV_CHARACTERINFOC_ACK, card);
}

void NameFacebookFriend(Player& player, Packet& packet) {
    const std::string uid = packet.ReadText();
    std::string nickname;
    for (const Account* account : player.server.accounts().all()) {
        // The uid can belong to an account that signs in through Facebook or to one that is merely
        // linked to it. An empty uid is ruled out below, since it would equal every empty
        // facebookId.
        const bool signsInSo = account->platform == PlatformType::Facebook && account->platformId == uid;
        if (!uid.empty() && (signsInSo || account->facebookId == uid))
            nickname = account->nickname;
    }
    // The name stays empty when nobody matches, and the answer is still sent.
    player.Send(QV_PLATFORM_GETNICKNAME_UID_ACK, nickname);
}

RankingData RowOf(Account& account) {
    const ProfileInfo info = InfoOf(account);
    // Both counts become floats before they are added, because each may be as high as the 32-bit
    // limit. With 30 wins and 10 losses the rate below is 75; without battles it is 0.
    const float battles = static_cast<float>(info.win) + static_cast<float>(info.lose);
    return {.rank = account.rank,
            .nickName = account.nickname,
            .clanName = ClanOf(account),
            .winRate = battles > 0 ? static_cast<float>(info.win) / battles * kPercent : 0,
            .kda = ProfileCard::From(info).KillPerDeath,
            .point = Total(account, &QV_CHARACTER::exp),
            .headshot = CareerOf(account).headshotKills,
            .win = info.win,
            .lose = info.lose,
            .assist = CareerOf(account).assists,
            .country = account.country};
}

/// Everybody who has a nickname; of two equals the older account is ahead.
std::vector<RankingData> Ranking(Server& server, RankingKind kind) {
    std::vector<RankingData> rows;
    for (Account* account : server.accounts().all()) {
        if (!account->nickname.empty())
            rows.push_back(RowOf(*account));
    }
    // Sorts from high to low. A double holds each of the three keys exactly, and any kind other
    // than Kda and Points sorts by wins, including numbers that name no kind.
    std::ranges::stable_sort(rows, std::greater{}, [kind](const RankingData& row) -> double {
        if (kind == RankingKind::Kda)
            return row.kda;
        return kind == RankingKind::Points ? row.point : row.win;
    });
    // Equal rows still get different places: 50, 50 and 40 points become 1, 2 and 3.
    std::int32_t place = 0;
    for (RankingData& row : rows)
        row.ranking = ++place;
    return rows;
}

void SendOwnRanking(Player& player, Packet& packet) {
    const RankingKind kind{packet.Read<std::int32_t>()};
    const std::vector<RankingData> rows = Ranking(player.server, kind);
    // Rows are matched by nickname. A player without one is not in the ranking and gets a row of
    // their own, with no place filled in.
    const auto found = std::ranges::find(rows, player.nickname(), &RankingData::nickName);
    const RankingData own = found == rows.end() ? RowOf(player.account) : *found;
    // Same layout as the list in SendRanking, with a count of one.
    player.Send(QV_PLATFORM_MY_RANKING_LIST_ACK, U16(1), I32(kind), RankingData::Form(own, kind));
}

void SendRanking(Player& player, Packet& packet) {
    const RankingKind kind{packet.Read<std::int32_t>()};
    std::vector<RankingData> rows = Ranking(player.server, kind);
    // Cut only after the places are given. The minimum matters because resize would pad a shorter
    // list with blank rows: 250 rows become 100, but 3 stay 3.
    rows.resize(std::min(rows.size(), kRankedPlayers));
    PacketWriter entries;
    for (const RankingData& row : rows)
        entries.Write(RankingData::Form(row, kind));
    player.Send(QV_PLATFORM_RANKING_LIST_ACK, U16(rows.size()), I32(kind), entries.bytes());
}

const Feature kProfiles("profiles", [](Routes& routes) {
    routes.player.On(QV_USER_PROFILE_CHECK_REQ, CheckProfile);
    routes.player.On(QV_USER_PROFILE_REQ, SendProfile);
    routes.player.On(QV_CHARACTERINFOC_REQ, SendCharacterInfo);
    routes.player.On(QV_PLATFORM_GETNICKNAME_UID_REQ, NameFacebookFriend);
    routes.player.On(QV_PLATFORM_MY_RANKING_LIST_REQ, SendOwnRanking);
    routes.player.On(QV_PLATFORM_RANKING_LIST_REQ, SendRanking);
});

} // namespace
} // namespace corvane::server
