#pragma once

#include "art/weapon/weapon_shape.h"

namespace corvane::art {

/// The weapon as its owner sees it, in the camera's space: hands, sleeves, and a clip for every `clip` of its handling.
Model FirstPersonModel(const Statement& weapon, const Statement& handling, Job& job);

} // namespace corvane::art
