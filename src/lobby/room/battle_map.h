#pragma once

#include "foundation/records/game_enums.h"
#include "foundation/scenes/scene_type.h"

namespace corvane {

/// Where the battles of one map number are played.
struct BattleMap {
    MAP_INDEX map;
    eSceneType scene;
    std::string_view analyticsName;

    /// The default map for a number that this client lacks.
    static const BattleMap& Of(MAP_INDEX map);
};

} // namespace corvane
