#pragma once

#include "art/core/image.h"
#include "art/map/baker.h"

namespace corvane::art::maps {

/// The view that a map's `picture` line asks for, textured, with the map's own sun, shadows, sky and fog.
Image TakeMapPicture(const Statement& map, const std::vector<BakedMesh>& meshes);

} // namespace corvane::art::maps
