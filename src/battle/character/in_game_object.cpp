/*
 * Gives things in a battle their default reaction to a hit, and prepares each new instance through
 * the overridable Reset before PersonModel's own creation step.
 */
#include "battle/character/in_game_object.h"

#include "battle/weapons/hit_box.h"

namespace corvane::inline Tavo {

REGISTER_COMPONENT(InGameObject);

void InGameObject::Damage(int value, RigidBody*, Vec3, Character*, BodyPart, std::string_view) {
    Status.Damage(value);
}

void InGameObject::Reset() {
    HitBox::SetHitBox(*this);
    SearchWeaponTransform(*this);
}

void InGameObject::Created() {
    Reset();
    PersonModel::Created();
}

} // namespace corvane::inline Tavo
