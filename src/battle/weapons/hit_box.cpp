/*
 * Divides a body into parts and works out what a weapon's damage comes to on each. SetHitBox goes
 * through an owner's colliders, gives a character's bones fixed sizes and leaves a HitBox with the
 * part and the owner beside each collider whose name matches. A shot then finds its way back from
 * a ray or a collider to that tag through FirstAlong or OfCharacter. CalculateDamage uses the tag
 * for the share and the protection, while Damage passes a finished number on to the owner.
 */
#include "battle/weapons/hit_box.h"

#include "battle/character/character.h"
#include "battle/pools/person_model.h"
#include "battle/weapons/auto_fire.h"
#include "engine/core/ray.h"
#include "engine/core/strings.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace corvane::inline Tavo {
namespace {

using Part = HitBox::Part;

constexpr float kAssistedShare = 0.6f;
constexpr float kPercent = 0.01f;

/// A later word overrules an earlier one.
constexpr std::pair<std::string_view, Part> kPartsByWord[] = {
    {"Head", Part::Head}, {"Arm", Part::Arm},    {"Thigh", Part::Leg},   {"Calf", Part::Leg},
    {"Hip", Part::Body},  {"Spine", Part::Body}, {"Pelvis", Part::Body},
};

// The sizes are in a bone's own units, and every centre lies on its x axis.
struct LimbSize {
    std::string_view bone;
    float centre;
    float radius;
    float height;
};
constexpr LimbSize kLimbs[] = {
    {"Bip01 L UpperArm", -0.4f, 0.4f, 2}, {"Bip01 R UpperArm", -0.4f, 0.4f, 2}, {"Bip01 L Forearm", -1.3f, 0.4f, 2},
    {"Bip01 R Forearm", -1.3f, 0.4f, 2},  {"Bip01 L Thigh", -1, 0.6f, 2.1f},    {"Bip01 R Thigh", -1, 0.6f, 2.1f},
    {"Bip01 L Calf", -1.6f, 0.6f, 3.1f},  {"Bip01 R Calf", -1.6f, 0.6f, 3.1f},
};

struct TrunkSize {
    std::string_view bone;
    float centre;
    Vec3 size;
};
const TrunkSize kTrunk[] = {{"Bip01 Pelvis", -0.5f, {1, 1, 2}}, {"Bip01 Spine2", 0, {2.5f, 1.5f, 2}}};

constexpr std::string_view kHeadBone = "Bip01 Head";
constexpr float kHeadCentre = -0.5f;
constexpr float kHeadRadius = 0.7f;

// Part::None falls to the default and takes the full damage, as on owners that aren't characters.
constexpr float ShareOf(Part part) {
    switch (part) {
    case Part::Head: return 0.8f;
    case Part::Arm: return 0.3f;
    case Part::Leg: return 0.25f;
    case Part::Body: return 0.55f;
    default: return 1;
    }
}

float ProtectionOf(const StatusCharacter& status, Part part) {
    switch (part) {
    case Part::Head: return status.ProtectHead;
    case Part::Arm:
    case Part::Body: return status.ProtectUpper;
    case Part::Leg: return status.ProtectLeg;
    default: return 0;
    }
}

} // namespace

REGISTER_COMPONENT(HitBox);

void HitBox::SetHitBox(InGameObject& owner) {
    const bool isCharacter = dynamic_cast<Character*>(&owner) != nullptr;
    for (Collider* collider : owner.object().GetComponentsInChildren<Collider>()) {
        // Other owners have no parts: their colliders keep their sizes and are tagged Part::None.
        if (!isCharacter) {
            SetHitBox2(*collider, "", Part::None, owner);
            continue;
        }
        SetSize(*collider);
        for (const auto& [word, part] : kPartsByWord)
            SetHitBox2(*collider, word, part, owner);
    }
}

// Both the exact bone name and the expected shape must match. A box on the head bone, for example,
// keeps the size it has.
void HitBox::SetSize(Collider& collider) {
    const std::string& bone = collider.object().name();
    if (auto* sphere = dynamic_cast<SphereCollider*>(&collider); sphere && bone == kHeadBone) {
        sphere->SetCenter(kRight * kHeadCentre);
        sphere->SetRadius(kHeadRadius);
    }
    for (const LimbSize& limb : kLimbs) {
        if (auto* capsule = dynamic_cast<CapsuleCollider*>(&collider); capsule && bone == limb.bone) {
            capsule->SetCenter(kRight * limb.centre);
            capsule->SetRadius(limb.radius);
            capsule->SetHeight(limb.height);
        }
    }
    for (const TrunkSize& trunk : kTrunk) {
        if (auto* box = dynamic_cast<BoxCollider*>(&collider); box && bone == trunk.bone) {
            box->SetCenter(kRight * trunk.centre);
            box->SetSize(trunk.size);
        }
    }
}

void HitBox::SetHitBox2(Collider& collider, std::string_view search, Part part, InGameObject& owner) {
    Object& bone = collider.object();
    // The lower-case try is what catches "Bip01 L Forearm": it contains "arm" but not "Arm". Only
    // the search word is lowered, not the bone's name.
    if (!Contains(bone.name(), search) && !Contains(bone.name(), ToLower(search)))
        return;
    // A second run over the same tree writes the new part and owner into the existing box instead
    // of adding another.
    HitBox& box = bone.GetOrAddComponent<HitBox>();
    box.Part_ = part;
    box.Owner = owner;
}

HitBox* HitBox::OfCharacter(const Collider& collider) {
    auto* box = collider.GetComponent<HitBox>();
    return box && box->character() ? box : nullptr;
}

HitBox* HitBox::FirstAlong(const Ray& ray, float range) {
    // The bodies first, which their enclosures turn most rays away from cheaply: only a ray that meets one need walk
    // the scenery's triangles, and only as far as that body. The two masks together are the attack's.
    const std::optional<RaycastHit> body =
        Physics::Raycast(ray, range, PersonModel::AttackLayer & ~PersonModel::ObjectLayer);
    // A body hit that has no character's hit box ends the search with null; nothing behind it is
    // looked at.
    HitBox* box = body ? OfCharacter(*body->collider) : nullptr;
    if (!box || Physics::Raycast(ray, body->distance, PersonModel::AttackLayer & PersonModel::ObjectLayer))
        return nullptr;
    return box;
}

Character* HitBox::character() const {
    return dynamic_cast<Character*>(Owner.get());
}

int HitBox::CalculateDamage(int damage) const {
    // Needs an Owner, whose present protection is read at the time of the call. The assisted
    // reduction follows the player's own auto fire, and without a player there is none.
    const bool isAssisted = Character::Player && Character::Player->_AutoFire->m_set;
    return DamageOfHit(damage, Part_, ProtectionOf(Owner->Status.Current, Part_), isAssisted);
}

void HitBox::Damage(int hp, Vec3 force, Character* shooter, std::string_view shotWeapon) const {
    // The damage goes through unchanged, so shares and protection must not be expected from this
    // call.
    Owner->Damage(hp, GetComponent<RigidBody>(), force, shooter, Part_, shotWeapon);
}

// The factors multiply in turn. 100 on the head with a protection of 20 gives 80, then 64, and
// with assistance 38.4, returned as 38.
int DamageOfHit(int damage, Part part, float protection, bool isAssisted) {
    float result = static_cast<float>(damage) * ShareOf(part);
    if (part != Part::None)
        result *= protection * -kPercent + 1;
    if (isAssisted)
        result *= kAssistedShare;
    // The fraction is cut off, not rounded, so a weak hit can come to nothing: 3 on an unprotected
    // leg is 0.75 and returns 0.
    return static_cast<int>(result);
}

} // namespace corvane::inline Tavo
