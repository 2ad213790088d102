#pragma once

#include "engine/core/ordered_map.h"
#include "network/wire/fields.h"

#include <cstdint>
#include <string>

namespace corvane {

/// One member of the player's clan, and where that member is now.
struct ClanMemberItem {
    std::string nickName;
    /// The page of the member list on which the member arrived.
    std::uint16_t index = 0;
    std::uint16_t serverID = 0;
    std::uint16_t channelID = 0;
    std::uint16_t roomID = 0;
    std::uint16_t rank = 0;
    std::int16_t gradeInClan = 0;
    std::int32_t country = 0;
};

/// The player's clan as it was last shown.
struct ClanData {
    std::string clan_name;
    std::string clan_master_name;
    std::uint32_t clan_member_count = 0;
    std::string clan_regdate;
    /// Battles played.
    std::uint32_t clan_total_count = 0;
    std::uint32_t clan_win_count = 0;
    std::uint32_t clan_lose_count = 0;
    std::uint32_t clan_clanpoint = 0;
    std::uint32_t clan_rank = 0;
    std::int32_t clan_rankrising = 0;
    /// The lowest rank that may join.
    std::uint16_t clan_limit_grade = 0;
    std::uint16_t clan_joinkind = 0;
    std::string clan_topic;
    std::string clan_mark;
    std::uint16_t clan_memberlist_total_count = 0;
    std::uint16_t clan_memberlist_login_count = 0;
    /// The rows of the last clan list.
    std::uint16_t clan_obj_list_count = 0;
    /// By nickname.
    OrderedMap<std::string, ClanMemberItem> clan_member;

    /// The clan's notice (15003) carries the fields up to the mark; the member list fills the rest.
    static auto Layout(auto& r) {
        return Fields(r.clan_name, r.clan_master_name, r.clan_member_count, r.clan_regdate, r.clan_total_count,
                      r.clan_win_count, r.clan_lose_count, r.clan_clanpoint, r.clan_rank, r.clan_rankrising,
                      r.clan_limit_grade, r.clan_joinkind, r.clan_topic, r.clan_mark);
    }
};

} // namespace corvane
