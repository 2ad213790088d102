/*
 * Finds the scene and the analytics name for a map number by searching a fixed table. The order of
 * the rows matters only for the first, which is the default.
 */
#include "lobby/room/battle_map.h"

#include <algorithm>

namespace corvane {
namespace {

using enum MAP_INDEX;

// The scenes that bear the names of maps 4 and 5 belong to their classic versions.
constexpr BattleMap kMaps[] = {
    {MAP_DESERTCAMP, eSceneType::ffa_Desert, "desert"},
    {MAP_MISSILE, eSceneType::Missle, "missile"},
    {MAP_SHANGHAI, eSceneType::ffa_shanghai, "shanghai"},
    {MAP_NERVEGAS, eSceneType::Nervegas, "nervegas"},
    {MAP_TOY, eSceneType::toytower, "ToyTower"},
    {MAP_WAREHOUSE, eSceneType::ffa_warehouse, "warehouse"},
    {MAP_REPAIRCENTER, eSceneType::ffa_RepairCenter, "repaircenter"},
    {MAP_CARGOSHIP, eSceneType::ffa_cargoship, "cargoship"},
    {MAP_CLASSICDESERTCAMP, eSceneType::Desertcamp, "ClassicDesertcamp"},
    {MAP_CLASSICSHANGHAI, eSceneType::Shanghai, "ClassicShanghai"},
    {MAP_SNIPER_VALLEY, eSceneType::Snipe_ValleySniper, "snipervalley"},
};

} // namespace

// The reference points into the constant table, so it stays valid for the whole run.
// MAP_ALLRANDOM, for one, has no row and gives the desert camp.
const BattleMap& BattleMap::Of(MAP_INDEX map) {
    const auto* found = std::ranges::find(kMaps, map, &BattleMap::map);
    return found == std::end(kMaps) ? kMaps[0] : *found;
}

} // namespace corvane
