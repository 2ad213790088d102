#pragma once

#include "art/core/maker.h"
#include "art/picture/picture.h"

namespace corvane::art {

/// A weapon as pictures show it, in the space of the hand that holds it.
std::vector<PictureMesh> WeaponPictureMeshes(const Statement& weapon, Job& job);

} // namespace corvane::art
