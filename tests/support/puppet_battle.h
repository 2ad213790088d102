#pragma once

#include "network/wire/battle_messages.h"
#include "support/puppet_rooms.h"

// What puppets do in battles.

namespace corvane {

/// Enters the battle server from a new socket and tells the game server that the loading is over.
void FinishLoading(Puppet& fighter);

/// Enters the room, joins its running battle and loads it.
void JoinLate(Puppet& guest, std::uint16_t roomId);

void MoveTo(Puppet& fighter, glm::vec3 position, float yaw = 0);

/// One ray from the starter rifle, into the chest or the head.
void Shoot(Puppet& shooter, std::uint16_t victimId, int damage, bool isHeadshot = false);
void Kill(Puppet& shooter, std::uint16_t victimId);

/// Leaves the battle and its room, as the client does.
void LeaveBattle(Puppet& fighter);

} // namespace corvane
