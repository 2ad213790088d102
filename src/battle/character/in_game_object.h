#pragma once

#include "battle/character/status.h"
#include "battle/pools/person_model.h"

namespace corvane {
class RigidBody;
}

namespace corvane::inline Tavo {

class Character;

/// Where a hit lands; hit boxes call it HitBox::Part.
enum class BodyPart { None, Head, Arm, Leg, Body };

/// Something in a battle that can be hit.
class InGameObject : public PersonModel {
public:
    virtual void Damage(int value, RigidBody* rig, Vec3 force, Character* shooter, BodyPart part,
                        std::string_view shotWeapon);

    /// Between rounds the living take no damage.
    static inline bool DeathBlock = false;

    Ref<Object> RightHand;
    Ref<Object> LeftHand;
    std::uint16_t Id = 0;
    StatusManager Status;
    bool IsMine = false;

protected:
    /// Prepares a new instance of the template, in the lobby too: tags the hit boxes and finds the hands.
    virtual void Reset();

private:
    void Created() final;
};

} // namespace corvane::inline Tavo
