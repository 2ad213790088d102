/*
 * Turns the two reward tables into lists of rewards and previews, and decides from the server's
 * state rows how a reward or a pass slot looks. ReadRewards goes through the cash table and then
 * the SP table, so its lists follow the order of the state rows. LookOf and BoughtSlots keep no
 * state of their own and can be called again after each change of the rows.
 */
#include "events/battle_pass/battle_pass_rules.h"

#include "foundation/tables/csv_table.h"

#include <fmt/format.h>

namespace corvane::battle_pass {
namespace {

// Reward indices start at 0, so this is a row's fourth reward.
constexpr int kPreviewReward = 3;
constexpr int kLastSpPreviewReward = 2;
constexpr std::string_view kPermanent = "(PERMANENT)";

// A cell without a number counts as 0, so a row with no ITEM_AMOUNT yields an empty list of
// rewards.
int Number(const CsvRow& row, std::string_view column) {
    const int value = row.Int(column);
    return value == kNoInt ? 0 : value;
}

std::string RewardColumn(int reward, std::string_view what) {
    return fmt::format("REWARD{}_{}", reward, what);
}

BattlePassItemInfo RewardOf(const CsvRow& row, int reward) {
    return {.passName = row.Text("PASSNAME"),
            .passNum = Number(row, "PASSNUM"),
            .rankNum = Number(row, "RANKNUM"),
            .expPoint = Number(row, "EXPPOINT"),
            .usePass = reward != 0,
            .itemName = row.Text(RewardColumn(reward, "ITEMNAME")),
            .loadImageName = row.Text(RewardColumn(reward, "IMAGENAME")),
            .itemID = row.Text(RewardColumn(reward, "ITEMID"))};
}

// The pointers lead into the caller's table, which must outlive the result. Blank lines are
// dropped here so that the last used row can be told by its index.
std::vector<const CsvRow*> UsedRows(std::span<const CsvRow> table) {
    std::vector<const CsvRow*> used;
    for (const CsvRow& row : table) {
        if (!row.isEmptyLine())
            used.push_back(&row);
    }
    return used;
}

} // namespace

BattlePassRewards ReadRewards(std::span<const CsvRow> cashTable, std::span<const CsvRow> spTable,
                              std::size_t previewCount) {
    BattlePassRewards rewards;
    rewards.previews.resize(previewCount);
    std::size_t preview = 0;
    const auto setPreview = [&](std::size_t index, const CsvRow& row, int reward, std::string suffix) {
        if (index < previewCount)
            rewards.previews[index] = {row.Text(RewardColumn(reward, "IMAGENAME")),
                                       row.Text(RewardColumn(reward, "ITEMNAME")) + suffix};
    };
    const auto read = [&](const std::vector<const CsvRow*>& rows, bool isCash) {
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const CsvRow& row = *rows[r];
            const bool isLast = r + 1 == rows.size();
            std::vector<BattlePassItemInfo>& list = rewards.rows.emplace_back();
            for (int k = 0; k < Number(row, "ITEM_AMOUNT"); ++k) {
                list.push_back(RewardOf(row, k));
                if (k == kPreviewReward) {
                    // The last SP row's fourth reward is not previewed; its third one fills the
                    // last preview instead, through the branch below. The counter runs on across
                    // both tables, so SP previews follow the cash ones.
                    if (isCash || !isLast)
                        setPreview(preview, row, k, isCash ? "\n" + std::string{kPermanent} : "");
                    ++preview;
                }
                if (!isCash && isLast && k == kLastSpPreviewReward && previewCount > 0)
                    setPreview(previewCount - 1, row, k, "");
            }
        }
    };
    read(UsedRows(cashTable), true);
    read(UsedRows(spTable), false);
    return rewards;
}

Look LookOf(std::span<const BattlePassInfo> states, std::size_t row, int reward, bool usePass, int rankNum,
            int playerRank) {
    if (states.empty())
        return Look::Unchanged;
    if (row >= states.size())
        return Look::Locked;
    const BattlePassInfo& state = states[row];
    const bool isTaken = reward >= 0 && reward < static_cast<int>(state.reward.size()) && state.reward[reward] == 1;
    // Payment is checked before the taken mark, so a pass reward of an unbought pass shows as
    // locked even if it is marked taken. A free reward skips this check.
    if (state.m_nIsPay != 1 && usePass)
        return Look::Locked;
    if (isTaken)
        return Look::Received;
    // Reaching the rank is enough: a player of rank 5 can claim a reward of rank 5, but not one of
    // rank 6.
    return playerRank < rankNum ? Look::Locked : Look::Claimable;
}

std::array<bool, kSlots> BoughtSlots(std::span<const BattlePassInfo> states) {
    std::array<bool, kSlots> bought{};
    for (int slot = kPassesPerTrack; slot < kSlots; ++slot)
        bought[slot] = true;
    for (std::size_t i = 0; i < states.size(); ++i) {
        const int type = states[i].type;
        if (type < 1 || type > kPassesPerTrack)
            continue;
        // Types run from 1 to 5 in both tracks, so the row's index picks the track: type 2 in row
        // 3 sets slot 1, and type 2 in row 20 sets slot 6. If several rows share a type, the last
        // one decides.
        bought[i < kCashRows ? type - 1 : type + kPassesPerTrack - 1] = states[i].m_nIsPay == 1;
    }
    return bought;
}

int SlotOf(int passNum) {
    // Pass 1 gives slot 0 and pass 10 gives slot 9, while 0 and 11 give -1.
    return passNum >= 1 && passNum <= kSlots ? passNum - 1 : -1;
}

} // namespace corvane::battle_pass
