#pragma once

#include "foundation/texts/language_manager.h"
#include "network/wire/codes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The clan's rules that need no screen: names, grade texts, dates, ratios and the paging of the lists.
namespace corvane::clan {

inline constexpr int MAX_CLAN_NOTICE_LENGTH = 80;
inline constexpr std::int32_t kCreationPrice = 20000;
inline constexpr TextId kClanTitle{1500};

enum ERR_CLAN_CREATE_CODE : std::int8_t {
    CLAN_CREATE_SUCCESS = 0,
    ERR_CLAN_CREATE_USERRANK = -1,
    ERR_CLAN_CREATE_SP = -2,
    ERR_CLAN_CREATE_NAMESIZE = -3,
    ERR_CLAN_CREATE_OVERLAP = -4,
    ERR_CLAN_CREATE_SPECIALCHAR = -5,
};

enum ERR_CLAN_JOIN_CODE : std::int32_t {
    CLAN_JOIN_SUCCESS = 0,
    ERR_CLAN_JOIN_LIMITCOUNT = -1,
    ERR_CLAN_JOIN_MEMBERCOUNT = -2,
    ERR_CLAN_JOIN_OVERLAPJOIN = -3,
    ERR_CLAN_JOIN_LIMITGRADE = -4,
};

/// The reasons of the clan notices 15079.
enum REWARD_REASON : std::uint16_t {
    RR_JOIN_NOTICE = 138,
    RR_QUIT_NOTICE = 139,
    RR_CLOSE_NOTICE = 140,
    RR_KICK_NOTICE = 141,
    RR_CHANGEGRADE_NOTICE = 142,
    RR_CLANCLOSE_NOTICE = 143,
};

/// The lowest military rank that may join: 0 to 4.
std::string SetLimitGrade(int grade);
/// A member's grade in the clan: 0 to 3.
std::string SetGradeInClan(int grade);
/// "Y" for a clan that admits at once, "N" for one that asks its master.
std::string SetClanJoinKind(int joinKind);
/// What the grading buttons 0 to 3 make of the chosen member; 5 beyond them.
std::uint16_t GetGradeInClan(int grading);

/// Why a name was refused: a text, or a part of the name that is shown in red.
struct NameRefusal {
    TextId text{0};
    std::string part;
};

/// The local checks of a new clan, in the order the player meets them.
std::optional<NameRefusal> CheckNewClan(std::int32_t salary, bool hasClan, std::string_view name);
/// The message body of a refused part: text 1583 and the part in red brackets.
std::string failed_text(std::string_view text);

/// The text of a creation result; nothing for success and for unknown results.
std::optional<TextId> CreationRefusal(std::int8_t result);
/// The text of a refused application, or nothing when the result counts as success.
std::optional<TextId> JoinRefusal(std::int32_t result);

/// yyyyMMdd as yyyy.MM.dd. A number too short for a date is shown as it is.
std::string ApplyDateText(std::int32_t date);
/// (kills + assists) per death, with two decimals; without deaths, kills + assists.
std::string KdaText(std::uint32_t kill, std::uint32_t death, std::uint32_t assist);

/// The four paged lists, each with a page counter of its own.
enum class ClanList { Recruit, Members, Ranking, Applicants, Count };

/// Whether a page of `rows` rows asks for the next one, with `held` entries held after it.
bool AsksNextPage(ClanList list, std::size_t rows, std::size_t held, std::uint16_t page);

inline constexpr std::uint16_t kLastRankingPage = 10;
inline constexpr std::size_t kMostRankedClans = 100;

} // namespace corvane::clan
