#pragma once

#include "network/wire/records.h"

// The records of chat, friends, profiles and rankings, for both ends.
namespace corvane {

/// The forms of a friend in the three messages that carry one.
namespace FriendForms {

inline auto Insignia(auto& r) {
    return Fields(r.rank, r.emblem_id, r.emblem_effect, r.title_id, r.title_effect);
}
inline auto ListEntry(auto& r) {
    return Fields(r.nickname, r.state, r.server_id, r.channel_id, U8(r.room_id), Insignia(r), r.friend_facebook_uid,
                  r.nCode);
}
inline auto Added(auto& r) {
    return Fields(r.nickname, U8(r.state), r.server_id, r.channel_id, r.room_id, Insignia(r), r.friend_facebook_uid);
}
inline auto Request(auto& r) {
    return Fields(r.nickname, Insignia(r));
}

} // namespace FriendForms

inline constexpr std::int16_t kFriendOffline = 0;
inline constexpr std::int16_t kFriendOnline = 1;

/// The counts from which a profile's numbers are worked out.
struct ProfileInfo {
    /// Empty when there is no such player.
    std::string nickname;
    std::int32_t rank = 0;
    std::int32_t main_emblem_id = 0;
    std::int32_t main_title_id = 0;
    std::int32_t win = 0;
    std::int32_t lose = 0;
    std::int32_t kill = 0;
    std::int32_t death = 0;
    std::uint32_t hit = 0;
    std::uint32_t headchest_hit = 0;
    std::uint32_t headshot_kill = 0;
    std::uint32_t assist_count = 0;
    std::uint32_t total_survival_round = 0;
    std::uint32_t total_round = 0;
    std::uint32_t success_mission = 0;
    std::int32_t nCode = 0;

    static auto Layout(auto& r) {
        return Fields(r.nickname, r.rank, r.main_emblem_id, r.main_title_id, r.win, r.lose, r.kill, r.death,
                      Unused<std::uint32_t, 2>{}, r.hit, Unused<std::uint32_t, 2>{}, r.headchest_hit, r.headshot_kill,
                      Unused<std::uint32_t>{}, r.assist_count, r.total_survival_round, r.total_round, r.success_mission,
                      r.nCode);
    }
};

/// The weapons of one loadout of a profile.
struct ProfileLoadout {
    std::vector<QV_PROFILE_WARE> weapons;

    static auto Layout(auto& r) { return Fields(Counted<std::uint8_t>(r.weapons)); }
};

/// What a player's card shows. Its layout is that of QV_CHARACTERINFOC_ACK.
struct ProfileCard {
    std::uint8_t byteClass = 0; ///< The rank.
    std::uint8_t byteWinRate = 0;
    float KillPerDeath = 0;
    std::uint8_t byteCorrectShotRate = 0;
    std::uint8_t byteAliveRate = 0;
    std::uint16_t wCountry = 0; ///< The character's id in the Force table.
    std::int32_t nTotalAssist = 0;
    float fAssistPerRound = 0;
    std::uint32_t dwTotalHeadShot_Kill = 0;
    std::uint32_t dwTotalFriend_Kill = 0;
    std::uint32_t wTotalSuccess_Mission = 0;
    std::string ClanName;
    std::int32_t nMain_Emblem = 0;
    std::int32_t nMain_Title = 0;
    std::int32_t nTotalWin = 0;
    std::int32_t nTotalLose = 0;
    std::string strUserProfile;
    std::vector<ProfileLoadout> profile_Ware;
    std::vector<QV_PROFILE_ITEM> profile_Item;

    static auto Head(auto& r) {
        return Fields(r.byteClass, r.byteWinRate, r.KillPerDeath, r.byteCorrectShotRate, r.byteAliveRate, r.wCountry,
                      Unused<std::uint32_t>{}, r.nTotalAssist, r.fAssistPerRound, r.dwTotalHeadShot_Kill,
                      r.dwTotalFriend_Kill, r.wTotalSuccess_Mission, r.ClanName, Unused<std::string>{}, r.nMain_Emblem,
                      r.nMain_Title, Unused<std::int32_t>{}, Unused<std::uint8_t>{});
    }
    static auto Middle(auto& r) {
        return Fields(r.nTotalWin, r.nTotalLose, r.strUserProfile, Unused<std::uint8_t>{}, Unused<std::string, 2>{},
                      Unused<std::uint16_t>{});
    }

    void WriteTo(PacketWriter& writer) const;
    void ReadFrom(PacketReader& reader);

    /// The numbers alone; a rank or rate beyond a byte is clamped.
    static ProfileCard From(const ProfileInfo& info);
};

enum class RankingKind : std::int32_t { Points = 1, WinsAndLosses = 2, Kda = 3 };

/// One row of a ranking. What its kind does not carry stays zero.
struct RankingData {
    std::int32_t ranking = 0;
    /// The military rank.
    std::int32_t rank = 0;
    std::string nickName;
    std::string clanName;
    float winRate = 0;
    float kda = 0;
    std::int32_t point = 0;
    std::int32_t headshot = 0;
    std::int32_t win = 0;
    std::int32_t lose = 0;
    std::int32_t assist = 0;
    std::int32_t country = 0;

    /// An unknown kind has no fields.
    static auto Form(auto& r, RankingKind kind) {
        const auto row = [&](RankingKind of, auto rest) {
            return OnlyIf(kind == of, Fields(r.ranking, r.rank, r.nickName, std::move(rest), r.country));
        };
        return Fields(row(RankingKind::Points, Fields(r.point, r.kda, r.clanName)),
                      row(RankingKind::WinsAndLosses, Fields(r.win, r.lose, r.winRate, r.clanName)),
                      row(RankingKind::Kda, Fields(r.kda, r.headshot, Unused<float>{}, r.clanName, r.assist)));
    }
};

} // namespace corvane
