#include "journeys/weapons/weapon_journey.h"

#include "battle/camera/player_camera.h"
#include "battle/effects/effect.h"
#include "battle/input/input_manager.h"
#include "battle/pools/pooling_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input_feed.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "foundation/options/game_optione.h"
#include "server/core/tables.h"

namespace corvane {
namespace {

constexpr float kRangeHeight = 200;

} // namespace

WeaponJourney::WeaponJourney() {
    hearing_ = AudioSource::onPlayed().Add([this](const AudioSource& source) { ++heard_[source.clip()->name()]; });
}

// The event outlives every test, and the next one's sounds would count into this one's freed tally.
WeaponJourney::~WeaponJourney() {
    AudioSource::onPlayed().Remove(hearing_);
}

void WeaponJourney::Arm(server::Account& account, std::size_t loadoutSlot, std::string_view weapon) {
    const CsvRow* row = server::ClientTable("Weapon").FindRow("NAME", weapon);
    // A name without a row in the table stores 0 too, so a misspelt weapon leaves the slot empty
    // without an error.
    account.loadouts.at(0).iware[loadoutSlot] = row ? account.AddItem(row->Text("ITEMCODE")).iasn : 0;
}

void WeaponJourney::EnterRange(EGameModeType mode) {
    StartOnlineBattle({.mode = mode}, {&foe, &mate});
    MoveToRange();
    Place(foe, OnRange(-5, -40));
    Place(mate, OnRange(5, -40));
}

void WeaponJourney::MoveToRange() {
    Game_Optione::instance().SniperModeValue.Set(0);
    Game_Optione::instance().MeleeModeValue.Set(0);
    // The centre lies at 199 and the slab is 2 thick, so its top is at 200, where OnRange puts
    // height 0. It reaches 100 each way, which covers the puppets at z -40.
    AddWall(OnRange(0, 0, -1), {200, 2, 200}, "Ground");
    me().SetPosition(OnRange(0, 0), Vec3{0});
    // AwaitReady dereferences the current weapon, so an unarmed player must skip it.
    if (me().heldWeapon())
        AwaitReady();
}

Vec3 WeaponJourney::OnRange(float x, float z, float height) {
    return {x, kRangeHeight + height, z};
}

void WeaponJourney::AddWall(Vec3 centre, Vec3 size, std::string_view layer) {
    Object& wall = Object::Create(std::string(layer));
    wall.SetLayer(Layers::Number(layer));
    wall.SetPosition(centre);
    auto& collider = wall.AddComponent<BoxCollider>();
    collider.SetSize(size);
    // Sea is a trigger: it reports contact but stops nothing.
    collider.SetTrigger(layer == "Sea");
}

void WeaponJourney::Place(Puppet& puppet, Vec3 position) {
    MoveTo(puppet, position, 180);
    CatchUp();
}

void WeaponJourney::AimAt(Puppet& puppet, std::string_view bone) {
    const Object& part = *CharacterOf(puppet).object().FindDescendant(bone);
    // The collider's centre is local to the bone, hence the transform.
    AimAt(part.TransformPoint(part.GetComponent<Collider>()->center()));
}

void WeaponJourney::Draw(Key key) {
    Press(key);
    CatchUp();
    AwaitReady();
}

void WeaponJourney::AwaitReady() {
    RunUntil([] { return !InputBlock::Fire && !InputBlock::Reload && !InputBlock::Change && !held().isCoolingDown(); });
}

void WeaponJourney::Throw() {
    // Counted before the press, so an earlier throw cannot end the wait: with 1 logged, it takes a
    // second.
    const std::size_t earlier = standIn.udp.Count(Command::ThrowGrenade);
    Press(Key::MouseLeft);
    RunUntil([&] { return standIn.udp.Count(Command::ThrowGrenade) > earlier; }, 2);
}

std::size_t WeaponJourney::Running(std::string_view effect) {
    return PoolingManager::Effect.GetList(effect).size();
}

ShotMessage WeaponJourney::LastShot() {
    Packet packet = standIn.udp.Last(Command::Fire);
    return ShotMessage::Read(packet).value();
}

} // namespace corvane
