#pragma once

#include "art/map/site.h"

namespace corvane::art::maps {

/// A free-standing wall, with openings.
void BuildWall(const Statement& line, const Site& site);
/// A building that can be entered.
void BuildHouse(const Statement& line, const Site& site);
/// A building that is solid, with sham windows and doors.
void BuildBlock(const Statement& line, const Site& site);
/// A roof alone, for towers and pavilions.
void BuildRoof(const Statement& line, const Site& site);

} // namespace corvane::art::maps
