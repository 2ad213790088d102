#pragma once

#include "engine/core/component.h"
#include "foundation/texts/text_id.h"

#include <deque>

namespace corvane {

namespace texts {
inline constexpr TextId kRepairTitle{1413};
inline constexpr TextId kNeedsNoRepair{1417};
inline constexpr TextId kSaleTitle{1423};
inline constexpr TextId kItemUseTitle{1432};
inline constexpr TextId kItemUsed{1433};
} // namespace texts

inline constexpr std::uint16_t kNicknameItem = 1029;
inline constexpr std::uint16_t kNicknameColorItem = 1031;

/// Sends the requests whose answers do not say what they are about, and remembers that for them.
class ItemRequests final : public Component {
public:
    static ItemRequests& instance();

    static void Sell(int serial);
    static void Recycle(int serial);
    /// Uses one of a web item, behind the waiting popup. `cell` loses one of its count if the server agrees.
    static void Use(std::uint16_t code, Object* cell, const std::string& value = "1");

    /// A use that awaits its answer: the item, and what it sets (the nickname or the colour) if granted.
    struct PendingUse {
        std::uint16_t code = 0;
        std::string Restore;
    };

    /// What awaits its answer, oldest first. The server answers every request in turn.
    std::deque<int> sales;
    std::deque<int> recyclings;
    std::deque<PendingUse> uses;
};

} // namespace corvane
