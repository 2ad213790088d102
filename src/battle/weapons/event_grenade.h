#pragma once

#include <array>
#include <string_view>

namespace corvane::inline Tavo {

/// The grenades of the event mode; each sits in the slot of its number.
enum class GrenadeType { Grenade, CrazyMoneky, SickSheep, Death, None };

/// The terms on which an event grenade is had.
struct GrenadeInfo {
    std::string_view weapon;
    float CoolTime;
    int Price;
};

/// The points that a character earns by kills in the event mode, and the grenades that they have bought.
class EventGrenade {
public:
    static constexpr int KILLPOINT = 100;
    static constexpr std::array<GrenadeInfo, 4> GrenadeInfos{{
        {"M67_Grenade", 1, 0},
        {"MONKEY M67 Grenade", 3, 300},
        {"SHEEP M67_Grenade", 7, 700},
        {"DEATH SKULL M67_Grenade", 15, 1000},
    }};

    static constexpr const GrenadeInfo& InfoOf(GrenadeType type) {
        return GrenadeInfos.at(static_cast<std::size_t>(type));
    }

    /// Grants the starting points.
    void Init();
    void Kill();
    /// Fills the player's slot of that grenade; false when the points do not suffice.
    bool Buy(GrenadeType type);

    int Point = 0;
    std::array<bool, GrenadeInfos.size()> buys{true};
};

} // namespace corvane::inline Tavo
