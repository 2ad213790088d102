#pragma once

#include "engine/core/ordered_map.h"
#include "network/wire/codes.h"
#include "network/wire/fields.h"

// The plain records that messages carry. `Layout` is a record's usual wire form, for reading and writing alike:
// `packet.Read<QV_ITEM>()`. A message that orders the fields in another way has a form function of its own.

namespace corvane {

inline constexpr std::size_t MAX_NICKNAME_LENGTH = 16;
inline constexpr std::size_t MAX_NICKFLAG_LENGTH = 4;
inline constexpr std::size_t kItemCodeLength = 8;
inline constexpr std::size_t kLoadoutSlots = 17;
inline constexpr std::size_t kCostumeSlots = 20;
inline constexpr std::size_t kBuffSlots = 10;
inline constexpr std::size_t kRainbowSlots = 5;

using RainbowColors = std::array<std::uint32_t, kRainbowSlots>;
using RainbowPositions = std::array<std::int32_t, kRainbowSlots>;

/// The colour changes in a record's nickname: an i32 count, then pairs of colour and position.
template <class Record>
struct RainbowPairs {
    explicit RainbowPairs(Record& owner) : record(owner) {}

    void WriteTo(PacketWriter& writer) const {
        const auto count = static_cast<std::size_t>(std::clamp<std::int32_t>(record.rainbow_count, 0, kRainbowSlots));
        writer.Write(I32(count));
        for (std::size_t i = 0; i < count; ++i)
            writer.Write(record.rainbow_color[i], record.rainbow_pos[i]);
    }

    /// Pairs beyond the arrays are read and dropped, so that whatever follows stays aligned.
    void ReadFrom(PacketReader& reader) {
        record.rainbow_color = {};
        record.rainbow_pos = {};
        const auto count = reader.Read<std::int32_t>();
        record.rainbow_count = std::clamp<std::int32_t>(count, 0, kRainbowSlots);
        std::size_t next = 0;
        reader.Repeat(count, [&] {
            if (next < kRainbowSlots)
                reader.Read(record.rainbow_color[next], record.rainbow_pos[next]);
            else
                reader.Skip<std::uint32_t, std::int32_t>();
            ++next;
        });
    }

    Record& record;
};

/// One game server in a server list.
struct QV_SERVER {
    eGameServerType server_type = eGameServerType::Normal;
    std::uint16_t server_number = 0;
    std::uint16_t user_count = 0;
    std::uint16_t max_user = 0;
    std::string server_name;

    static auto Layout(auto& r) {
        return Fields(U8(r.server_type), r.server_number, r.user_count, r.max_user, r.server_name);
    }
};

/// One channel of a game server; its number in requests is its position in the list, from 1.
struct QV_CHANNEL {
    std::string channel_name;
    std::uint16_t current_user_count = 0;
    std::uint16_t max_user_count = 0;
    CHANNEL_TYPE channel_type = CHANNEL_TYPE::CT_GENERAL;

    static auto Layout(auto& r) {
        return Fields(r.channel_name, r.current_user_count, r.max_user_count, I32(r.channel_type));
    }
};

/// A player in the channel.
struct QV_CHANNELUSER {
    std::uint16_t id = 0;
    std::string nickname;
    std::string color_codename;
    bool woman = false;
    std::uint16_t room_id = 0;
    std::int32_t emblem_id = 0;
    std::int32_t title_id = 0;
    std::int32_t emblem_effect = 0;
    std::uint8_t rainbow_type = 0;
    std::int32_t rainbow_count = 0;
    RainbowPositions rainbow_pos{};
    RainbowColors rainbow_color{};
    bool has_clan = false;

    /// An entry of the channel's user list is its head, then its rest.
    static auto ListHead(auto& r) { return Fields(r.id, r.nickname, r.color_codename, r.woman); }
    static auto ListRest(auto& r, bool withRoomId) { return Fields(OnlyIf(withRoomId, r.room_id), Decoration(r)); }
    static auto Layout(auto& r) { return Fields(ListHead(r), ListRest(r, true)); }

    /// The form of QV_ENTERCHANNEL_NOTICE.
    static auto EnterNotice(auto& r) { return Fields(r.woman, r.nickname, r.color_codename, r.id, Decoration(r)); }

    static auto Decoration(auto& r) {
        return Fields(r.emblem_id, r.title_id, r.emblem_effect, r.rainbow_type, RainbowPairs(r));
    }
};

/// One owned weapon or costume piece.
struct QV_ITEM {
    std::int32_t iasn = 0; ///< The serial, unique within the account.
    std::string itemcode;
    std::int32_t duration = 0;
    std::uint16_t timeleft = 0;
    std::uint8_t enchant_grade = 0;
    std::uint8_t enchant_grade2 = 0;
    std::uint8_t enchant_type = 0;
    std::uint8_t itemvalue = 0;
    std::int32_t bulletmark = 0;
    std::string missionf;

    static auto Layout(auto& r) {
        return Fields(r.iasn, FixedText<kItemCodeLength>(r.itemcode), r.duration, r.timeleft, r.enchant_grade,
                      r.enchant_grade2, r.enchant_type, r.itemvalue, r.bulletmark, FixedText<1>(r.missionf));
    }
};

/// One weapon loadout.
struct QV_WARE {
    std::int32_t iwsn = 0;
    std::array<std::int32_t, kLoadoutSlots> iware{}; ///< The item serial in each slot.
    OrderedMap<std::int32_t, QV_ITEM> ware_info;     ///< The slots' items by serial; not on the wire.

    /// Empties the slots.
    void create() {
        iware = {};
        ware_info = {};
    }

    static auto Layout(auto& r) { return Fields(r.iwsn, r.iware); }
};

/// One owned character.
struct QV_CHARACTER {
    std::int32_t ig_usn = 0;
    std::int32_t exp = 0;
    std::int32_t win = 0;
    std::int32_t lose = 0;
    std::int32_t kill = 0;
    std::int32_t death = 0;
    std::uint16_t army = 0;
    std::uint16_t skin = 0;
    std::array<std::int64_t, kCostumeSlots> equip_status{}; ///< The low 32 bits of each are an item serial.
    std::string missionf;
    std::vector<QV_ITEM> character_equip_item; ///< Built from equip_status; not on the wire.

    static auto Layout(auto& r) {
        return Fields(r.ig_usn, r.exp, r.win, r.lose, r.kill, r.death, r.army, r.skin, r.equip_status,
                      UnstrippedText<1>(r.missionf));
    }
};

/// One account-wide consumable.
struct QV_WEBITEM_DATA {
    std::uint32_t item_code = 0;
    std::uint32_t item_timeleft = 0;
    std::uint8_t item_count = 0;

    static auto Layout(auto& r) { return Fields(r.item_code, r.item_timeleft, r.item_count); }
};

/// One emblem of the account.
struct QV_EMBLEM {
    std::int32_t define_id = 0;
    bool check = false;
    std::int32_t timeleft = 0;
    std::int32_t emblem_effect = 0;

    static auto Layout(auto& r) { return Fields(r.define_id, r.check, r.timeleft, r.emblem_effect); }
};

/// One title of the account.
struct QV_TITLE {
    std::int32_t define_id = 0;
    bool check = false;
    std::int32_t timeleft = 0;

    static auto Layout(auto& r) { return Fields(r.define_id, r.check, r.timeleft); }
};

/// An equipped weapon in another player's profile.
struct QV_PROFILE_WARE {
    std::string itemcode;
    std::uint8_t enchantgrade = 0;
    std::uint8_t enchantgrade2 = 0;
    std::uint8_t enchanttype = 0;

    static auto Layout(auto& r) { return Fields(r.itemcode, r.enchantgrade, r.enchantgrade2, r.enchanttype); }
};

/// An item in another player's profile.
struct QV_PROFILE_ITEM {
    std::string itemcode;
    std::uint8_t itemvalue = 0;

    static auto Layout(auto& r) { return Fields(r.itemcode, r.itemvalue); }
};

/// One mail.
struct QV_MAILBOX {
    std::int32_t seq = 0;
    std::string other_nick;
    std::string title;
    std::int32_t item_id = 0;
    std::string reg_date;
    std::string end_date;
    std::int32_t item_count = 0;
    std::string message;

    static auto Layout(auto& r) {
        return Fields(r.seq, r.other_nick, r.title, r.item_id, r.reg_date, r.end_date, r.item_count, r.message);
    }
};

/// What is left of one prize in a supply box.
struct QV_SUPPLYBOX_ITEM_INFO {
    std::int32_t item_id = 0;
    std::int32_t item_count = 0;

    static auto Layout(auto& r) { return Fields(r.item_id, r.item_count); }
};

/// One prize of a full supply box.
struct QV_SUPPLYBOX_FULL_ITEM_INFO {
    std::uint16_t item_type = 0;
    std::int32_t item_id = 0;
    std::int32_t item_count = 0;
    std::string item_code;

    static auto Layout(auto& r) { return Fields(r.item_type, r.item_id, r.item_count, r.item_code); }
};

/// One reward of the daily attendance.
struct QV_ATTENDANCE_INFO {
    std::int32_t reward_day = 0;
    std::int32_t item_type = 0;
    std::int32_t item_id = 0;

    static auto Layout(auto& r) { return Fields(r.reward_day, r.item_type, r.item_id); }
};

/// One step of an event's attendance.
struct QV_EVENTATTENDANCE_INFO {
    std::int32_t attend_count = 0;
    std::string last_date;
    std::int32_t attend_id = 0;
    std::int32_t item_id = 0;
    std::string item_name;
    std::int32_t item_count = 0;

    static auto Layout(auto& r) {
        return Fields(r.attend_count, r.last_date, r.attend_id, r.item_id, r.item_name, r.item_count);
    }
};

/// One friend. Each friend message has a form of its own.
struct QV_Friend {
    std::string nickname;
    std::int16_t state = 0;
    std::uint8_t server_id = 0;
    std::uint8_t channel_id = 0;
    std::uint16_t room_id = 0;
    std::int32_t rank = 0;
    std::int32_t emblem_id = 0;
    std::int32_t emblem_effect = 0;
    std::int32_t title_id = 0;
    std::int32_t title_effect = 0;
    std::string friend_facebook_uid;
    std::int32_t nCode = 0;
};

/// One weapon loadout of a room member.
struct QV_EQUIP_WEAPON_INFO {
    std::uint16_t primary_unique_id = 0;
    std::uint16_t primary_enchant_grade = 0;
    std::uint16_t primary_enchant_2nd_level = 0;
    std::uint16_t primary_enchant_2nd_category = 0;
    std::uint16_t primary_recoil_fix_value = 0;
    std::int32_t primary_bullet_mark_type = 0;
    std::uint16_t secondary_unique_id = 0;
    std::uint16_t secondary_enchant_grade = 0;
    std::uint16_t secondary_enchant_2nd_level = 0;
    std::uint16_t secondary_enchant_2nd_category = 0;
    std::uint16_t secondary_recoil_fix_value = 0;
    std::int32_t secondary_bullet_mark_type = 0;
    std::uint16_t throw1_unique_id = 0;
    std::uint16_t throw2_unique_id = 0;
    std::uint16_t throw3_unique_id = 0;
    std::uint16_t melee_unique_id = 0;
    std::uint16_t melee_enchant_grade = 0;
    std::uint16_t melee_enchant_2nd_level = 0;
    std::uint16_t melee_enchant_2nd_category = 0;

    static auto Layout(auto& r) {
        return Fields(r.primary_unique_id, r.primary_enchant_grade, r.primary_enchant_2nd_level,
                      r.primary_enchant_2nd_category, r.primary_recoil_fix_value, r.primary_bullet_mark_type,
                      r.secondary_unique_id, r.secondary_enchant_grade, r.secondary_enchant_2nd_level,
                      r.secondary_enchant_2nd_category, r.secondary_recoil_fix_value, r.secondary_bullet_mark_type,
                      r.throw1_unique_id, r.throw2_unique_id, r.throw3_unique_id, r.melee_unique_id,
                      r.melee_enchant_grade, r.melee_enchant_2nd_level, r.melee_enchant_2nd_category);
    }
};

/// One member of the player's room. Each room message fills a part of it.
struct QV_GAMEROOM_USERINFO {
    std::uint8_t pos = 0;
    std::uint16_t id = 0;
    std::string nickname;
    std::string color_nickname;
    std::string clan_name;
    std::string color_clan_name;
    std::uint8_t clan_mark_pos = 0;
    std::string clan_mark;
    std::uint8_t rank = 0;
    bool redcap = false;
    std::uint16_t force_define_id = 0;
    std::uint32_t team_kill = 0;
    std::uint32_t total_game = 0;
    std::uint8_t out_rate = 0;
    bool captain = false;
    std::uint8_t ready = 0;
    bool client_loading = false;
    std::int32_t kick_count = 0;
    std::int32_t emblem_id = 0;
    std::int32_t title_id = 0;
    std::int32_t emblem_effect = 0;
    std::uint8_t rainbow_type = 0;
    std::int32_t rainbow_count = 0;
    RainbowColors rainbow_color{};
    RainbowPositions rainbow_pos{};
    bool team_viproom = false;
    bool double_up = false;
    bool pcbang = false;
    std::string crosshair;
    bool pickup_weapon = false;
    bool change_speed = false;
    bool headshotpoint_5 = false;
    bool prevent_teamkill = false;
    bool silverbullet = false;
    bool zombie_cry = false;
    bool mad_eye = false;
    bool envoy_eyes = false;
    bool undead_speedup = false;
    bool strong_eyes = false;
    bool angel_wing = false;
    bool quick_rescue = false;
    bool undead_driller = false;
    bool prevent_deathpenalty = false;
    bool point_x2 = false;
    bool add_type = false;
    std::uint16_t spray_id = 0;
    std::uint16_t disguise_character = 0;
    std::uint16_t id_in_room = 0;
    std::uint16_t country = 0;
    std::uint8_t character_type = 0;
    std::uint8_t league_rank = 0;
    std::uint8_t league_placement_grade = 0;
    std::uint16_t equip_weapon_count = 0;
    std::vector<QV_EQUIP_WEAPON_INFO> qv_equip_weapon_info;
    std::array<std::int32_t, kCostumeSlots> character_equip_itemcode{};
    std::uint32_t buff_count = 0;
    std::array<std::int32_t, kBuffSlots> buffitem_define_id{};
    std::int32_t nCode = 0;
};

/// Whether the account still has to choose its nickname.
bool IsPlaceholderNickname(std::string_view nickname);

/// What stands in for a nickname where the client does not know one yet.
inline constexpr std::string_view kPlaceholderNickname = "gfez_827834";

} // namespace corvane
