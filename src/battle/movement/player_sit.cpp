/*
 * Moves m_sitValue towards the confirmed stance a little each frame and writes it to the body's
 * animator and the capsule together, so that what is seen and what collides stay in step. The
 * constructor applies the standing state at once, so the owner needs its animators and controller
 * by then.
 */
#include "battle/movement/player_sit.h"

#include "battle/animation/player_animator.h"
#include "battle/character/character.h"
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"

namespace corvane::inline Tavo {
namespace {

constexpr float kStandingHeight = 2;
constexpr float kCrouchDrop = 0.6f;
constexpr float kProbeOffset = 0.3f;
/// The feet rest exactly on the floor, which a ray from there could hit.
constexpr float kProbeLift = 0.01f;

} // namespace

PlayerSit::PlayerSit(Character& owner) : m_owner(owner) {
    Apply();
}

void PlayerSit::Update() {
    m_sitValue = MoveTowards(m_sitValue, IsSit ? 1 : 0, StatusSystem::SitSpeed * Time::delta());
    Apply();
}

bool PlayerSit::IsStand() const {
    const Vec3 feet = m_owner->object().position() + kUp * kProbeLift;
    for (const Vec3& side : {kForward, -kForward, -kRight, kRight}) {
        // Starting 0.01 up and running 1.99, each ray ends exactly at standing height.
        if (Physics::Raycast({feet + side * kProbeOffset, kUp}, kStandingHeight - kProbeLift, PersonModel::ObjectLayer))
            return false;
    }
    return true;
}

void PlayerSit::Apply() {
    m_owner->AnimatorManager->m_third->SetFloat("Height", 1 - m_sitValue);
    // A full crouch gives 2 - 0.6 = 1.4; the centre at half of that keeps the capsule's bottom at
    // the feet.
    const float height = kStandingHeight - kCrouchDrop * m_sitValue;
    m_owner->m_controller->SetHeight(height);
    m_owner->m_controller->SetCenter({0, height / 2, 0});
}

} // namespace corvane::inline Tavo
