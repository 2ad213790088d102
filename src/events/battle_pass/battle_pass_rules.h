#pragma once

#include "network/wire/fields.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace corvane {

class CsvRow;

/// What the server says of one reward row: its pass, its rank, which rewards were taken and whether the pass is bought.
struct BattlePassInfo {
    std::int32_t type = 0;
    std::int32_t rank = 0;
    std::array<std::int32_t, 5> reward{};
    std::int32_t m_nIsPay = 0;

    static auto Layout(auto& r) {
        return Fields(r.type, r.rank, r.reward[0], r.reward[1], r.reward[2], r.reward[3], r.reward[4], r.m_nIsPay);
    }
};

/// One reward of a table row.
struct BattlePassItemInfo {
    std::string passName;
    int passNum = 0;
    int rankNum = 0;
    std::string rankName;
    int expPoint = 0;
    /// Only the first reward of a row is free.
    bool usePass = false;
    std::string itemName;
    std::string loadImageName;
    std::string itemID;
};

/// The big reward that a pass slot shows above its list.
struct BestRewardPreview {
    std::string imageName;
    std::string text;
};

/// Both tracks' rows, numbered as the server's state rows are, and the previews.
struct BattlePassRewards {
    /// One list per used table row, in the order of the cash table and then the SP table.
    std::vector<std::vector<BattlePassItemInfo>> rows;
    std::vector<BestRewardPreview> previews;
};

namespace battle_pass {

inline constexpr int kSlots = 10;
inline constexpr int kPassesPerTrack = 5;
/// The state list holds the cash track's rows first, and this many of them.
inline constexpr std::size_t kCashRows = 19;
/// The pass numbers of the SP track's table follow the cash track's.
inline constexpr int kFirstSpPass = 6;
inline constexpr int kMostRewards = 4;

enum class Look { Unchanged, Claimable, Locked, Received };

/// Reads both reward tables. A preview beyond `previewCount` is left out.
BattlePassRewards ReadRewards(std::span<const CsvRow> cashTable, std::span<const CsvRow> spTable,
                              std::size_t previewCount);

/// The claim rules for reward `reward` of state row `row`.
Look LookOf(std::span<const BattlePassInfo> states, std::size_t row, int reward, bool usePass, int rankNum,
            int playerRank);

/// Whether each of the ten pass slots is bought; the SP slots count as bought until the server says otherwise.
std::array<bool, kSlots> BoughtSlots(std::span<const BattlePassInfo> states);

/// The pass slot of a table row's PASSNUM, or -1.
int SlotOf(int passNum);

} // namespace battle_pass
} // namespace corvane
