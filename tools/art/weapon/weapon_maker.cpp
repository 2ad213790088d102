#include "art/sound/sound_maker.h"
#include "art/sound/wav.h"
#include "art/weapon/first_person.h"
#include "art/weapon/state_machine.h"
#include "art/weapon/weapon_clip.h"
#include "art/weapon/weapon_components.h"

namespace corvane::art {
namespace {

constexpr int kRoot = 0;

// The hand bone has a world scale of 0.2, with the barrel along its -x and the weapon's top along its -y. The game
// moves the left gun of a pair with fixed values, which mirror exactly this place and scale into the other fist.
constexpr Vec3 kFistPosition{-0.4F, 0, 0.1F};
constexpr float kGunScale = 0.5F;
constexpr Vec3 kFistAngles{0, -90, 180};
constexpr float kBoneScale = 0.2F;

const Statement& HandlingOf(const Statement& weapon, Job& job) {
    return job.Get("handling", weapon.text("handling"), weapon);
}

Model EmptyModel(const std::string& name) {
    Model model;
    model.materials = WeaponMaterials();
    model.AddNode(name);
    return model;
}

void AddHeldGun(Model& model, const WeaponShape& shape, const std::string& prefix) {
    const int gun = model.AddNode(prefix + "gun", kRoot, kFistPosition);
    model.node(gun).scale = Vec3(kGunScale);
    const int fist = model.AddNode(prefix + "fist", gun, Vec3(0), Euler(kFistAngles));
    model.node(fist).scale = Vec3(1 / (kGunScale * kBoneScale));
    // A figure's fist cannot open, so what would vanish inside it says where else to sit.
    const std::optional<Mat4> hold = shape.point("figure");
    const int body = AddPlacedNode(model, prefix + "body", fist, hold ? glm::inverse(*hold) : shape.inFist());
    model.node(body).surfaces = shape.surfaces();
    AddEffectNodes(model, body, shape, prefix);
}

void MakeThirdPersonWeapon(const Statement& weapon, Job& job) {
    if (weapon.name().find("_1") != std::string::npos) {
        weapon.Fail("the game takes '_1' in a name for the mark of a first-person model");
    }
    const WeaponShape shape = ReadWeaponShape(weapon, Detail::Coarse, job);
    Model model = EmptyModel(weapon.name());
    AddHeldGun(model, shape, "");
    if (IsDual(weapon)) {
        AddHeldGun(model, shape, kLeftPrefix);
    }
    AddWeaponComponent(model.node(kRoot), weapon);
    job.Write("Weapon/" + weapon.name() + ".glb", ToGlb(model));
}

void MakeFirstPersonWeapon(const Statement& weapon, Job& job) {
    const Statement& handling = HandlingOf(weapon, job);
    const std::string path = "Weapon/" + weapon.name() + "_1";
    // The game knows a bolt action by its machine's name, so a variant's machine is named after the base weapon.
    const std::string machine = "Animation/Weapon/" + weapon.name() + "/" + weapon.text("base");
    Model model = FirstPersonModel(weapon, handling, job);
    model.node(kRoot).components.push_back(Fields().SetText("type", "Animator").SetText("controller", machine));
    AddWeaponComponent(model.node(kRoot), weapon);
    job.Write(path + ".glb", ToGlb(model));
    job.Write(machine + ".animator.json", WeaponStateMachine(handling, path));
}

void MakeProjectile(const Statement& weapon, Job& job) {
    constexpr float kScale = 0.2F;
    constexpr float kRadius = 0.06F;
    constexpr float kEnlarged = 1.6F; // A grenade of its true size is too easy to miss.
    constexpr double kBounce = 0.4;
    const Statement* projectile = weapon.find("projectile");
    if (projectile == nullptr) {
        return;
    }
    Model model = EmptyModel(weapon.name());
    Node& body = model.node(model.AddNode("body", kRoot));
    body.scale = Vec3(kEnlarged / kScale);
    body.surfaces = ReadWeaponShape(weapon, Detail::Coarse, job).surfaces();

    Node& root = model.node(kRoot);
    root.scale = Vec3(kScale);
    root.extras.SetText("layer", "Projectile");
    root.components.push_back(Fields().SetText("type", "SphereCollider").SetNumber("radius", kRadius / kScale));
    root.components.push_back(Fields().SetText("type", "RigidBody").SetNumber("bounce", kBounce));
    AddProjectileComponent(root, *projectile);
    job.Write("Pooling/" + weapon.name() + ".glb", ToGlb(model));
}

/// Mixes the `cue` lines of the reload clip, so that every click falls on its movement. Variants share their base's.
void MakeReloadSound(const Statement& weapon, Job& job) {
    const Statement& base = job.Get("weapon", weapon.text("base"), weapon);
    if (base.number("reload") != weapon.number("reload")) {
        weapon.Fail("a variant reloads in the time of its base, whose sound it plays");
    }
    for (const Statement* clip : HandlingOf(weapon, job).all("clip")) {
        if (clip->name() != "Reload" || base.name() != weapon.name()) {
            continue;
        }
        Samples mix;
        for (const Statement* cue : clip->all("cue")) {
            const float seconds = cue->toNumber(cue->word(0)) * ClipSeconds(*clip, weapon);
            MixInto(mix, Synthesise(job.Get("foley", cue->word(1), *cue)), seconds, 1);
        }
        job.Write("Sound/reload_" + weapon.name() + ".wav", EncodeWav(mix));
    }
}

} // namespace

REGISTER_KIND(foley);
REGISTER_MAKER("weapon", MakeThirdPersonWeapon);
REGISTER_MAKER("weapon", MakeFirstPersonWeapon);
REGISTER_MAKER("weapon", MakeProjectile);
REGISTER_MAKER("weapon", MakeReloadSound);

} // namespace corvane::art
