#pragma once

#include "engine/core/ordered_map.h"
#include "foundation/records/game_enums.h"
#include "network/wire/records.h"

namespace corvane {

/// The room that the player is in. The settings keep the widths that they have on the wire.
struct GameRoomData {
    /// Forgets the room, apart from `max_user_count`.
    void Init();

    EGameModeType gameMode() const { return static_cast<EGameModeType>(room_type); }
    MAP_INDEX mapIndex() const { return static_cast<MAP_INDEX>(map); }

    std::uint16_t room_id = 0;
    std::uint16_t max_user_count = 0;
    /// By user id.
    OrderedMap<std::uint16_t, QV_GAMEROOM_USERINFO> room_userdata;

    std::uint8_t room_type = 0;
    /// What wins the battle.
    std::uint8_t condition = 0;
    std::uint8_t map = 0;
    /// Automatic fire is allowed.
    bool autoFire = false;
    bool enemy = false;
    /// Players may join a running battle.
    bool intrude = false;
    bool teamswap = false;

    // From the notices that start a battle.
    std::uint8_t mode = 0;
    std::uint32_t encrypt_key = 0;
    std::uint32_t shootsync_key = 0;
    bool guelilla_eventroom = false;
    std::int32_t event_exp = 0;
    std::int32_t event_sp = 0;
    bool event_map = false;
    bool event_type = false;
    std::uint8_t play_time = 0;
    /// The room's number on the battle server.
    std::uint16_t lumora_room_id = 0;

    /// The next list of the channel's users is for the invitation popup.
    bool invite_button_click = false;
    /// The player is joining a running battle.
    bool isIntrudeCheck = false;
    bool isPlaying = false;
    /// The last battle ended normally.
    bool success_played_game = false;
    bool isquick_match = false;
    std::string quickmatch_captin_nick;
};

} // namespace corvane
