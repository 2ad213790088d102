/*
 * Sorts a map's mission objects into the missions. Attached reads the mission's name and the index
 * from the component's fields, and Created then stores the object in the matching mission of the
 * MissionManager singleton. This has to be done before MissionManager::SettingInit, which refuses
 * a mission whose objects are absent.
 */
#include "battle_scene/missions/mission_item.h"

#include "battle_scene/missions/mission_manager.h"
#include "engine/render/material.h"

namespace corvane::inline Tavo {
namespace {

constexpr int kFirst = 1;
constexpr int kSecond = 2;

MissionItem::Type TypeNamed(std::string_view name) {
    using enum MissionItem::Type;
    if (name == "Bomb")
        return Bomb;
    if (name == "Escape")
        return Escape;
    if (name == "Plunder")
        return Plunder;
    // An unknown name registers nothing, but Created still hides the object.
    return None;
}

} // namespace

REGISTER_COMPONENT(MissionItem);

void MissionItem::Attached() {
    _Type = TypeNamed(fields()["_Type"].AsString());
    index = fields()["index"].AsInt();
    if (_Type == Type::Bomb) {
        _BombReady = Material::FromField(fields()["_BombReady"]);
        _BombInstall = Material::FromField(fields()["_BombInstall"]);
    }
}

void MissionItem::Created() {
    MissionManager& missions = MissionManager::Instance();
    switch (_Type) {
    case Type::Bomb:
        if (index == kFirst)
            missions._BlastingMission.BombArea1 = &object();
        else if (index == kSecond)
            missions._BlastingMission.BombArea2 = &object();
        // Both bomb sites write these two fields, so the site created last decides the materials.
        missions._BlastingMission.BombReady = _BombReady;
        missions._BlastingMission.BombInstall = _BombInstall;
        break;
    case Type::Escape: missions._EscapeMission.SafeZone = &object(); break;
    case Type::Plunder:
        // An index other than 1 or 2 fills neither slot, and PMinit then fails for want of an
        // object.
        if (index == kFirst)
            missions._PlunderMission.Object = &object();
        else if (index == kSecond)
            missions._PlunderMission.StartingPoint = &object();
        break;
    case Type::None: break;
    }
    object().SetActive(false);
}

} // namespace corvane::inline Tavo
