#pragma once

#include "network/wire/social_messages.h"

#include <optional>

namespace corvane {

/// The five notices of a profile, which arrive in any order.
struct ProfileBuffer {
    struct Figure {
        std::uint16_t army = 0;
        std::array<std::int64_t, kCostumeSlots> equip_status{};

        static auto Layout(auto& r) { return Fields(r.army, r.equip_status); }
    };

    std::optional<ProfileInfo> info;
    std::optional<Figure> character;
    std::optional<std::vector<QV_WARE>> ware_info;
    std::optional<std::vector<QV_ITEM>> qv_user_item;
    std::optional<std::string> ClanName;

    bool isComplete() const { return info && character && ware_info && qv_user_item && ClanName; }
    /// Of a complete buffer, with each serial resolved to its item.
    ProfileCard card() const;
};

} // namespace corvane
