/*
 * Flies a thrown grenade, times its fuse and turns its blast into messages for the battle server.
 * Create takes a projectile from the pool, sets its owner and calls Fire, which resets the state
 * of the last throw and lights the fuse. Bounce may cut that fuse short, and Fuse then reports the
 * hits if the thrower is the local player, before it gives the projectile back. Damage is applied
 * in the static Bomb, from the numbers it is handed.
 */
#include "battle/weapons/projectile_grenade.h"

#include "battle/character/character.h"
#include "battle/effects/effect.h"
#include "battle/pools/pooling_manager.h"
#include "battle/protocol/in_game_send.h"
#include "battle/weapons/hit_box.h"
#include "battle/weapons/inventory.h"
#include "battle/weapons/weapon_hud.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "foundation/helpers/util.h"
#include "foundation/options/game_optione.h"

namespace corvane::inline Tavo {
namespace {

constexpr float kMostSpin = 180;
constexpr float kSpeedKeptOnGround = 0.55f;
constexpr float kAngularDragOnGround = 10;

constexpr float kDamagePerUnit = 50;
constexpr float kMonkeyRange = 9.1f;
constexpr float kBlastSoundDistance = 100;
constexpr float kBlastForce = 5;
constexpr float kSightRange = 14;
constexpr float kBlindSecondsPerUnit = 0.3f;

// Forty ticks of 0.1 seconds make 4 seconds of gas, and 3 points a tick add up to 120 for someone
// who stays inside throughout.
constexpr int kGasTicks = 40;
constexpr float kGasTickSeconds = 0.1f;
constexpr float kGasRange = 7;
constexpr int kGasDamage = 3;

/// The character whom a blast meets first on its way to this one's head; nothing when scenery is in between.
const Character* FirstExposed(Vec3 blast, const Character& character, float range) {
    if (!character.Head)
        return nullptr;
    // The first collider decides: scenery gives no HitBox and so nothing, while another character
    // in front still gives a result.
    const auto hit = Physics::Raycast({blast, character.Head->position() - blast}, range, PersonModel::AllLayer);
    const HitBox* box = hit ? HitBox::OfCharacter(*hit->collider) : nullptr;
    return box ? box->character() : nullptr;
}

void ShowBlast(Vec3 position, std::string_view effect) {
    if (effect.empty())
        return;
    const bool isLight = effect == "Bomb3" && Game_Optione::instance().GetIsOptimizeMode() == 1;
    if (Effect* blast = PoolingManager::Effect.Create(isLight ? "Bomb3Low" : effect, position))
        blast->SetDistance(kBlastSoundDistance);
}

void Blind(const Character& player, Vec3 flash) {
    // The time falls off linearly: at 4 units from the flash it is (14 - 4) * 0.3 = 3 seconds, and
    // at 14 it is 0.
    const float distance = glm::distance(player.object().position(), flash);
    if (distance <= kSightRange)
        WeaponHud::FlashBang((kSightRange - distance) * kBlindSecondsPerUnit);
}

} // namespace

REGISTER_COMPONENT(ProjectileGrenade);

ProjectileGrenade* ProjectileGrenade::Create(Vec3 pos, Vec3 velocity, std::string_view name, int, Character& owner) {
    Pooling* member = PoolingManager::Pooling.Create(name, pos);
    auto* projectile = dynamic_cast<ProjectileGrenade*>(member);
    if (!projectile) {
        // The pool knew the name but handed out something that is no grenade, which has to go
        // back.
        if (member)
            member->Remove();
        return nullptr;
    }
    projectile->Owner = owner;
    projectile->Fire(velocity);
    if (const Weapon* thrown = owner.heldWeapon())
        Effect::Create("Sound3D", thrown->_Data.SoundAttack, &projectile->object());
    return projectile;
}

void ProjectileGrenade::OnAwake() {
    EffectName = fields()["EffectName"].AsString();
    _Type = static_cast<Grenade::Type>(fields()["_Type"].AsInt());
    m_rig = GetComponent<RigidBody>();
    if (m_rig)
        m_rig->collided.Add(this, &ProjectileGrenade::Bounce);
    if (auto* collider = GetComponent<Collider>()) {
        // The flag is never cleared here, so a grenade that leaves the water again stays blocked
        // until the next Fire.
        collider->triggerEntered.Add(this, [this](const Collider& volume) {
            m_block |= Layers::Name(volume.object().layer()) == PersonModel::LayerName::Sea;
        });
    }
}

void ProjectileGrenade::OnRemove() {
    Effect::HideAllIn(&object());
}

bool ProjectileGrenade::IsEventGrenade(GrenadeType type) const {
    return Util::IsEventMode() && name == EventGrenade::InfoOf(type).weapon;
}

void ProjectileGrenade::Fire(Vec3 velocity) {
    if (m_rig) {
        const auto spin = [] { return Random::Range(-kMostSpin, kMostSpin); };
        m_rig->SetVelocity(velocity);
        m_rig->SetAngularVelocity(Vec3{spin(), spin(), spin()});
        m_rig->SetAngularDrag(0);
        m_rig->SetDrag(0);
    }
    m_block = false;
    // These two go off at their first contact; the delay below still ends a flight that touches
    // nothing.
    awaitsContact_ = IsEventGrenade(GrenadeType::CrazyMoneky) || IsEventGrenade(GrenadeType::SickSheep);
    LightFuse(StatusSystem::GrenadeDelay);
}

void ProjectileGrenade::Bounce(const Collision& collision) {
    // Only exactly level ground brakes the roll: a velocity of (10, -2, 0) becomes (5.5, -2, 0).
    // Walls and slopes leave it to the physics.
    if (collision.normal == kUp) {
        m_rig->SetVelocity(m_rig->velocity() * Vec3{kSpeedKeptOnGround, 1, kSpeedKeptOnGround});
        m_rig->SetAngularDrag(kAngularDragOnGround);
    }
    if (std::exchange(awaitsContact_, false))
        LightFuse(0);
}

void ProjectileGrenade::LightFuse(float seconds) {
    // Without this stop, a fuse lit by a contact would leave the delayed one running, and both
    // would report a blast.
    m_fireRoutine.Stop();
    m_fireRoutine = StartRoutine(Fuse(seconds));
}

Routine ProjectileGrenade::Fuse(float seconds) {
    co_await Seconds(seconds);
    // A contact after this point must not light the fuse anew, which would report the blast again
    // and cut the gas short.
    awaitsContact_ = false;
    const bool isMine = Owner && Owner->IsMine;
    if (isMine && !m_block)
        ReportBlast();
    co_await NextFrame();
    if (isMine && IsEventGrenade(GrenadeType::SickSheep))
        co_await SpreadGas();
    Remove();
}

void ProjectileGrenade::ReportBlast() const {
    const float range = IsEventGrenade(GrenadeType::CrazyMoneky) ? kMonkeyRange : StatusSystem::GrenadePower;
    SendBomb(kDamagePerUnit, range);
    // The battle server expects every blast twice.
    if (_Type == Grenade::Type::Bomb)
        SendBomb(kDamagePerUnit, range);
    else if (_Type != Grenade::Type::None)
        InGameSend::Bomb(object().position(), {}, EffectName, _Type);
}

void ProjectileGrenade::SendBomb(float damageRatio, float range) const {
    const Vec3 blast = object().position();
    std::vector<BlastHit> hits;
    for (const Character* character : PoolingManager::Character.GetList<Character>()) {
        // Damage grows with the depth inside the range, measured to a point one unit above the
        // character's position. With a range of 6 and a distance of 4 the depth is 2, and a ratio
        // of 50 gives 100.
        const float depth = range - glm::distance(character->object().position() + kUp, blast);
        const Character* exposed = depth > 0 ? FirstExposed(blast, *character, 2 * range) : nullptr;
        // The character whom the ray met decides about sparing, but the damage goes to the one
        // being measured, who may stand behind him.
        if (exposed && !Spares(*exposed))
            hits.push_back({character->Id, static_cast<int>(depth * damageRatio)});
    }
    InGameSend::Bomb(blast, std::move(hits), EffectName, _Type);
}

// Needs an Owner, which Fuse has checked before it reports. The thrower does not count as his own
// team mate, so his blast hurts him unless he is invincible.
bool ProjectileGrenade::Spares(const Character& exposed) const {
    const StatusCharacter& status = exposed.Status.Current;
    if (status.Invincibility)
        return true;
    const bool isOtherTeamMate = &exposed != Owner && exposed.IsTeamMateOf(*Owner);
    return isOtherTeamMate && (status.IsTeamKillPrevention || Util::IsEventMode());
}

Routine ProjectileGrenade::SpreadGas() {
    const std::vector<Character*> present = PoolingManager::Character.GetList<Character>();
    // Characters may go while the gas lasts. The Refs and the check for active objects skip those,
    // and whoever appears later is not affected.
    const std::vector<Ref<Character>> characters(present.begin(), present.end());
    const Vec3 centre = object().position() + kUp;
    for (int tick = 0; tick < kGasTicks; ++tick) {
        co_await Seconds(kGasTickSeconds);
        for (const Character* character : characters) {
            const bool isPresent = character && character->object().active();
            if (isPresent && glm::distance(character->object().position(), centre) <= kGasRange)
                InGameSend::Damage(character->Id, kGasDamage, name);
        }
    }
}

void ProjectileGrenade::Bomb(Character* shooter, Vec3 bomb, std::string_view effect,
                             std::span<InGameObject* const> victims, std::span<const int> damages, Grenade::Type type) {
    ShowBlast(bomb, effect);
    const Character* player = Character::Player;
    // Exposure is judged from where the player stands now. If scenery hides him, the loop below
    // drops his damage too, whatever the message says.
    const bool isPlayerExposed = player && FirstExposed(bomb, *player, kSightRange);
    if (type == Grenade::Type::Flash && isPlayerExposed)
        Blind(*player, bomb);
    if (type != Grenade::Type::Bomb || !shooter)
        return;

    const Weapon* explosive = shooter->Inven->Weapons[Inventory::kExplosive];
    const std::string weaponName = explosive ? explosive->OriginName : "";
    for (std::size_t i = 0; i < std::min(victims.size(), damages.size()); ++i) {
        InGameObject* victim = victims[i];
        if (!victim || (victim == player && !isPlayerExposed))
            continue;
        // The added kUp lifts the push: a victim 3 units aside at the blast's height gets (3, 1,
        // 0), normalised and times 5, which is about (4.7, 1.6, 0).
        const Vec3 force = Normalized(victim->object().position() - bomb + kUp) * kBlastForce;
        victim->Damage(damages[i], nullptr, force, shooter, HitBox::Part::Body, weaponName);
    }
}

} // namespace corvane::inline Tavo
