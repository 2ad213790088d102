/*
 * Keeps a yaw and pitch that look input changes in Update, and places the camera by them in
 * LateUpdate, once the body has been posed. The view is chosen anew each frame: free flight, the
 * eyes of a living player, or an orbit around a watched character. Death, shaking and the half
 * turn run as routines beside this and act through the shared fields m_index, m_target, m_shake
 * and m_currentRotation. CatchUp does the turn and the move at once for a caller that can't wait
 * for the frame's end.
 */
#include "battle/camera/player_camera.h"

#include "battle/character/character.h"
#include "battle/character/player_hud.h"
#include "battle/input/input_manager.h"
#include "battle/movement/player_move.h"
#include "battle/pools/pooling_manager.h"
#include "battle/weapons/inventory.h"
#include "battle/weapons/weapon.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "foundation/helpers/util.h"
#include "foundation/windows/option_ui.h"

#include <algorithm>

namespace corvane::inline Tavo {
namespace {

constexpr float kFullTurn = 360;
constexpr float kReverseSpeed = 1800;
constexpr float kTouchScale = 0.05f;
constexpr int kGyroscopeOn = 1;
constexpr float kFlightSpeed = 10;
/// As far as the corners of the near plane reach on the widest screen.
constexpr float kEyeClearance = 0.15f;

constexpr float kSecondsOnOwnBody = 2;
constexpr float kOrbitHeight = 1.7f;
constexpr float kOrbitDistance = 2;
constexpr float kWallClearance = 0.1f;

constexpr float kShakeRebound = -0.9f;
constexpr float kWeakestShake = 0.05f;

Character* LivingPlayer() {
    Character* player = Character::Player;
    return player && player->Status.IsAlive() ? player : nullptr;
}

/// A drag in screen units, or the mouse's, as degrees right and down.
Vec2 AsTurn(Vec2 movement) {
    return {movement.x, -movement.y};
}

float RawAxis(Key positive, Key negative) {
    // Both keys held cancel out to 0.
    return static_cast<float>(Input::IsHeld(positive) - Input::IsHeld(negative));
}

} // namespace

REGISTER_COMPONENT(PlayerCamera);

PlayerCamera::PlayerCamera() : _Recoil(std::make_unique<Recoil>()) {}
PlayerCamera::~PlayerCamera() = default;

void PlayerCamera::CatchUp() {
    if (Character* player = LivingPlayer()) {
        TurnBody(*player);
        MoveToEyes(*player);
    }
}

void PlayerCamera::Death() {
    m_deathRoutine.Stop();
    m_deathRoutine = StartRoutine(IDeath());
}

void PlayerCamera::Reverse() {
    m_reverse.Stop();
    m_reverse = StartRoutine(IReverse());
}

void PlayerCamera::SetZoomFOV(float value) {
    // With a default of 60 degrees, a value of 4 narrows the view to 15.
    Zoom->SetFieldOfView(m_defaultFOV / value);
}

void PlayerCamera::SetFree(bool isFree) {
    m_free = isFree;
    if (isFree || !Character::Player)
        return;
    // Fly hides whichever weapon is held in each frame, and that may have changed on the way, so
    // all the weapons carried are restored.
    for (Weapon* weapon : Character::Player->Inven->Weapons) {
        if (weapon)
            weapon->MaterialOrigin();
    }
}

void PlayerCamera::Created() {
    Zoom = GetComponent<Camera>();
    m_defaultFOV = Zoom->fieldOfView();
    if (Util::IsMobile())
        Input::SetGyroscopeEnabled(true);
}

void PlayerCamera::Update() {
    if (!BlockRotate)
        Look();
    if (m_free) {
        Fly();
    } else if (Character* player = LivingPlayer()) {
        TurnBody(*player);
        _Recoil->Update();
    } else if (Character::Player && !m_deathRoutine && InputManager::GetKeyDown(KeyEvent::Fire)) {
        WatchNext(*Character::Player);
    }
}

void PlayerCamera::LateUpdate() {
    if (m_free)
        return;
    if (Character* player = LivingPlayer()) {
        // The pose moves the head, from which MoveToEyes then reads the place of the eyes, so the
        // order matters.
        player->Move->PoseBody();
        MoveToEyes(*player);
    }
    // Comes last and so overrides the eyes: until Revive clears m_index, even a living player
    // would see the orbit.
    if (watched())
        OrbitTarget();
}

void PlayerCamera::Look() {
    if (Util::IsPC()) {
        Turn(AsTurn(Input::mouseAxes()) * ScreenSpeed);
        return;
    }
    LookByTouch();
    if (OptionUI::GyroscopeMode() == kGyroscopeOn) {
        const Vec3 rate = Input::rotationRate();
        // Rotation about the device's y axis becomes yaw and about its x axis pitch, both with the
        // sign reversed.
        Turn(Vec2{-rate.y, -rate.x} * GyroSpeed);
    }
}

void PlayerCamera::LookByTouch() {
    const auto userOf = [](const Touch& touch) { return InputManager::IsFingerUsed(touch.fingerId); };
    // Read once before the loop, so that a finger landing while another one already steers the
    // camera doesn't take over.
    const bool hadFinger = std::ranges::count(Input::touches(), TouchUseFlag::CAMERA, userOf) > 0;
    for (const Touch& touch : Input::touches()) {
        const TouchUseFlag user = userOf(touch);
        if (user == TouchUseFlag::JOYSTICK)
            continue;
        if (touch.phase == TouchPhase::Began && !hadFinger && PlayerHud::IsOnLookingSide(touch.position))
            InputManager::SetFingerUse(TouchUseFlag::CAMERA, touch.fingerId);
        else if (touch.phase == TouchPhase::Moved && user == TouchUseFlag::CAMERA)
            Turn(AsTurn(touch.delta) * ScreenSpeed * kTouchScale);
        else if (touch.isOver() && user == TouchUseFlag::CAMERA)
            InputManager::SetFingerUse(TouchUseFlag::CAMERA, InputManager::kNoFinger);
    }
}

void PlayerCamera::Turn(Vec2 degrees) {
    // Through a scope that narrows 60 degrees to 15, the same drag turns a quarter as far.
    Add(degrees * (Zoom->fieldOfView() / m_defaultFOV));
}

// Yaw wraps while pitch stops: 350 plus 20 degrees becomes 10, but 70 plus 10 ends at 75.
void PlayerCamera::Add(Vec2 degrees) {
    m_currentRotation.x = Repeat(m_currentRotation.x + degrees.x, kFullTurn);
    m_currentRotation.y = std::clamp(m_currentRotation.y + degrees.y, -MaxRotate, MaxRotate);
}

Vec2 PlayerCamera::viewAngles() const {
    // Recoil is added on reading and not stored, so m_currentRotation keeps the aim without it.
    return m_currentRotation + _Recoil->GetRot();
}

void PlayerCamera::TurnBody(Character& player) const {
    // The body takes the yaw alone; MoveToEyes adds the pitch to the camera, or the whole figure
    // would tilt.
    player.object().SetLocalEulerAngles({0, viewAngles().x, 0});
}

void PlayerCamera::MoveToEyes(const Character& player) {
    const Vec3 feet = player.object().position();
    Vec3 eyes = player.Head->position() + m_shake + player.object().forward() * kAheadOfHead;
    // A deep bend carries the head out of the capsule, from where the player would see and shoot through walls.
    const Vec3 axis{feet.x, eyes.y, feet.z};
    // With a radius of 0.4 the eyes may lie at most 0.25 from the axis. Their height is kept,
    // since the axis point shares it.
    eyes = MoveTowards(axis, eyes, player.m_controller->radius() - kEyeClearance);
    object().SetPosition(eyes);
    object().SetRotation(player.object().rotation() * AngleAxis(viewAngles().y, kRight));
}

void PlayerCamera::Fly() {
    const Vec3 way = object().forward() * RawAxis(Key::W, Key::S) + object().right() * RawAxis(Key::D, Key::A) +
                     object().up() * RawAxis(Key::Q, Key::E);
    object().SetPosition(object().position() + way * kFlightSpeed * Time::delta());
    object().SetLocalEulerAngles({viewAngles().y, viewAngles().x, 0});
    if (Weapon* weapon = Character::Player ? Character::Player->heldWeapon() : nullptr)
        weapon->MaterialInvisible();
}

void PlayerCamera::WatchNext(const Character& player) {
    std::vector<Character*> candidates = PoolingManager::Character.GetList<Character>();
    // Where each plays alone, everybody else may be watched, even the dead; in a team, just its
    // living members.
    std::erase_if(candidates, [&player](const Character* other) {
        if (player.GetTeamFlag() == eTEAMFLAG::INDIVIDUAL)
            return other == &player;
        return other->GetTeamFlag() != player.GetTeamFlag() || other->Status.IsDeath();
    });
    if (candidates.empty())
        return;
    // The index may stem from a longer list, such as the one in IDeath. Past the end it starts
    // over: three candidates give 0, 1, 2, 0.
    m_index = m_index + 1 < std::ssize(candidates) ? m_index + 1 : 0;
    m_target = candidates[m_index];
    m_currentRotation.y = 0;
}

void PlayerCamera::OrbitTarget() {
    // An inactive target ends the watching. The next press of fire then begins at the first
    // candidate, as -1 plus 1 is 0.
    if (!m_target->object().active()) {
        m_index = kNotSpectating;
        if (Character::Player)
            object().SetPosition(Character::Player->Head->position());
        return;
    }
    const Vec3 pivot = m_target->object().position() + kUp * kOrbitHeight;
    const Vec3 outwards = FromEuler(-m_currentRotation.y, m_currentRotation.x, 0) * kForward;
    const std::optional<RaycastHit> wall =
        Physics::Raycast({pivot, outwards}, kOrbitDistance, PersonModel::ObjectLayer);
    // A wall 1.5 away puts the camera at 1.4, just in front of it; with none in reach it stands at
    // the full 2.
    object().SetPosition(pivot + outwards * (wall ? wall->distance - kWallClearance : kOrbitDistance));
    // A fallen body would lie below the picture.
    const Vec3 body = Lerp(m_target->object().position(), m_target->Head->position(), 0.5f);
    object().LookAt(m_target->Status.IsAlive() ? pivot : body);
}

Routine PlayerCamera::IDeath() {
    const std::vector<Character*> present = PoolingManager::Character.GetList<Character>();
    m_target = Character::Player;
    // If the player isn't in the list, this gives the list's size, which still counts as watching.
    m_index = static_cast<int>(std::ranges::find(present, m_target.get()) - present.begin());
    // Nothing follows the wait: it keeps m_deathRoutine running, and meanwhile Update doesn't let
    // the fire key switch the view.
    co_await Seconds(kSecondsOnOwnBody);
}

Routine PlayerCamera::IShake(float value) {
    m_shake = {Random::Range(-value, value), Random::Range(-value, value), Random::Range(-value, value)};
    // Each pass flips the offset and takes a tenth off: a length of 0.1 goes to 0.09, then 0.081,
    // until it is 0.05 or less.
    while (glm::length(m_shake) > kWeakestShake) {
        co_await NextFrame();
        co_await NextFrame();
        m_shake *= kShakeRebound;
    }
    // Without this the eyes would stay off by the small rest.
    m_shake = Vec3{0};
}

Routine PlayerCamera::IReverse() {
    for (float left = kFullTurn / 2; left > 0;) {
        co_await NextFrame();
        // The last step is cut to what is left, so the turn adds up to 180 degrees at any frame
        // rate, in about 0.1 seconds.
        const float step = std::min(left, kReverseSpeed * Time::delta());
        // Turn would scale the step by the zoom, and the half turn would fall short through a
        // scope.
        Add({step, 0});
        left -= step;
    }
}

} // namespace corvane::inline Tavo
