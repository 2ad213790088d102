#pragma once

#include "network/wire/records.h"

// The bodies of the game server's room messages, for the client and the local servers alike.

namespace corvane {

inline constexpr std::uint8_t kMaxRoomMembers = 16;

/// Practice and tutorial rooms bear this name, and no list shows them.
inline constexpr std::string_view kUnlistedRoomName = "Tutorial_Rractice_GameRoom";

enum class RoomStatus : std::uint8_t { Waiting, Loading, Playing };

enum class CreateRoomResult : std::uint8_t { Created, Refused, BadName };

enum class EnterRoom_Error : std::uint8_t {
    SUCCESS_ENTER_ROOM,
    ERR_DEFAULT_CHARACTER,
    ERR_NOT_EXIST_ROOM,
    ERR_INVALID_PASSWORD,
    ERR_ISGAMING,
    ERR_BEOVERSTAFFED,
    ERR_DONTJOIN_CLAN,
    ERR_LIMIT_AGE_ENTER,
    ERR_NEARGAMEEND,
    ERR_TEAM_BALANCE,
    ERR_LOADINGSYNCHONIZE,
    ERR_KICKEDUSER,
};

/// The answer to a member who wants to join the room's running battle.
enum class IntrusionResult : std::uint8_t { Accepted = 0, Refused = 8 };

/// One room of the channel's list.
struct Room_Info {
    std::uint16_t room_id = 0;
    std::uint8_t game_type = 0;
    bool super = false;
    std::uint8_t color_index = 0;
    std::string room_name;
    std::string captain;
    std::string color_captain;
    std::uint8_t currentuser_count = 0;
    std::uint8_t maxuser_count = 0;
    bool room_private = false;
    std::uint8_t room_status = 0;
    bool room_intrude = false;
    bool room_teamswap = false;
    std::int32_t captain_emblem_id = 0;
    std::int32_t captain_title_id = 0;
    std::uint8_t captain_rainbow_type = 0;
    RainbowColors captain_rainbow_color{};
    RainbowPositions captain_rainbow_pos{};
    std::uint8_t obs_num = 0;
    std::uint8_t obs_max = 0;
    bool obs_has_pass = false;
    bool autoFire = false;

    RoomStatus status() const { return static_cast<RoomStatus>(room_status); }
    bool isUnderWay() const { return status() == RoomStatus::Loading || status() == RoomStatus::Playing; }

    /// The record keeps no count of colour pairs, so none are written.
    void WriteTo(PacketWriter& writer) const;
    void ReadFrom(PacketReader& reader);
};

/// QV_CREATEROOM_REQ.
struct CreateRoomRequest {
    std::uint8_t room_type = 0;
    std::string room_name;
    std::uint8_t max_count = 0;
    bool autoFire = false;
    bool ingameview_status = false;
    bool private_status = false;
    std::string room_password;
    std::uint8_t room_titleColorIndex = 0;
    bool room_Observer_status = false;
    std::string room_spectator_password;
    bool intrude = false;
    bool team_swap = false;

    static auto Layout(auto& r) {
        return Fields(r.room_type, r.room_name, r.max_count, r.autoFire, r.ingameview_status, r.private_status,
                      r.room_password, r.room_titleColorIndex, r.room_Observer_status, r.room_spectator_password,
                      r.intrude, r.team_swap);
    }
};

/// The members of a room by user id.
using RoomMemberTable = OrderedMap<std::uint16_t, QV_GAMEROOM_USERINFO>;

/// The parts of a QV_GAMEROOM_USERINFO that each message carries.
struct MemberForms {
    /// An entry of QV_USERLISTINROOM_ACK.
    static auto ListEntry(auto& r) {
        return Fields(r.pos, r.id, r.nickname, Record(r), r.captain, r.ready, r.client_loading, Decoration(r), r.nCode,
                      r.rainbow_type, RainbowPairs(r), r.team_viproom);
    }

    /// QV_ENTERROOM_NOTICE as the lobby reads it.
    static auto EnterNotice(auto& r) {
        return Fields(r.id, r.nickname, r.pos, Record(r), Decoration(r), r.rainbow_type, r.nCode, RainbowPairs(r));
    }

    /// QV_USERDBINFO_NOTICE is its head, then its equipment.
    static auto AccountHead(auto& r) {
        return Fields(Unused<std::uint8_t>(), r.id_in_room, r.id, r.country, r.character_type, r.pos, r.clan_name,
                      r.clan_mark_pos, r.clan_mark, r.rank, r.league_rank, r.league_placement_grade, r.emblem_id,
                      r.title_id, r.emblem_effect, r.nCode, FixedText<MAX_NICKNAME_LENGTH>(r.nickname));
    }
    static auto Equipment(auto& r) {
        return Fields(Counted<std::uint16_t>(r.qv_equip_weapon_info), r.character_equip_itemcode);
    }

    /// QV_WEBITEMLIST_NOTICE after the member's id.
    static auto Perks(auto& r) {
        return Fields(Unused<std::uint16_t>(), r.color_nickname, r.double_up, r.pcbang, r.crosshair, r.pickup_weapon,
                      r.change_speed, r.headshotpoint_5, r.prevent_teamkill, r.silverbullet, r.zombie_cry, r.mad_eye,
                      r.envoy_eyes, r.undead_speedup, r.strong_eyes, r.angel_wing, r.quick_rescue, r.undead_driller,
                      r.prevent_deathpenalty, r.point_x2, r.add_type, r.spray_id, r.disguise_character, r.rainbow_type,
                      RainbowPairs(r));
    }

    static auto Record(auto& r) {
        return Fields(r.color_nickname, r.clan_name, r.color_clan_name, r.clan_mark_pos, r.clan_mark, r.rank, r.redcap,
                      r.force_define_id, r.team_kill, r.total_game, r.out_rate);
    }
    static auto Decoration(auto& r) { return Fields(r.kick_count, r.emblem_id, r.title_id, r.emblem_effect); }
};

/// Merges a QV_USERDBINFO_NOTICE into its member's record, which is added when missing. Nothing, and no change, when
/// the body ends within the head.
QV_GAMEROOM_USERINFO* ReadMemberAccount(PacketReader& reader, RoomMemberTable& members);

/// Merges a QV_WEBITEMLIST_NOTICE likewise. A record that it adds has no `id` until the account data follows.
void ReadMemberPerks(PacketReader& reader, RoomMemberTable& members);

/// Reads a QV_BUFFITEMLIST_NOTICE after the member's id, dropping the buffs that do not fit.
void ReadMemberBuffs(PacketReader& reader, QV_GAMEROOM_USERINFO& member);

/// The slots of a QV_PLATFORM_CLAN_TEAMALL_CHANGE_NOTICE by user id; a repeated id takes its last slot.
OrderedMap<std::uint16_t, std::uint8_t> ReadMemberSlots(PacketReader& reader);

} // namespace corvane
