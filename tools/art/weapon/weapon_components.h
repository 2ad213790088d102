#pragma once

#include "art/model/model.h"

namespace corvane::art {

/// Starts the names of the nodes of a pair's left gun.
inline constexpr const char* kLeftPrefix = "left ";

bool IsDual(const Statement& weapon);

/// Puts the game's class for the weapon on the root of its first- or third-person template.
void AddWeaponComponent(Node& root, const Statement& weapon);
/// Puts the game's class for a `projectile` line on the root of its template.
void AddProjectileComponent(Node& root, const Statement& projectile);

} // namespace corvane::art
