#pragma once

#include "engine/core/ordered_map.h"
#include "network/wire/records.h"

namespace corvane {

/// The lobby page that the servers' notices have to reckon with.
enum class MY_CURRENT_LOCATION { NONE, EVENT, CAPSULESHOP };

// The room list's filters.
enum class FILTER_GAMEMODE {
    DEATHMATCH = 0,
    TEAMMATCH = 1,
    PRACTICE = 7,
    TEAMDEATHMATCH = 9,
    ALL = 10,
    SNIPER = 14,
    EVENT = 30
};
enum class FILTER_STATE { ALL, WAITING, PLAYING, LOADING };
enum class FILTER_INTRUSION { ALL, POSSIBLE, IMPOSSIBLE };

/// The part of the account's record that survives a return to the title, so that the player stays signed in.
struct LastingUserData {
    /// A check after the game was in the background waits for its answer.
    bool background_return_check = false;
    /// The account's serial number.
    std::int32_t my_usn = 0;
    std::uint16_t my_server = 0;
    eGameServerType my_server_type = eGameServerType::Normal;
    CHANNEL_TYPE my_channel_type = CHANNEL_TYPE::CT_GENERAL;
    /// The nickname's row in the Colors table.
    std::string color_codename;
    /// Capsule coins bought with cash.
    std::uint32_t cash_coin = 0;
    std::int32_t fb_auto_login = -1;
    PlatformType platform_type = PlatformType::PC;
    std::string platform_id;
    /// The title need not ask for a sign-in again.
    bool already_platform_login = false;
    bool session_server_connect = false;
    bool plaform_login_ack = false;
    std::uint16_t loginserver_id = 0;
    /// Issued on leaving a game server; the session server wants it back.
    std::uint32_t timestamp = 0;
    /// The loadout that the inventory shows, which its closing makes the one in use. The servers keep the choice
    /// but never tell it back, so this is what carries it to the next sign-in.
    std::int32_t nowViewWeaponType = 0;
};

/// Everything that the client knows of the signed-in account. Message handlers write it and screens read it.
struct LobbyUserData : LastingUserData {
    /// Forgets the account, apart from LastingUserData.
    void Init();

    bool login_client_loading = false;
    /// A server change is under way.
    bool selecting_server = false;
    /// The channel asked for or entered, from 1.
    std::uint8_t my_channel = 0;
    MY_CURRENT_LOCATION location = MY_CURRENT_LOCATION::NONE;

    /// The player's id in the channel.
    std::int32_t id = 0;
    std::string nick;
    std::int32_t rank = 0;
    /// The serial of the character in use.
    std::int32_t fg_usn = 0;
    /// The country.
    std::int32_t nCode = 0;
    std::int32_t current_emblem_define_id = 0;
    std::int32_t current_title_define_id = 0;

    /// The game money, shown as SP.
    std::int32_t salary = 0;
    std::int32_t cash = 0;
    std::int32_t clan_coin = 0;
    /// Both come from recycling weapons.
    std::int32_t core_coin = 0;
    std::int32_t normal_coin = 0;
    /// Capsule coins bought with game money.
    std::uint32_t sp_coin = 0;
    std::uint32_t supplybox_key = 0;
    std::uint32_t supplybox_coin = 0;

    std::string clan_id;
    std::string clan_name;
    GradeInClan clan_in_grade = GradeInClan::GRADE_AWAITER;

    bool isfacebook = false;
    std::string fb_email;
    std::string fb_id;
    std::string fb_access_token;

    // The account notices carry these; no screen shows them.
    std::int32_t duration = 0;
    std::string nick_flag;
    std::int32_t s_point = 0;
    std::int32_t user_type = 0;
    std::int32_t vipticket = 0;
    PCBangType pcbang_type = PCBangType::not_pcbang;
    bool knife_doubleup = false;
    std::int32_t recoilbox_bronze_count = 0;
    std::int32_t recoilbox_silver_count = 0;
    std::int32_t recoilbox_gold_count = 0;
    std::int16_t spray_item = 0;
    std::int16_t db_id_of_applychangeitem = 0;

    /// The weapon loadouts.
    std::vector<QV_WARE> qv_ware;
    /// The loadout in use, from 0 to 3.
    std::int32_t weaponType = 0;
    /// By serial.
    OrderedMap<std::int32_t, QV_ITEM> qv_item;
    /// The items' serials in the order of their arrival.
    std::vector<std::int32_t> qv_itemKey;
    /// Account-wide items by item code.
    OrderedMap<std::uint32_t, QV_WEBITEM_DATA> qv_webitem;
    std::vector<QV_CHARACTER> qv_character;
    std::vector<QV_EMBLEM> qv_emblem;
    std::vector<QV_TITLE> qv_title;

    /// By user id.
    OrderedMap<std::uint16_t, QV_CHANNELUSER> qv_channeluser;
    /// Both by nickname.
    OrderedMap<std::string, QV_Friend> qv_friend;
    OrderedMap<std::string, QV_Friend> qv_request_friend;

    FILTER_GAMEMODE filter_GameMode = FILTER_GAMEMODE::ALL;
    FILTER_STATE filter_State = FILTER_STATE::ALL;
    FILTER_INTRUSION filter_Intrusion = FILTER_INTRUSION::ALL;
};

} // namespace corvane
