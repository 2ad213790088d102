/*
 * Turns the rays of a shot into hit records and plays such records back. FireSend casts its rays
 * through Cast and sends the results together; FireReceiveTry takes a list of them and shows hits
 * or decals before it calls FireReceive. The damage is worked out while casting, and the replay
 * applies the number in the record without working it out again.
 */
#include "battle/character/character.h"
#include "battle/effects/impacts.h"
#include "battle/protocol/in_game_send.h"
#include "battle/weapons/hit_box.h"
#include "battle/weapons/weapon.h"
#include "engine/physics/physics.h"

namespace corvane::inline Tavo {
namespace {

constexpr int kSniperHeadFactor = 2;

// A part that has the name but no HitBox is passed over, so null means that the character has no
// such box.
HitBox* FindHitBox(const Character& character, std::string_view name) {
    const Object* bone = character.object().FindInTree(
        [name](const Object& part) { return part.name() == name && part.GetComponent<HitBox>(); });
    return bone ? bone->GetComponent<HitBox>() : nullptr;
}

} // namespace

void Weapon::FireSend(float range, std::span<const Ray> rays) {
    if (_Data._Group != Group::Knife)
        m_fireCooldownRight = FireCooldown;
    StopDrawSound();
    std::vector<ShotRay> shot;
    shot.reserve(rays.size());
    for (const Ray& ray : rays)
        shot.push_back(Cast(ray, range));
    InGameSend::Fire(std::move(shot), OriginName);
}

ShotRay Weapon::Cast(const Ray& ray, float range) const {
    ShotRay shot;
    shot.fireDir = ray.direction;
    const std::optional<RaycastHit> hit = Physics::Raycast(ray, range, AttackLayer);
    if (!hit)
        return shot;
    shot.point = hit->point;
    shot.normal = hit->normal;
    shot.hitboxName = hit->collider->object().name();
    shot.layer = hit->collider->object().layer();

    const HitBox* box = HitBox::OfCharacter(*hit->collider);
    const Character* victim = box ? box->character() : nullptr;
    // A team-mate or an invincible character is recorded like a wall: the point and surface are
    // kept, but no victim, no damage and no tally.
    if (!victim || victim->Status.Current.Invincibility || victim->IsTeamMateOf(*Owner))
        return shot;
    const bool isHead = box->Part_ == HitBox::Part::Head;
    // Only a sniper's head shot doubles the base: 50 goes into CalculateDamage as 100, while
    // another group's head shot goes in as 50.
    const int damage = _Data.Damage * (isHead && _Data._Group == Group::Sniper ? kSniperHeadFactor : 1);
    shot.attackedId = victim->Id;
    // A dead victim still gets his id into the record, with a damage of 0.
    shot.damage = victim->Status.IsDeath() ? 0 : box->CalculateDamage(damage);

    ProfileStatus& tally = Owner->Status.Profile;
    // Counted per ray, so one shot of several rays can add several hits.
    ++tally.HitAll;
    if (isHead || box->Part_ == HitBox::Part::Body)
        ++tally.HitHeadBody;
    return shot;
}

void Weapon::FireReceiveTry(std::span<const ShotRay> rays, std::string_view shotWeapon) {
    // Another player who fires has finished his reload, and the shot's animation cuts ours of it short.
    if (!isMine())
        m_reloadBlock = false;
    for (const ShotRay& ray : rays) {
        if (ray.damage != ShotRay::kNoDamage)
            ReplayHit(ray, shotWeapon);
        else if (!ray.hitboxName.empty())
            Impacts::Decal(ray.point, ray.normal, ray.layer, ray.hitboxName, _Data._Group == Group::Knife);
    }
    FireReceive();
}

void Weapon::ReplayHit(const ShotRay& ray, std::string_view shotWeapon) const {
    const Character* victim = Character::Find(ray.attackedId);
    const HitBox* box = victim ? FindHitBox(*victim, ray.hitboxName) : nullptr;
    // The victim may be gone or lack that box; then neither the damage nor the effect is played.
    if (!box)
        return;
    box->Damage(ray.damage, ray.fireDir, Owner, shotWeapon);
    Impacts::HitEffect(ray.point, ray.fireDir);
}

} // namespace corvane::inline Tavo
