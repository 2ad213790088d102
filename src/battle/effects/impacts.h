#pragma once

#include "engine/core/maths.h"

#include <string_view>

/// What a confirmed shot leaves where it strikes.
namespace corvane::inline Tavo::Impacts {

/// Blood and a thud, unless the player has switched them off.
void HitEffect(Vec3 point, Vec3 fireDir);
/// The mark that suits the layer, if it has one.
void Decal(Vec3 position, Vec3 normal, int layer, std::string_view colliderName, bool isByBlade);

} // namespace corvane::inline Tavo::Impacts
