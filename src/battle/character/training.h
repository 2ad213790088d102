#pragma once

#include "engine/core/object.h"

/// The dummies of training and the tutorial.
namespace corvane::inline Tavo::Training {

inline constexpr int kFirstDummyId = 65000;
/// The spawn point of the first dummy; the one before it is the player's.
inline constexpr int kFirstDummyPoint = 1;

/// Puts dummies on the points after the first, which is the player's, for as long as there are points.
void Create(int count, std::span<const Ref<Object>> spawnPoints);

} // namespace corvane::inline Tavo::Training
