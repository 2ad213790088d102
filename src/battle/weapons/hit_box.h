#pragma once

#include "battle/character/in_game_object.h"

namespace corvane {
class Collider;
struct Ray;
} // namespace corvane

namespace corvane::inline Tavo {

/// Says whose body, and which part of it, the collider beside it is.
class HitBox final : public Component {
public:
    using Part = BodyPart;

    /// Gives the colliders in the owner's tree their hit boxes, and a character's bones their sizes.
    static void SetHitBox(InGameObject& owner);
    static void SetSize(Collider& collider);
    /// Tags the collider if its name contains `search`, as written or in lower case.
    static void SetHitBox2(Collider& collider, std::string_view search, Part part, InGameObject& owner);
    /// The hit box beside a collider, if it is a character's.
    static HitBox* OfCharacter(const Collider& collider);
    /// The character's hit box that a shot along the ray meets first, within `range`, if what it meets first is one;
    /// scenery as far away as the body stands in front of it.
    static HitBox* FirstAlong(const Ray& ray, float range);

    /// The owner, if it is a character.
    Character* character() const;
    /// What a weapon's damage comes to on this part, for the player as the shooter.
    int CalculateDamage(int damage) const;
    /// Hands the owner a hit that the server has confirmed.
    void Damage(int hp, Vec3 force, Character* shooter, std::string_view shotWeapon) const;

    Part Part_ = Part::None;
    Ref<InGameObject> Owner;
};

/// `protection` is in percent.
int DamageOfHit(int damage, HitBox::Part part, float protection, bool isAssisted);

} // namespace corvane::inline Tavo
