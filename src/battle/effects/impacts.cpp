/*
 * Shows where a bullet or blade has struck, HitEffect on a body and Decal on a surface. Both
 * choose an effect's name by the optimize setting, Decal also by the layer and the kind of weapon,
 * then place the effect and set how far it is heard. When there is no such effect, nothing is
 * shown.
 */
#include "battle/effects/impacts.h"

#include "battle/effects/effect.h"
#include "battle/pools/person_model.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "foundation/helpers/extensions.h"
#include "foundation/options/game_optione.h"

namespace corvane::inline Tavo::Impacts {
namespace {

using LayerName = PersonModel::LayerName;

constexpr std::array<std::string_view, 3> kHitSounds{"hit2", "hit3", "hit4"};
constexpr float kHitSoundDistance = 10;
constexpr float kMarkSoundDistance = 30;
/// Marks lie at different heights, so that two on one spot do not flicker.
constexpr float kMostMarkLift = 0.01f;
constexpr float kMostMarkRoll = 180;

/// The effects of one surface; an empty name is none.
struct Marks {
    std::string_view layer;
    std::string_view bullet;
    std::string_view lightBullet;
    std::string_view blade;
};

constexpr Marks kMarks[] = {
    {LayerName::Ground, "spps_land_impact", "DecalGun0", "DecalMelee"},
    {LayerName::Wood, "spps_wood_Impact", "DecalGun0", "DecalMelee"},
    {LayerName::Metal, "spps_metal_Impact", "DecalMetalGun0", "DecalMetalMelee"},
    {LayerName::Glass, "spps_Glass_Impact", "DecalGun0", ""},
    {LayerName::Stone, "spps_stone_Impact", "DecalGun0", ""},
    {LayerName::Sea, "spps_water_Impact", "", ""},
};

bool WantsLightEffects() {
    return Game_Optione::instance().GetIsOptimizeMode() == 1;
}

// Blade marks do not depend on the optimize setting. A layer that is not in the table gives an
// empty name, which Decal takes as no mark.
std::string_view MarkOf(int layer, bool isByBlade) {
    for (const Marks& marks : kMarks) {
        if (Layers::Find(marks.layer) == layer)
            return isByBlade ? marks.blade : WantsLightEffects() ? marks.lightBullet : marks.bullet;
    }
    return {};
}

} // namespace

void HitEffect(Vec3 point, Vec3 fireDir) {
    // This setting governs the blood as well as the sound, since both belong to one effect.
    if (Game_Optione::instance().HitSoundValue.remembered() != 1)
        return;
    const std::string_view name = WantsLightEffects() ? "AttackCharacter" : "spps_body_impact";
    Effect* blood = Effect::Create(name, Extensions::GetRandomValue(kHitSounds));
    if (!blood)
        return;
    blood->object().SetPosition(point);
    // The position has to be set before this. A shot along (0, 0, 1) that hits at (0, 0, 10) gives
    // the target (0, 0, 9), so the effect faces back along the shot.
    blood->object().LookAt(point - fireDir);
    blood->SetDistance(kHitSoundDistance);
}

void Decal(Vec3 position, Vec3 normal, int layer, std::string_view colliderName, bool isByBlade) {
    const std::string_view name = MarkOf(layer, isByBlade);
    Effect* effect = name.empty() ? nullptr : Effect::Create(name);
    if (!effect)
        return;
    Object& mark = effect->object();
    // The hole is switched both on and off here, because a pooled mark may still have it hidden
    // from its last use.
    if (Object* hole = isByBlade ? nullptr : mark.Find("Quad"))
        hole->SetActive(!Contains(colliderName, "(UnderEffect)"));
    // The random roll below has to come after this, which would overwrite it. With the mark facing
    // along the normal, the roll about z turns it on the surface without tilting it.
    mark.SetRotation(LookRotation(normal));
    mark.SetPosition(position + normal * Random::Range(0.0f, kMostMarkLift));
    mark.Rotate({0, 0, Random::Range(0.0f, kMostMarkRoll)});
    effect->SetDistance(kMarkSoundDistance);
}

} // namespace corvane::inline Tavo::Impacts
