// The battle pass: the reward rows of both tracks come from the client's tables; claimed rewards go to the mailbox.

#include "server/accounts/stored.h"
#include "server/feature.h"
#include "server/features/events/mailbox.h"

#include <fmt/format.h>

namespace corvane::server {
namespace {

constexpr std::int32_t kPassPrice = 100'000;
constexpr int kPasses = 5;
/// The SP track's table numbers its passes after the cash track's.
constexpr int kSpPassOffset = 5;
// PassRow::Layout lists the reward array element by element, so changing this number means
// changing that list too.
constexpr int kMostRewards = 5;

// Two sets of replies share these numbers: Claim answers with the first five, BuySpPass with
// kDone, kTooPoor and kNotForSale. The repeated -1 and -2 are therefore told apart by the message
// that carries them.
enum Result : std::int32_t {
    kDone = 1,
    kNoSuchReward = -1,
    kRankTooLow = -2,
    kPassNeeded = -3,
    kAlreadyTaken = -4,
    kTooPoor = -1,
    kNotForSale = -2,
};

struct BattlePasses {
    static constexpr auto kKey = "battle pass";
    /// By state row: a bit for each reward taken.
    std::vector<std::int32_t> taken;
    /// SP passes bought, 1 to 5.
    std::vector<std::int32_t> bought;
};
STORED_FIELDS(BattlePasses, taken, bought)

/// One state row as the client reads it.
struct PassRow {
    std::int32_t type = 0;
    std::int32_t rank = 0;
    std::array<std::int32_t, kMostRewards> reward{};
    std::int32_t isPaid = 0;

    static auto Layout(auto& r) {
        return Fields(r.type, r.rank, r.reward[0], r.reward[1], r.reward[2], r.reward[3], r.reward[4], r.isPaid);
    }
};

// Both tracks keep their taken bits in the one BattlePasses::taken list, so a row's state index is
// `first` plus its position in its own table.
struct Track {
    const char* table;
    bool isCash;
    /// Where its rows begin among the state rows.
    std::size_t first;
};

// Empty lines are skipped before positions are counted, and those positions index the saved bits.
// Claim and StateOf must both go through here to agree on them. The pointers refer to the table's
// own rows and are not copies.
std::vector<const CsvRow*> RowsOf(const char* table) {
    std::vector<const CsvRow*> rows;
    for (const CsvRow& row : ClientTable(table).rows) {
        if (!row.isEmptyLine())
            rows.push_back(&row);
    }
    return rows;
}

Track CashTrack() {
    return {"BattlePassReward", true, 0};
}

// The SP rows follow the cash rows: with 30 non-empty cash rows, the first SP row has state index
// 30. Adding or removing cash rows would therefore shift which saved bits belong to the SP track.
Track SpTrack() {
    return {"BattlePassReward2", false, RowsOf("BattlePassReward").size()};
}

BattlePasses& Of(Account& account) {
    return account.data.Get<BattlePasses>();
}

// Brings both tracks to pass numbers from 1: PASSNUM 6 in the SP table is pass 1, the number that
// BattlePasses::bought holds.
int PassOf(const Track& track, const CsvRow& row) {
    return row.Int("PASSNUM", 0) - (track.isCash ? 0 : kSpPassOffset);
}

// Only SP passes are recorded as bought, so this is false for every row of the cash track.
bool IsBought(BattlePasses& passes, const Track& track, int pass) {
    return !track.isCash && std::ranges::count(passes.bought, pass) > 0;
}

// The list grows only when a reward is claimed, so a row past its end has nothing taken.
std::int32_t TakenOf(BattlePasses& passes, std::size_t row) {
    return row < passes.taken.size() ? passes.taken[row] : 0;
}

std::vector<PassRow> StateOf(Account& account, const Track& track) {
    BattlePasses& passes = Of(account);
    std::vector<PassRow> states;
    const std::vector<const CsvRow*> rows = RowsOf(track.table);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        PassRow& state = states.emplace_back();
        state.type = PassOf(track, *rows[i]);
        state.rank = rows[i]->Int("RANKNUM", 0);
        // The shift binds tighter than the mask, so this picks out bit k: a stored 5 gives 1, 0,
        // 1, 0, 0.
        for (int k = 0; k < kMostRewards; ++k)
            state.reward[k] = TakenOf(passes, track.first + i) >> k & 1;
        state.isPaid = IsBought(passes, track, state.type) ? 1 : 0;
    }
    return states;
}

void SendCashState(Player& player, Packet&) {
    player.Send(QV_PLATFORM_BATTLEPASS_INFO_ACK, Counted<std::uint16_t>(StateOf(player.account, CashTrack())));
}

void SendSpState(Player& player, Packet&) {
    player.Send(QV_PLATFORM_SP_BATTLEPASS_INFO_ACK, Counted<std::uint16_t>(StateOf(player.account, SpTrack())));
}

// Finds the row by rank and checks everything before changing any state, so a refused claim leaves
// the account as it was. Reward counts from 0, and the order of the checks decides which refusal
// is told when several apply.
Result Claim(Player& player, const Track& track, std::int32_t rank, std::int32_t reward) {
    const std::vector<const CsvRow*> rows = RowsOf(track.table);
    const auto found = std::ranges::find_if(rows, [rank](const CsvRow* row) { return row->Int("RANKNUM", 0) == rank; });
    // The bounds also keep the later shifts within the five bits of a row, whatever number the
    // client sends.
    if (found == rows.end() || reward < 0 || reward >= std::min((*found)->Int("ITEM_AMOUNT", 0), kMostRewards))
        return kNoSuchReward;
    const CsvRow& row = **found;
    const std::size_t index = track.first + static_cast<std::size_t>(found - rows.begin());
    BattlePasses& passes = Of(player.account);
    if (player.account.rank < rank)
        return kRankTooLow;
    // Reward 0 of a row is free to anyone of the rank; the others need the row's pass.
    if (reward > 0 && !IsBought(passes, track, PassOf(track, row)))
        return kPassNeeded;
    if (TakenOf(passes, index) >> reward & 1)
        return kAlreadyTaken;
    // Resizing fills the rows in between with 0, which means nothing taken.
    if (passes.taken.size() <= index)
        passes.taken.resize(index + 1);
    // Taking reward 2 after reward 0 turns 1 into 1 | 4 = 5.
    passes.taken[index] |= 1 << reward;
    SendMail(player.server, player.account, mail_kind::kBattlePass, row.Int(fmt::format("REWARD{}_ITEMID", reward), 0));
    return kDone;
}

void ClaimCash(Player& player, Packet& packet) {
    const auto [rank, reward] = packet.Read<std::int32_t, std::int32_t>();
    player.Send(QV_PLATFORM_BATTLEPASS_REWARD_ACK, I32(Claim(player, CashTrack(), rank, reward)));
}

void ClaimSp(Player& player, Packet& packet) {
    const auto [rank, reward] = packet.Read<std::int32_t, std::int32_t>();
    player.Send(QV_PLATFORM_SP_BATTLEPASS_REWARD_ACK, I32(Claim(player, SpTrack(), rank, reward)));
}

// A pass outside 1 to 5 or already owned is refused before the balance is looked at, and SP is
// taken only once both checks have passed.
void BuySpPass(Player& player, Packet& packet) {
    const auto pass = packet.Read<std::int32_t>();
    BattlePasses& passes = Of(player.account);
    Result result = kDone;
    if (pass < 1 || pass > kPasses || std::ranges::count(passes.bought, pass) > 0)
        result = kNotForSale;
    else if (player.account.sp < kPassPrice)
        result = kTooPoor;
    if (result == kDone) {
        player.account.sp -= kPassPrice;
        passes.bought.push_back(pass);
    }
    // The client takes the price itself on success; the balance that follows only confirms it.
    player.Send(QV_PLATFORM_SP_BATTLEPASS_BUY_ACK, I32(result));
    if (result == kDone)
        player.Send(QV_GETSALARY_NOTICE, player.account.sp);
}

const Feature kBattlePass("battle pass", [](Routes& routes) {
    routes.player.On(QV_PLATFORM_BATTLEPASS_INFO_REQ, SendCashState);
    routes.player.On(QV_PLATFORM_SP_BATTLEPASS_INFO_REQ, SendSpState);
    routes.player.On(QV_PLATFORM_BATTLEPASS_REWARD_REQ, ClaimCash);
    routes.player.On(QV_PLATFORM_SP_BATTLEPASS_REWARD_REQ, ClaimSp);
    routes.player.On(QV_PLATFORM_SP_BATTLEPASS_BUY_REQ, BuySpPass);
});

} // namespace
} // namespace corvane::server
