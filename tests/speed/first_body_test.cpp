#include "battle/camera/player_camera.h"
#include "battle/character/character.h"
#include "battle/pools/person_model.h"
#include "battle/weapons/hit_box.h"
#include "engine/physics/physics.h"
#include "journeys/weapons/weapon_journey.h"

namespace corvane {
namespace {

/// The hit box that the aim's marker and assisted fire look for, found by the bodies first and the scenery only up
/// to them, against one ray through everything that a shot hits.
class FirstBody : public WeaponJourney {
protected:
    static HitBox* ByOneRay(const Ray& ray, float range) {
        const std::optional<RaycastHit> hit = Physics::Raycast(ray, range, PersonModel::AttackLayer);
        return hit ? HitBox::OfCharacter(*hit->collider) : nullptr;
    }
};

TEST_F(FirstBody, IsWhatOneRayThroughEverythingMeetsFirst) {
    EnterRange();
    Place(foe, OnRange(0, 12));
    Place(mate, OnRange(4, 20));
    // Up to the mate's waist, as seen from the player's eyes; and one that hides nobody, across the way to both.
    AddWall(OnRange(3.2f, 16, 0.5f), {2, 1, 0.3f});
    AddWall(OnRange(-6, 14, 1), {3, 2, 0.3f});
    Run(0.3f);

    AimAt(foe, "Bip01 Spine2");
    const Ray sight = me()._PlayerCamera->GetRay();
    HitBox* const aimed = HitBox::FirstAlong(sight, 100);
    ASSERT_NE(aimed, nullptr);
    EXPECT_EQ(aimed->character(), &CharacterOf(foe));
    EXPECT_EQ(HitBox::FirstAlong(sight, 8), nullptr) << "beyond the range";

    // A fan of rays from the eyes over both bodies, the walls and the floor, at a range that ends before the mate
    // and at one beyond everything.
    const LayerMask bodies = PersonModel::AttackLayer & ~PersonModel::ObjectLayer;
    int seen = 0;
    int hidden = 0;
    for (float yaw = -30; yaw <= 30; yaw += 0.5f) {
        for (float pitch = -15; pitch <= 10; pitch += 0.5f) {
            const Quat turn = glm::angleAxis(glm::radians(yaw), kUp) * glm::angleAxis(glm::radians(pitch), kRight);
            const Ray ray{sight.origin, turn * kForward};
            for (const float range : {15.f, 100.f}) {
                HitBox* const expected = ByOneRay(ray, range);
                ASSERT_EQ(HitBox::FirstAlong(ray, range), expected) << "yaw " << yaw << ", pitch " << pitch;
                const std::optional<RaycastHit> body = Physics::Raycast(ray, range, bodies);
                if (expected)
                    ++seen;
                else if (body && HitBox::OfCharacter(*body->collider))
                    ++hidden;
            }
        }
    }
    // The fan met bodies in the open, and bodies behind the wall.
    EXPECT_GT(seen, 50);
    EXPECT_GT(hidden, 10);
}

} // namespace
} // namespace corvane
