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

    /// The serials that await their answers, oldest first.
    std::deque<int> sales;
    std::deque<int> recyclings;
    /// The nickname or colour that the pending use sets.
    std::string Restore;
};

} // namespace corvane
