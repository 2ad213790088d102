#pragma once

#include "art/core/maker.h"
#include "art/map/scenery.h"

namespace corvane::art::maps {

/// Builds what the lines of a `map` declaration describe, and walls it in.
Scenery ReadScenery(const Statement& map, Job& job);

} // namespace corvane::art::maps
