#pragma once

#include <cstdint>

namespace corvane {

inline constexpr std::uint16_t kSessionServerPort = 27930;
inline constexpr std::uint16_t kGameServerPort = 27931;

/// Who vouches for the account.
enum class PlatformType : std::int32_t { PC = 0, Google = 5, Apple = 6, Facebook = 7 };

/// The country whose flag stands beside a player's name.
enum class eCountyType : std::int32_t {
    None = 0,
    Philippines = 1,
    Thailand = 2,
    Indonesia = 3,
    Malaysia = 4,
    Singapore = 5,
    Vietnam = 6,
};

enum class eGameServerType : std::uint8_t { Normal = 0, Clan = 2, Unknown = 255 };

enum class CHANNEL_TYPE : std::int32_t {
    CT_GENERAL = 0,
    CT_TOURNAMENT = 1,
    CT_CHANNELSCRAMBLE = 2,
    CT_CLAN_CHANNEL = 4,
    CT_RANK_CHANNEL = 8,
    Unknown = 255,
};

enum class GradeInClan : std::int16_t {
    GRADE_NOCLAN = -1,
    GRADE_AWAITER = 0,
    GRADE_REGULAR = 1,
    GRADE_STEP = 2,
    GRADE_ADMIN = 3,
    GRADE_MAX = 4,
};

/// The kind of internet cafe that a connection comes from.
enum class PCBangType : std::uint8_t {
    not_pcbang = 0,
    standard_pacbang = 1,
    gold_pcbang = 2,
    premium_pcbang = 3,
    special_premium_pcbang = 4,
};

} // namespace corvane
