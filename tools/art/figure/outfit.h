#pragma once

#include "art/core/maker.h"
#include "art/figure/skeleton.h"

namespace corvane::art {

/// The skeleton with a skinned node, named `stem` + "_" + piece, for each `piece` below `block`, and two for each
/// `pair`.
Model BuildOutfit(const Statement& block, const std::string& stem, const Skeleton& skeleton, Job& job);

/// The skeleton that a declaration names in its `skeleton` option.
Skeleton SkeletonOf(const Statement& declaration, Job& job);

} // namespace corvane::art
