#pragma once

#include "foundation/records/clan_data.h"
#include "network/wire/fields.h"

#include <array>

// The records of the clan messages, for both ends.
namespace corvane {

/// A clan that recruits.
struct ClanRecuitItem {
    std::string clanName;
    std::string clanMaster;
    std::uint32_t clanMemberCnt = 0;
    std::uint16_t limitGrade = 0;
    std::uint16_t joinKind = 0;

    bool operator==(const ClanRecuitItem&) const = default;
    static auto Layout(auto& r) { return Fields(r.clanName, r.clanMaster, r.clanMemberCnt, r.limitGrade, r.joinKind); }
};

/// A member's kills, deaths and assists in clan battles.
struct ClanMemberKDAItem {
    std::string nickName;
    std::uint32_t kill = 0;
    std::uint32_t death = 0;
    std::uint32_t assist = 0;

    static auto Layout(auto& r) { return Fields(r.nickName, r.kill, r.death, r.assist); }
};

/// A clan of the clan ranking.
struct ClanRankingItem {
    std::string clanName;
    std::string clanMaster;
    std::uint32_t clanMemberCnt = 0;
    std::uint32_t clanRank = 0;
    std::int32_t clanRankRising = 0;
    std::uint32_t clanPoint = 0;
    std::uint32_t clanWin = 0;
    std::uint32_t clanLose = 0;

    static auto Layout(auto& r) {
        return Fields(r.clanName, r.clanMaster, r.clanMemberCnt, r.clanRank, r.clanRankRising, r.clanPoint, r.clanWin,
                      r.clanLose);
    }
};

/// A player who asks to join the clan.
struct ClanApplyItem {
    std::string nickname;
    std::uint16_t rank = 0;
    /// The day of the application as the number yyyyMMdd.
    std::int32_t date = 0;
    std::int32_t country = 0;

    static auto Layout(auto& r) { return Fields(r.nickname, r.rank, r.date, r.country); }
};

namespace ClanForms {

/// A row of the member list; the page is not on the wire.
inline auto Member(auto& r) {
    return Fields(r.nickName, r.serverID, r.channelID, r.roomID, r.rank, r.gradeInClan, Unused<std::int32_t, 2>{},
                  r.country);
}

} // namespace ClanForms

/// Games, wins, losses, points and the rank of a clan over some time.
struct ClanTally {
    std::uint32_t games = 0;
    std::uint32_t wins = 0;
    std::uint32_t losses = 0;
    std::uint32_t point = 0;
    std::uint32_t rank = 0;

    static auto Layout(auto& r) { return Fields(r.games, r.wins, r.losses, r.point, r.rank); }
};

/// The answer to a click on a recruiting or ranked clan.
struct ClanIntroduction {
    std::string regDate;
    std::string introduce;
    std::string mark;
    float connectionRatio = 0;
    ClanTally allTime;
    ClanTally season;
    std::uint32_t memberCount = 0;
    std::uint16_t limitGrade = 0;
    std::uint16_t joinKind = 0;

    static auto Layout(auto& r) {
        return Fields(r.regDate, r.introduce, r.mark, r.connectionRatio, r.allTime, r.season, r.memberCount,
                      r.limitGrade, r.joinKind);
    }
};

/// A clan's battle record over some time.
struct ClanFightTally {
    std::uint32_t rank = 0;
    std::int32_t rankRising = 0;
    std::uint32_t games = 0;
    std::uint32_t wins = 0;
    std::uint32_t losses = 0;
    float killsPerDeath = 0;
    float assistRate = 0;

    static auto Layout(auto& r) {
        return Fields(r.rank, r.rankRising, r.games, r.wins, r.losses, r.killsPerDeath, r.assistRate);
    }
};

struct ClanFightRecord {
    ClanFightTally allTime;
    ClanFightTally season;

    static auto Layout(auto& r) { return Fields(r.allTime, r.season); }
};

/// A best player and the count that made them so.
struct ClanTopPlayer {
    std::string nickname;
    std::uint32_t count = 0;

    static auto Layout(auto& r) { return Fields(r.nickname, r.count); }
};

/// The best rifle, sniper, grenade and assist players, of all time and then of the season.
struct ClanTopRecord {
    std::array<ClanTopPlayer, 4> allTime;
    std::array<ClanTopPlayer, 4> season;

    static auto Layout(auto& r) { return Fields(r.allTime, r.season); }
};

/// One map's clan result.
struct FightRecord_Mapinfo {
    std::uint16_t map_id = 0;
    std::uint32_t win = 0;
    std::uint32_t lose = 0;
    float play_rate = 0;

    static auto Layout(auto& r) { return Fields(r.map_id, r.win, r.lose, r.play_rate); }
};

/// A clan's record as an invitation tells it.
struct ClanInviteTally {
    std::uint32_t rank = 0;
    std::uint32_t wins = 0;
    std::uint32_t losses = 0;
    std::uint32_t point = 0;

    static auto Layout(auto& r) { return Fields(Unused<std::uint32_t, 4>{}, r.rank, r.wins, r.losses, r.point); }
};

/// An invitation into a clan.
struct ClanInvitation {
    std::string inviter;
    std::string clanName;
    std::uint32_t memberCount = 0;
    std::string mark;
    float average = 0;
    std::string regDate;
    ClanInviteTally allTime;
    ClanInviteTally season;

    static auto Layout(auto& r) {
        return Fields(r.inviter, r.clanName, r.memberCount, r.mark, r.average, r.regDate, r.allTime, r.season);
    }
};

/// The numbers of a member's ID card.
struct ClanIdCardGame {
    std::int8_t rank = 0;
    std::string profileText;
    std::uint16_t country = 0;
    std::int32_t mainEmblem = 0;
    std::int32_t mainTitle = 0;
    std::int32_t win = 0;
    std::int32_t lose = 0;
    std::int32_t kill = 0;
    std::int32_t death = 0;
    std::int32_t hit = 0;
    std::int32_t headchestHit = 0;
    std::uint8_t winRate = 0;
    std::uint8_t correctShotRate = 0;
    std::uint8_t aliveRate = 0;
    float fkd = 0;
    float farRate = 0;
    std::uint32_t escape = 0;
    std::uint32_t headshotKill = 0;
    std::uint32_t friendKill = 0;
    std::uint32_t successMission = 0;
    std::int32_t assistCount = 0;
    std::int32_t assistRoundCount = 0;
    std::array<std::uint32_t, 7> modeCounts{};

    static auto Layout(auto& r) {
        return Fields(r.rank, r.profileText, r.country, r.mainEmblem, r.mainTitle, r.win, r.lose, r.kill, r.death,
                      r.hit, r.headchestHit, r.winRate, r.correctShotRate, r.aliveRate, r.fkd, r.farRate, r.escape,
                      r.headshotKill, r.friendKill, r.successMission, r.assistCount, r.assistRoundCount, r.modeCounts);
    }
};

/// A member's clan battles over some time, as the ID card carries them.
struct ClanIdCardTally {
    std::uint32_t win = 0;
    std::uint32_t lose = 0;
    std::uint32_t headshot = 0;
    std::int8_t winRate = 0;
    std::int8_t correctRate = 0;
    float fkd = 0;
    float farRate = 0;

    static auto Layout(auto& r) {
        return Fields(Unused<std::uint32_t, 3>{}, Unused<std::int8_t, 2>{}, Unused<float, 2>{}, r.win, r.lose,
                      r.headshot, r.winRate, r.correctRate, r.fkd, r.farRate);
    }
};

} // namespace corvane
