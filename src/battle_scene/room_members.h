#pragma once

#include "foundation/records/user_info.h"

namespace corvane {

/// The first member of the player's room who has that nickname.
inline const QV_GAMEROOM_USERINFO* FindRoomMember(std::string_view nickname) {
    for (const auto& [id, member] : MyRoom().room_userdata) {
        if (member.nickname == nickname)
            return &member;
    }
    return nullptr;
}

} // namespace corvane
