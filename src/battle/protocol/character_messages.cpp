// The messages of InGameReceive that tell what a character does.

#include "battle/animation/player_animator.h"
#include "battle/character/character.h"
#include "battle/input/key_event.h"
#include "battle/movement/player_move.h"
#include "battle/protocol/in_game_receive.h"
#include "battle/protocol/network_ingame.h"
#include "battle/weapons/grenade.h"
#include "battle/weapons/inventory.h"
#include "battle/weapons/projectile_grenade.h"
#include "battle_scene/ingame.h"
#include "engine/assets/resources.h"
#include "network/wire/battle_messages.h"
#include "network/wire/packet.h"

namespace corvane::inline Tavo {
namespace {

using AnimationType = PlayerAnimator::AnimationType;
using ThirdType = PlayerAnimator::ThirdType;

/// Long enough for a remote character to draw the grenade that it throws.
constexpr float kDrawGrenadeSeconds = 0.5f;

/// Names from other players become resource paths, so only those of a folder's own templates pass.
bool IsShippedTemplate(const std::string& folder, const std::string& name) {
    // The listing is kept for as long as the program runs. try_emplace reports a new entry only at
    // the first call for a folder, so the resources are listed once per folder and later names are
    // tested against the stored paths.
    static std::map<std::string, std::vector<std::string>> pathsByFolder;
    const auto [entry, isNew] = pathsByFolder.try_emplace(folder);
    if (isNew) {
        for (const std::string_view extension : {".object.json", ".glb"})
            std::ranges::copy(Resources::List(folder, extension), std::back_inserter(entry->second));
    }
    // The comparison is exact and nothing is normalised: "../x" asked of "Effect" becomes
    // "Effect/../x", which passes only if that very string was listed.
    return std::ranges::count(entry->second, folder + '/' + name) > 0;
}

// Null stands both for a character without an inventory and for one with empty hands, so callers
// need a single test.
Weapon* HeldBy(const Character& character) {
    return character.Inven ? character.Inven->CurrentWeapon.get() : nullptr;
}

// The routine resumes half a second after the message has been handled, so it holds the character
// through a Ref and not through the plain reference that its caller has.
Routine IGrenade(Ref<Character> thrower) {
    co_await Seconds(kDrawGrenadeSeconds);
    thrower->AnimatorManager->Set(AnimationType::Fire, ThirdType::Grenade);
}

/// For a throw whose weapon switch never arrived.
void DrawAndThrow(Character& thrower) {
    // The animation message names no weapon, so the grenade is looked for in the thrower's own
    // slots, and empty ones are passed over.
    for (const int slot : {Inventory::kExplosive, Inventory::kSmoke, Inventory::kFlash}) {
        if (const Weapon* grenade = thrower.Inven->Weapons[slot])
            thrower.Inven->ChangeWeapon(grenade->OriginName);
    }
    // Started after the weapon change, so that the wait covers the drawing and the throw is shown
    // at its end.
    thrower.StartRoutine(IGrenade(thrower));
}

// An id that has a character is revived in place; an id without one is created only if it is in
// the wait list of the scene, and is otherwise ignored.
void Spawn(const SpawnEntry& spawn) {
    // The flags of the player's own character are set before the revival below, and only when the
    // entry is about that character.
    if (Character* me = Network_Ingame::MyCharacter; me && me->Id == spawn.id) {
        me->Status.IsWatch = false;
        me->Status.CheckForIntrusion = true;
    }
    if (Character* character = InGameReceive::Find(spawn.id)) {
        // The weapon set is handed over first, so the inventory already has it when Revive runs.
        character->Inven->ReceiveType(static_cast<Inventory::TypeValue>(spawn.weaponSet));
        character->Revive(spawn.spawnIndex);
    } else if (Ingame::Instance && Ingame::Instance->FindIntrusionUserInWaitList(spawn.id)) {
        // Nobody in the battle has this id yet. Only the id is passed on; the weapon set and the
        // spawn index of the entry go unused on this path.
        Ingame::Instance->CreateIntrusionPlayer(spawn.id);
    }
}

} // namespace

Character* InGameReceive::Find(std::uint16_t id) {
    return Character::Find(id);
}

// A shot is played by the weapon in the shooter's hand. A shot that cannot be read, an unknown
// shooter or empty hands end the handling before anything changes.
void InGameReceive::Fire(Packet& packet) {
    const std::optional<ShotMessage> shot = ShotMessage::Read(packet);
    Character* shooter = shot ? Find(shot->id) : nullptr;
    Weapon* weapon = shooter ? HeldBy(*shooter) : nullptr;
    if (!weapon)
        return;
    // The player's own shots skip the name test. For others the name must match the weapon in
    // hand: if a shot with B arrives while A is held, only a change to B is asked for and this
    // shot is not played; later ones are, once B is in hand. While the Unequip animation runs, no
    // further change is asked for.
    if (shooter->IsMine || weapon->OriginName == shot->weapon)
        weapon->FireReceiveTry(shot->rays, shot->weapon);
    else if (shooter->AnimatorManager->GetCurrent() != AnimationType::Unequip)
        shooter->Inven->ChangeWeapon(shot->weapon);
}

void InGameReceive::Move(Packet& packet) {
    const auto move = packet.Read<MoveMessage>();
    Character* character = Find(move.id);
    if (!character || !move.isFinite())
        return;
    // A character that moves is taken to be in the foreground again, which undoes what
    // GameServer_UserBackground_Notice may have set.
    character->PlayData.IsBackground = false;
    character->Move->AimAngle = move.aimAngle;
    // The player's own position is not overwritten by the echo of its own moves. Only yaw and the
    // flat direction travel, so the other axes are filled with zero, just as CharacterMove left
    // them out.
    if (!character->IsMine)
        character->Move->OtherTick(move.position, {0, move.yaw, 0}, {move.directionX, 0, move.directionZ});
}

void InGameReceive::Input(Packet& packet) {
    const auto press = packet.Read<KeyMessage>();
    Character* character = Find(press.id);
    // Releases are ignored. The flag exceptMine marks presses that the sender has already acted
    // on, so its own client must not act on them twice.
    if (!character || !press.down || (character->IsMine && press.exceptMine))
        return;
    const auto key = static_cast<KeyEvent>(press.key);
    // The range test needs Weapon1 to Weapon6 to stay in unbroken order in KeyEvent; InputKey in
    // the sender makes the same assumption.
    if (key >= KeyEvent::Weapon1 && key <= KeyEvent::Weapon6)
        character->Inven->Receive(key);
    else if (key == KeyEvent::Reload && HeldBy(*character))
        HeldBy(*character)->ReloadReceiveTry();
    else if (key == KeyEvent::Jump && !character->IsMine)
        character->Move->Jump();
}

void InGameReceive::Animation(Packet& packet) {
    Character* character = Find(packet.Read<std::uint16_t>());
    AnimationType action{};
    ThirdType kind{};
    // Both values are read as 32-bit integers, the width in which SendAnimation writes them.
    packet.Read(I32(action), I32(kind));
    if (!character || character->IsMine)
        return;
    // The cast also gives null for empty hands, so a thrower who holds nothing takes the same path
    // as one who holds a rifle. With a grenade in hand, the animation is set at once, without the
    // wait.
    if (action == AnimationType::Fire && kind == ThirdType::Grenade && !dynamic_cast<Grenade*>(HeldBy(*character)))
        DrawAndThrow(*character);
    else
        character->AnimatorManager->Set(action, kind);
    // The weapon is asked for again, since DrawAndThrow may just have changed it.
    if (Weapon* weapon = HeldBy(*character))
        weapon->ReceiveEvent(action, kind);
}

void InGameReceive::Bomb(Packet& packet) {
    const std::optional<BlastMessage> blast = BlastMessage::Read(packet);
    if (!blast)
        return;
    // The two lists run in parallel. A victim who is not found is entered as null and keeps its
    // place: hits of 40 on a missing id 5 and 30 on id 9 give {null, 9's character} and {40, 30}.
    std::vector<InGameObject*> victims;
    std::vector<int> values;
    for (const BlastHit& hit : blast->hits) {
        victims.push_back(Find(hit.id));
        values.push_back(hit.damage);
    }
    // An unknown effect name costs only the effect; the blast and its damage values are still
    // passed on.
    const std::string effect = IsShippedTemplate("Effect", blast->effect) ? blast->effect : "";
    // The thrower may be null here, so a grenade still goes off after its owner has left.
    ProjectileGrenade::Bomb(Find(blast->id), blast->position, effect, victims, values, blast->kind);
}

void InGameReceive::ThrowGrenade(Packet& packet) {
    const auto thrown = packet.Read<ThrowMessage>();
    // Unlike a blast, a throw needs its owner, because Create takes a reference. Numbers that are
    // not finite or an unknown template drop the whole throw.
    if (Character* owner = Find(thrown.id); owner && thrown.isFinite() && IsShippedTemplate("Pooling", thrown.name))
        ProjectileGrenade::Create(thrown.position, thrown.velocity, thrown.name, thrown.damage, *owner);
}

void InGameReceive::SitWalk(Packet& packet) {
    const auto [id, sit, walk] = packet.Read<std::uint16_t, bool, bool>();
    if (Character* character = Find(id))
        character->ReceiveSetSitWalk(sit, walk);
}

void InGameReceive::Damage(Packet& packet) {
    const auto tick = packet.Read<DamageMessage>();
    // Only the target has to exist. An attacker who is not found is passed as null, and the hit is
    // booked on the body whatever part was struck.
    if (Character* target = Find(tick.attackedId))
        target->Damage(tick.damage, nullptr, Vec3{0}, Find(tick.id), BodyPart::Body, tick.weapon);
}

void InGameReceive::UpdateKillInfo(Packet& packet) {
    const auto kill = packet.Read<KillMessage>();
    // Raised before the dead character is looked up, so listeners hear of the kill even when that
    // character is gone.
    KillEvent.Raise(kill.killerId, kill.deadId, kill.weapon, kill.killCount);
    if (Character* dead = Find(kill.deadId))
        dead->ReceiveOtherDeath(kill.isHeadshot, kill.killerId);
}

// Ends the character in the same way as UpdateKillInfo, but raises no KillEvent. It is reached
// through ProcessAllAround.
void InGameReceive::Death(Packet& packet) {
    const auto [id, isHeadshot, shooterId] = packet.Read<std::uint16_t, bool, std::uint16_t>();
    if (Character* dead = Find(id))
        dead->ReceiveOtherDeath(isHeadshot, shooterId);
}

void InGameReceive::PickUp(Packet& packet) {
    const auto [pickerId, ownerId, weapon] = packet.Read<std::uint16_t, std::uint16_t, std::string>();
    // The weapon name has to be a shipped template, while the owner's id is handed on without a
    // lookup.
    if (Character* picker = Find(pickerId); picker && IsShippedTemplate("Weapon", weapon))
        picker->ReceivePickUp(ownerId, weapon);
}

void InGameReceive::Ladder(Packet& packet) {
    const auto [id, isOnLadder] = packet.Read<std::uint16_t, bool>();
    // The player's own ladder state is set locally, so an echo must not overwrite it.
    if (Character* character = Find(id); character && !character->IsMine)
        character->Move->m_isLadder = isOnLadder;
}

void InGameReceive::RandomSpawn(Packet& packet) {
    for (const SpawnEntry& spawn : packet.ReadList<std::uint8_t, SpawnEntry>())
        Spawn(spawn);
}

void InGameReceive::GameServer_UserBackground_Notice(Packet& packet) {
    // The flag comes before the id here, the reverse of the other character messages.
    const auto [isInBackground, id] = packet.Read<bool, std::uint16_t>();
    if (Character* character = Find(id))
        character->PlayData.IsBackground = isInBackground;
}

} // namespace corvane::inline Tavo
