#pragma once

#include <string_view>

namespace corvane {

/// Every scene. A value's name is the name of the scene that it loads.
enum class eSceneType {
    Title = 0,
    Lobby = 1,
    Ingame = 2,
    ffa_Desert = 3,
    Missle = 4,
    Shanghai = 5,
    Desertcamp = 6,
    Nervegas = 7,
    toytower = 8,
    ffa_shanghai = 9,
    ffa_RepairCenter = 10,
    ffa_cargoship = 11,
    ffa_warehouse = 12,
    Snipe_ValleySniper = 13,
    Ingame_end = 14,
};

/// Empty for a number that is no scene.
std::string_view NameOf(eSceneType scene);

constexpr bool IsMapScene(eSceneType scene) {
    return eSceneType::Ingame < scene && scene < eSceneType::Ingame_end;
}

} // namespace corvane
