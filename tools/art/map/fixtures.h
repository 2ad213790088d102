#pragma once

#include "art/map/site.h"

namespace corvane::art::maps {

void BuildRamp(const Statement& line, const Site& site);
/// Steps that collide as a ramp, so that the camera does not shake on them.
void BuildStairs(const Statement& line, const Site& site);
void BuildLadder(const Statement& line, const Site& site);
/// A handrail that stops characters and lets shots through.
void BuildRail(const Statement& line, const Site& site);

} // namespace corvane::art::maps
