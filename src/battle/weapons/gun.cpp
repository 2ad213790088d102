/*
 * Handles a gun's shots and reloads, both the player's own and those of others. An own shot is
 * sent, counted and shown at once by FireSendTry, while FireReceive just shows the shots of other
 * players. A reload takes two steps: ReloadTry asks the server, and the magazine is filled at the
 * end of the animation that ReloadReceive starts. InputBlock is shared with the other weapons and
 * keeps shots, reloads and switches apart, so whatever sets it must also clear it.
 */
#include "battle/weapons/gun.h"

#include "battle/camera/player_camera.h"
#include "battle/character/character.h"
#include "battle/effects/cartridge.h"
#include "battle/input/input_manager.h"
#include "battle/movement/player_move.h"
#include "battle/protocol/in_game_send.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "foundation/helpers/util.h"

namespace corvane::inline Tavo {
namespace {

constexpr int kPellets = 10;
constexpr float kPelletScatter = 0.05f;
constexpr float kShotSoundDistance = 60;
constexpr float kReloadSoundDistance = 20;
constexpr float kReloadVolume = 0.5f;
constexpr float kMostFlashRoll = 180;
constexpr float kMostCaseForwardSpeed = 3;

Ray Bent(Ray ray, const Object& camera, float right, float up) {
    // Turns the ray sideways, normalizes it, and then turns it upwards, so that the second offset
    // is applied to a direction of length 1. The result again has length 1.
    ray.direction = Normalized(Normalized(ray.direction + camera.right() * right) + camera.up() * up);
    return ray;
}

std::vector<Ray> Scattered(const Ray& aim, const Object& camera, int pellets) {
    std::vector<Ray> rays;
    for (int i = 0; i < pellets; ++i) {
        // Drawn before the call below, because C++ does not fix the order in which arguments are
        // evaluated; this keeps the sequence of random numbers the same everywhere.
        const float right = Random::Range(-kPelletScatter, kPelletScatter);
        rays.push_back(Bent(aim, camera, right, Random::Range(-kPelletScatter, kPelletScatter)));
    }
    return rays;
}

// Other players' guns share one flash. One's own has a separate flash for SMGs and rifles.
std::string_view FlashOf(const Weapon& gun) {
    if (!gun.isMine())
        return "MuzzleFlash_3rd";
    const bool isAutomatic = gun._Data._Group == Weapon::Group::SMG || gun._Data._Group == Weapon::Group::Rifle;
    return isAutomatic ? "MuzzleFlash_1st" : "MuzzleFlash_1st_01";
}

bool EjectsCases(const Weapon& gun) {
    // A shotgun held like a revolver drops no case, and neither do the two weapons named below.
    if (gun.WeaponType == Weapon::ThirdType::Revolver && gun._Data._Group == Weapon::Group::ShotGun)
        return false;
    return !Contains(gun.OriginName, "RUBBER BAND GUN") && !Contains(gun.OriginName, "Flintlock");
}

} // namespace

REGISTER_COMPONENT(Gun);

void Gun::OnAwake() {
    Weapon::OnAwake();
    BindOptional(FirePos, "FirePos");
    BindOptional(CartridgePos, "CartridgePos");
}

void Gun::Init(Character& player) {
    Weapon::Init(player);
    RecoilData = GetRecoil(_Data.Recoil);
}

void Gun::Unequip(Action then) {
    Weapon::Unequip(std::move(then));
    // Stops a reload sound that is still playing when the gun is put away. The pointer is cleared
    // in the same step, so the effect cannot be removed twice.
    if (Effect* sound = std::exchange(m_relaod, nullptr))
        sound->Remove();
}

void Gun::Input() {
    Weapon::Input();
    if (InputManager::GetKeyDown(KeyEvent::Reload))
        ReloadTry();
}

void Gun::FireSendTry() {
    // On an empty magazine the trigger pull becomes a reload request and no shot is made.
    if (!HasRoundOrReloads())
        return;
    Discharge(_Data._Group == Group::ShotGun ? kPellets : 0);
    Muzzle();
    Animate(AnimationType::Fire);
    When(AnimationType::Fire, m_fireEndTime, [this] {
        m_fireCooldownRight = 0;
        // EndShot must come before the check for rounds: the shot has blocked reloading, and
        // ReloadTry would refuse while the block stands. In this order the last round of a
        // magazine leads straight to a reload.
        EndShot();
        HasRoundOrReloads();
    });
}

bool Gun::HasRoundOrReloads() {
    if (CurrentMagazine > 0)
        return true;
    ReloadTry();
    return false;
}

void Gun::Discharge(int pellets) {
    const PlayerCamera& camera = *Owner->_PlayerCamera;
    Recoil& recoil = *camera._Recoil;
    // The deviation is read before recoil.Fire adds this shot's kick, so a shot is bent by the
    // recoil of those before it and not by its own.
    const Vec3 deviation = recoil.GetImpact();
    const Ray aim = Bent(camera.GetRay(), camera.object(), deviation.x, deviation.y);
    // Zero pellets means one ray along the aim. A shotgun sends ten scattered rays, yet the line
    // below takes a single round for them.
    FireSend(StatusSystem::GunRange, pellets > 0 ? Scattered(aim, camera.object(), pellets) : std::vector{aim});
    --CurrentMagazine;
    ShowBulletUI();
    recoil.Fire(_Data.FireDelay);
    InputBlock::Reload = InputBlock::Change = true;
}

void Gun::EndShot() {
    InputBlock::Reload = InputBlock::Change = false;
}

void Gun::FireReceive() {
    // One's own shot was already shown when it was fired; showing it again on the echo would
    // double the flash and the sound.
    if (isMine())
        return;
    Animate(AnimationType::Fire);
    Muzzle();
}

void Gun::Muzzle() {
    Muzzle(FirePos, CartridgePos, false);
}

void Gun::Muzzle(Object* muzzle, const Object* port, bool isLeft) {
    // The muzzle point is optional. Without it there is neither a flash nor a case.
    if (!muzzle)
        return;
    MuzzleName = FlashOf(*this);
    if (Effect* flash = Effect::Create(MuzzleName, _Data.SoundAttack, muzzle)) {
        flash->SetDistance(kShotSoundDistance);
        Util::ChangeLayer(flash->object(), isMine() ? LayerName::FirstPerson : LayerName::Default);
        flash->object().SetLocalPosition(Vec3{0});
        // Not the muzzle's own rotation, which faces backwards on a pair's mirrored left gun.
        flash->object().LookAt(muzzle->TransformPoint(kForward));
        // The random roll follows LookAt, which sets the whole rotation and would wipe out a roll
        // made earlier.
        flash->object().Rotate({0, 0, Random::Range(0.0f, kMostFlashRoll)});
    }
    if (port && EjectsCases(*this))
        EjectCase(*port, isLeft);
}

void Gun::EjectCase(const Object& port, bool isLeft) const {
    const Object& body = Owner->object();
    const Vec3 heading = Owner->Move->m_currentDir;
    // The heading is relative to the body, z forwards and x to the right. At a speed of 5 and a
    // heading of (0, 0, 1), the case is carried along at 5 forwards and does not fall behind the
    // runner.
    const Vec3 carry = Owner->Status.Current.MoveSpeed * (body.forward() * heading.z + body.right() * heading.x);
    // Cases fly up and away from the body, to the left for the left gun of a pair, with a random
    // push forwards of up to 3.
    const Vec3 eject = body.up() + (isLeft ? -body.right() : body.right()) +
                       body.forward() * Random::Range(0.0f, kMostCaseForwardSpeed);
    Cartridge::Create(eject + carry, port.position(), body.forward(), OriginName);
}

void Gun::ReloadTry() {
    // No request is sent while reloading is blocked, the magazine is full or no spare rounds are
    // left.
    if (!InputBlock::Reload && CurrentMagazine != _Data.Magazine && ExtraBullet != 0)
        ReloadSend();
}

void Gun::ReloadSend() {
    InGameSend::InputKey(KeyEvent::Reload, true, false);
}

void Gun::ReloadReceive() {
    // Input is blocked for the player's own gun alone, since InputBlock belongs to this client and
    // not to the character who reloads.
    if (isMine())
        InputBlock::Fire = InputBlock::Reload = true;
    PlayReloadSound();
    m_reloadBlock = true;
    Animate(AnimationType::Reload);
    // The rounds are added when the animation has run to its end, not when the echo arrives.
    When(AnimationType::Reload, 1, [this] { EndReload(); });
}

void Gun::EndReload() {
    // The echo may have cut into a shot, whose own end would have allowed switching again.
    if (isMine())
        InputBlock::Fire = InputBlock::Reload = InputBlock::Change = false;
    ReloadBullet();
}

void Gun::PlayReloadSound() {
    // The sign of the delay chooses the case. A delay of 0.3 starts the sound 0.3 seconds later;
    // one of -0.3 starts it now and hands 0.3 to PlaySound.
    if (SoundDelayReload > 0) {
        StartRoutine(PlayReloadSoundAfter(SoundDelayReload));
        return;
    }
    m_relaod = PlaySound(_Data.SoundReload, -SoundDelayReload);
    if (m_relaod) {
        m_relaod->SetVolume(kReloadVolume);
        m_relaod->SetDistance(kReloadSoundDistance);
    }
}

Routine Gun::PlayReloadSoundAfter(float seconds) {
    co_await Seconds(seconds);
    m_relaod = PlaySound(_Data.SoundReload);
}

} // namespace corvane::inline Tavo
