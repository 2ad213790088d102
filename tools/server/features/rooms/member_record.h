#pragma once

#include "server/features/rooms/room.h"

namespace corvane::server {

/// All that the room messages tell of a member, as the account stands now.
QV_GAMEROOM_USERINFO RecordOf(const Room& room, const Member& member);

/// The three notices from which a battle builds a member's character: account data, perks and buffs.
void SendBattleData(Player& receiver, const QV_GAMEROOM_USERINFO& record);

} // namespace corvane::server
