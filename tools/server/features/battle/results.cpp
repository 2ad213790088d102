// What clients report after a battle: rewards, keys and worn weapons; and the promotions that follow.

#include "server/features/battle/results.h"

#include "network/wire/ranks.h"
#include "server/accounts/stored.h"
#include "server/feature.h"
#include "server/features/battle/match.h"
#include "server/features/rooms/room.h"

namespace corvane::server {

STORED_FIELDS(Career, battles, rounds, roundsSurvived, hits, headAndBodyHits, headshotKills, assists, missions)

namespace {

/// More points or SP than any battle can earn.
constexpr std::int32_t kMostReward = 100'000;
constexpr int kKillsPerKey = 5;
/// Clients read a higher count as none.
constexpr std::int32_t kMostKeys = 30'000;
constexpr std::uint8_t kRewardKindKeys = 11;

/// What the player may still claim of the last battle.
struct Claims {
    Outcome outcome;
    bool result = false;
    bool keys = false;
    bool cash = false;
};

/// What the player learns on returning to a room; every other screen would drop it.
struct News {
    bool isPromoted = false;
    std::int32_t keys = 0;
};

void Credit(std::int32_t& balance, std::int32_t amount) {
    const std::int64_t sum = std::int64_t{balance} + std::clamp(amount, 0, kMostReward);
    balance = static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
}

void Promote(Player& player, std::int32_t experience) {
    std::int32_t& rank = player.account.rank;
    for (; rank < kHighestRank && experience >= ExperienceLimit(rank); ++rank)
        player.state<News>().isPromoted = true;
}

void AddToCareer(Career& career, const BattleResultMessage& result) {
    Credit(career.battles, 1);
    Credit(career.rounds, result.rounds);
    // A late joiner who died more often than rounds were played reports a negative number, wrapped into a byte.
    Credit(career.roundsSurvived, result.roundsSurvived <= result.rounds ? result.roundsSurvived : 0);
    Credit(career.hits, result.hits);
    Credit(career.headAndBodyHits, result.headAndBodyHits);
    Credit(career.headshotKills, result.headshotKills);
    Credit(career.assists, result.assists);
    Credit(career.missions, result.missions);
}

void SaveResult(Player& player, Packet& packet) {
    const auto result = packet.Read<BattleResultMessage>();
    auto& claims = player.state<Claims>();
    if (packet.truncated() || result.check != BattleResultMessage::CheckValue() || !std::exchange(claims.result, false))
        return;
    Credit(player.account.sp, result.sp);
    if (QV_CHARACTER* character = player.account.mainCharacter()) {
        Credit(character->exp, result.points());
        Credit(character->win, claims.outcome.hasWon);
        Credit(character->lose, claims.outcome.hasLost);
        Credit(character->kill, claims.outcome.kills);
        Credit(character->death, claims.outcome.deaths);
        Promote(player, character->exp);
    }
    AddToCareer(CareerOf(player.account), result);
    BattleHooks::Of(player.server).resultSaved.Raise(player, claims.outcome, result);
}

void PayCash(Player& player, Packet&) {
    if (std::exchange(player.state<Claims>().cash, false))
        Credit(player.account.cash, BattleResultMessage::kCashReward);
}

// By the server's own count of the kills, not the client's.
void GrantKeys(Player& player, Packet&) {
    auto& claims = player.state<Claims>();
    if (!std::exchange(claims.keys, false))
        return;
    const int keys = claims.outcome.kills / kKillsPerKey;
    player.account.supplyKeys = std::min(player.account.supplyKeys + keys, kMostKeys);
    player.state<News>().keys += keys;
}

// Also comes from those who leave a battle early.
void WearWeapons(Player& player, Packet& packet) {
    for (const WeaponWear& entry : packet.ReadList<std::uint8_t, WeaponWear>()) {
        if (QV_ITEM* item = player.account.FindItem(entry.serial))
            item->duration = std::max(0, item->duration - std::min(entry.wear, WeaponWear::kPerBattle));
    }
}

void TellNews(Player& player) {
    const Member* member = MemberOf(player);
    if (!member || member->isFighting)
        return;
    const News news = std::exchange(player.state<News>(), {});
    if (news.isPromoted) {
        player.Send(QV_INCREASECLASS_NOTICE, player.account.rank, Unused<std::uint8_t>());
        RoomOf(player)->TellWaiting(QV_USER_RANK_NOTICE, member->slot, player.account.rank);
    }
    if (news.keys > 0)
        player.Send(QV_REWARDITEM_NOTICE, Unused<std::uint16_t>(), kRewardKindKeys, news.keys);
}

// Deferred, so that it follows the member list that opens the room screen.
void TellNewsAfterMemberList(Player& player, Packet&) {
    player.server.After(0, [&server = player.server, id = player.id] {
        if (Player* returned = server.FindPlayer(id))
            TellNews(*returned);
    });
}

const Feature kResults("battle results", [](Routes& routes) {
    routes.player.On(QV_SUPPLYBOX_KEY_REQ, GrantKeys);
    routes.player.On(QV_SAVEEQUIPDURATIONINDB_REQ, WearWeapons);
    routes.player.On(QV_SAVEGAMEPOINTINDB_REQ, SaveResult);
    routes.player.On(QV_PLATFORM_CASH_REWARD_REQ, PayCash);
    routes.player.On(QV_USERLISTINROOM_REQ, TellNewsAfterMemberList);
});

} // namespace

Career& CareerOf(Account& account) {
    return account.data.Get<Career>();
}

BattleHooks& BattleHooks::Of(Server& server) {
    return server.state<BattleHooks>();
}

void AwaitResults(Server& server, const Match& match) {
    for (const Fighter& fighter : match.fighters()) {
        Player* player = fighter.isLoaded ? server.FindPlayer(fighter.id) : nullptr;
        if (!player)
            continue;
        const Outcome outcome{match.rules().mode,     match.rules().map, match.HasWon(fighter),
                              match.HasLost(fighter), fighter.kills,     fighter.deaths};
        player->state<Claims>() = {outcome, true, true, true};
    }
}

} // namespace corvane::server
