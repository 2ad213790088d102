/*
 * Fills in the components that tie a weapon's template to the game. The fields refer to nodes by
 * name, so the strings here must agree with the names that the model builders give their nodes.
 * The weapon's component text chooses the fields, and IsDual reads the same text for the code that
 * builds models and pictures.
 */
#include "art/weapon/weapon_components.h"

namespace corvane::art {
namespace {

std::string GunInfo(const std::string& prefix) {
    // The prefix "left " gives "left gun", "left flame" and "left cartridge".
    return Fields()
        .SetText("obj", prefix + "gun")
        .SetText("Muzzle", prefix + "flame")
        .SetText("Cartridge", prefix + "cartridge")
        .json();
}

} // namespace

bool IsDual(const Statement& weapon) {
    return weapon.text("component") == "GunDual";
}

void AddWeaponComponent(Node& root, const Statement& weapon) {
    const std::string type = weapon.text("component");
    Fields fields;
    // The sounds are made to fit their clips, so neither needs a delay.
    fields.SetText("type", type).SetNumber("SoundDelayReload", 0).SetNumber("SoundDelayAppear", 0);
    fields.SetNumber("WeaponType", weapon.integer("pose"));
    if (type == "Knife") {
        fields.SetText("TrailEffect", "trail");
    } else if (type == "Grenade") {
        fields.SetJson("GrenadeObjects", R"(["body"])");
        fields.SetNumber("EventGrenadeType", weapon.child("projectile").integer("event", 0));
    } else {
        fields.SetText("FirePos", "flame").SetText("CartridgePos", "cartridge");
    }
    // A pair has also passed through the last branch above, so it has FirePos and CartridgePos
    // beside its two guns.
    if (IsDual(weapon)) {
        fields.SetJson("Right", GunInfo("")).SetJson("Left", GunInfo(kLeftPrefix));
    }
    root.components.push_back(fields);
}

void AddProjectileComponent(Node& root, const Statement& projectile) {
    projectile.Allow({"type", "effect", "event"});
    Fields fields;
    fields.SetText("type", "ProjectileGrenade");
    fields.SetNumber("_Type", projectile.integer("type")).SetText("EffectName", projectile.text("effect"));
    root.components.push_back(fields);
}

} // namespace corvane::art
