/*
 * Each frame, Update probes the ground, applies gravity, eases the current direction towards the
 * input, drives animations and footsteps, and moves the capsule once with the combined velocity.
 * The input comes from InputUpdate for the player or from OtherTick for a message, and the later
 * steps are the same for both. ProbeGround has to come first, because gravity, the running
 * direction and the footsteps read what it finds. PoseBody works on the bones separately, after
 * the directions are known.
 */
#include "battle/movement/player_move.h"

#include "battle/animation/player_animator.h"
#include "battle/camera/player_camera.h"
#include "battle/character/character.h"
#include "battle/character/player_hud.h"
#include "battle/effects/effect.h"
#include "battle/input/input_manager.h"
#include "battle/movement/player_sit.h"
#include "battle/protocol/in_game_send.h"
#include "battle/weapons/sniper.h"
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "foundation/helpers/util.h"

namespace corvane::inline Tavo {
namespace {

/// With its centre further than this above the ground, a character is in the air for jumps and footsteps.
constexpr float GROUND_CENTER_VALUE = 1.62f;
constexpr float kProbeLength = 20;
constexpr float kGravityScale = 1.8f;
constexpr float kJumpDelay = 0.5f;
constexpr float kLadderExitTime = 0.5f;

constexpr float diagonalSpeed = 1.2f;
/// The share of the speed that is left to one who walks, crouches or looks through a scope.
constexpr float kSlowPace = 0.5f;
// A weapon of weight 50 leaves 1 - 50 / 200 = 0.75 of the speed.
constexpr float kImmovableWeight = 200;
// Compared with a squared length: the pace itself is about 0.45, so walking at 0.5 still counts as
// moving.
constexpr float kMovingSquaredPace = 0.2f;

/// Seconds between two footsteps with empty hands.
constexpr float MOVETIME = 0.3f;
// Squared too, a pace of about 0.71: whoever walks or crouches fully, at 0.5, makes no running
// footsteps.
constexpr float kAudibleSquaredPace = 0.5f;
constexpr float kFootstepRange = 30;
constexpr std::pair<std::string_view, std::string_view> kFootstepSounds[]{
    {PersonModel::LayerName::Ground, "ZZQV_S_C_W 1"},
    {PersonModel::LayerName::Wood, "QV_S_N_J"},
    {PersonModel::LayerName::Metal, "QV_S_M_W"}};

/// The legs' clips cover four metres a second.
constexpr float kClipRatePerSpeed = 0.25f;

constexpr float kStrafeTurn = 90;
/// Each of the two spine bones bends by this share of the aim.
constexpr float kSpineBend = 0.4f;

Routine Delay(float seconds) {
    co_await Seconds(seconds);
}

float Axis(KeyEvent stronger, float value, KeyEvent weaker) {
    // Opposite keys do not cancel out. The one asked first wins: right over left, and back over
    // forward.
    return InputManager::GetKey(stronger) ? value : InputManager::GetKey(weaker) ? -value : 0;
}

Vec3 WantedDirection() {
    if (Util::IsMobile()) {
        const Vec2 stick = PlayerHud::StickDirection();
        return {stick.x, 0, stick.y};
    }
    return {Axis(KeyEvent::Right, 1, KeyEvent::Left), 0, Axis(KeyEvent::Back, -1, KeyEvent::Forward)};
}

void PlayFootstep(int groundLayer, Vec3 position) {
    for (const auto& [layer, sound] : kFootstepSounds) {
        if (Effect* step = layer == Layers::Name(groundLayer) ? Effect::Create("Sound3D", sound) : nullptr) {
            step->object().SetPosition(position);
            step->SetDistance(kFootstepRange);
        }
    }
}

float SquaredLength(Vec3 vector) {
    return glm::dot(vector, vector);
}

} // namespace

REGISTER_COMPONENT(PlayerMove);

void PlayerMove::Init() {
    m_currentDir = m_InputDir = Vec3{0};
    m_isLadder = false;
}

void PlayerMove::InputUpdate() {
    // Normalising gives two keys together the length 1, and a half-pushed stick as much as a full
    // one.
    m_InputDir = Normalized(WantedDirection());
    IsFront = m_InputDir.z > 0;
    if (m_owner->Status.IsAlive())
        InGameSend::CharacterMove(object().position(), object().eulerAngles(), m_InputDir,
                                  m_owner->_PlayerCamera->GetAimAngle());
}

void PlayerMove::OtherTick(Vec3 pos, Vec3 rot, Vec3 dir) {
    object().SetEulerAngles({0, rot.y, 0});
    object().SetPosition(pos);
    m_InputDir = {dir.x, 0, dir.z};
    // Set again with each message, so a revived character has its capsule back with the next one.
    Controller->SetEnabled(m_owner->Status.IsAlive());
}

void PlayerMove::Jump() {
    // The delay holds back the player's own jump; for another character the call gets through.
    if (m_owner->IsMine && m_jumpDelay)
        return;
    m_jumpDelay = StartRoutine(Delay(kJumpDelay));
    // Being close to the ground is enough, so a small bump does not swallow the jump. The delay
    // starts and the message goes out even when this test fails.
    if (IsGround || m_groundDistance < GROUND_CENTER_VALUE)
        m_gravityAcc = m_owner->Status.Current.JumpPower;
    if (m_owner->IsMine)
        InGameSend::InputKey(KeyEvent::Jump, true, false);
}

bool PlayerMove::IsMove() const {
    return SquaredLength(m_currentDir) > kMovingSquaredPace;
}

void PlayerMove::Created() {
    Controller = GetComponent<CharacterController>();
    // Outside a battle m_owner stays empty, which is why Update and PoseBody test it.
    if (!Util::IsIngame())
        return;
    m_owner = GetComponent<Character>();
    Bind(m_spine, "m_spine");
    Bind(m_spine2, "m_spine2");
    Controller->triggerEntered.Add(this, [this](Collider& volume) { OnTrigger(volume, true); });
    Controller->triggerExited.Add(this, [this](Collider& volume) { OnTrigger(volume, false); });
}

void PlayerMove::Enabled() {
    // A body that is enabled again must not go on falling or aiming as in its last use.
    m_gravityAcc = 0;
    AimAngle = 0;
}

void PlayerMove::Update() {
    // A body from the pool that no server has named yet has neither stance nor animations to move.
    if (!m_owner || !m_owner->_PlayerSit || !Util::IsIngame())
        return;
    ProbeGround();
    const float verticalSpeed = ApplyGravity();
    Steer();
    Animate();
    SoundFootsteps();

    Vec3 velocity = RunningVelocity();
    // Dropping the vertical speed in every frame on a ladder keeps the character from sliding
    // down, cancels a jump begun there, and lets a later fall start from 0.
    if (m_isLadder)
        m_gravityAcc = 0;
    else
        velocity.y = verticalSpeed;
    Controller->Move(velocity * Time::delta());
    if (m_owner->Status.IsDeath())
        Init();
}

void PlayerMove::ProbeGround() {
    const Vec3 center = Controller->center();
    const Ray probe{object().position() + kUp * center.y + object().forward() * center.z, -kUp};
    const std::optional<RaycastHit> hit = Controller->Raycast(probe, kProbeLength, PersonModel::ObjectLayer);
    // Without a hit the distance equals the limit; Jump asks for less than that, so a bottomless
    // drop allows no jump by distance.
    m_groundDistance = hit ? hit->distance : GROUND_CENTER_VALUE;
    IsGround = Controller->isGrounded();
    if (!hit)
        return;
    m_layer = hit->collider->object().layer();
    // On a slope the capsule touches the ground beside the point below its centre.
    const float slopeGap = Controller->radius() / glm::dot(kUp, hit->normal) - Controller->radius();
    // With radius 0.5 on a slope of 60 degrees, the gap is 0.5 / 0.5 - 0.5 = 0.5, and the ray may
    // be that much longer; on flat ground the gap is 0. Either the controller or the ray can
    // establish contact.
    IsGround |= hit->distance <= object().localScale().y * (slopeGap + center.y + Controller->skinWidth());
}

float PlayerMove::ApplyGravity() {
    // A positive speed has to pass: at the start of a jump the capsule still touches the ground,
    // and zeroing it would cancel the jump.
    if (IsGround && m_gravityAcc <= 0)
        return m_gravityAcc = 0;
    // Moving by the mean of the old speed and the new makes a jump equally high at every frame rate.
    const float before = m_gravityAcc;
    m_gravityAcc += Physics::gravity().y * kGravityScale * Time::delta();
    return (before + m_gravityAcc) / 2;
}

void PlayerMove::Steer() {
    // Walking and crouching do not multiply: a crouched walker keeps 0.5, not 0.25. Halfway into a
    // crouch the pace is 0.75.
    const float pace = IsWalk ? kSlowPace : Lerp(1, kSlowPace, m_owner->_PlayerSit->m_sitValue);
    m_currentDir = MoveTowards(m_currentDir, m_InputDir * pace, m_owner->Status.Current.MoveAccel * Time::delta());
}

Vec3 PlayerMove::RunningVelocity() const {
    const bool isBackingOff = IsGround && m_currentDir.z < 0;
    // Matters when a ladder is entered again within kLadderExitTime of leaving it: pushing
    // forwards then leads ahead instead of up, which carries the character over the edge.
    const bool isSteppingOver = m_IExitLadder && m_currentDir.z > 0;
    const Vec3 ahead = m_isLadder && !isBackingOff && !isSteppingOver ? object().up() : object().forward();
    // Straight input (0, 1) gives 1 - 1 = 0 and the plain speed; diagonal input (0.71, 0.71) gives
    // 1 - 0 = 1 and 1.2 times the speed.
    const float diagonalRate = 1 - std::abs(std::abs(m_InputDir.z) - std::abs(m_InputDir.x));

    float speed = m_owner->Status.Current.MoveSpeed * Lerp(1, diagonalSpeed, diagonalRate) * WeightFactor();
    // This comes on top of the slower pace in m_currentDir, so a crouched player looking through
    // the scope moves at a quarter.
    if (const Sniper* rifle = m_owner->heldSniper(); rifle && rifle->IsZoom)
        speed *= kSlowPace;
    return (ahead * m_currentDir.z + object().right() * m_currentDir.x) * speed;
}

float PlayerMove::WeightFactor() const {
    const Weapon* weapon = m_owner->heldWeapon();
    return weapon ? 1 - static_cast<float>(weapon->_Data.Weight) / kImmovableWeight : 1;
}

void PlayerMove::Animate() {
    using Type = PlayerAnimator::AnimationType;
    const float pace = glm::length(m_currentDir);
    if (Animator* hands = m_owner->AnimatorManager->m_first) {
        hands->SetInteger("Move", static_cast<int>(pace > 0 ? Type::Move : Type::Idle));
        hands->SetFloat("MultiMove", IsWalk ? kSlowPace : 1);
    }
    Animator& body = *m_owner->AnimatorManager->m_third;
    body.SetFloat("MoveSpeed", m_currentDir.z < 0 ? -pace : pace);
    // With empty hands, full pace and a MoveSpeed of 4, this is 1 * 1 * 4 * 0.25 = 1, the clip's
    // own rate.
    body.SetFloat("MultiMove", WeightFactor() * pace * m_owner->Status.Current.MoveSpeed * kClipRatePerSpeed);
}

void PlayerMove::SoundFootsteps() {
    if (m_groundDistance > GROUND_CENTER_VALUE) {
        m_isAir = true;
        return;
    }
    // A weapon of weight 50 stretches the interval to 0.3 / 0.75 = 0.4 seconds. After a time in
    // the air the first frame near the ground sounds at once, even without running.
    const bool isStepDue = SquaredLength(m_currentDir) > kAudibleSquaredPace && m_moveTime >= MOVETIME / WeightFactor();
    if (isStepDue || m_isAir) {
        m_moveTime = 0;
        m_isAir = false;
        PlayFootstep(m_layer, object().position());
    }
    m_moveTime += Time::delta();
}

void PlayerMove::OnTrigger(const Collider& volume, bool isInside) {
    if (!m_owner->IsMine || Layers::Name(volume.object().layer()) != PersonModel::LayerName::Ladder)
        return;
    m_isLadder = isInside;
    if (!isInside) {
        // Stopping the earlier countdown gives this exit its full time.
        m_IExitLadder.Stop();
        m_IExitLadder = StartRoutine(Delay(kLadderExitTime));
    }
    InGameSend::Ladder(isInside);
}

void PlayerMove::PoseBody() {
    // The spine is turned relative to its present pose, so a second run in one frame would double
    // the turn. The exchange stores this frame and yields the one posed last.
    if (!m_owner || m_owner->Status.IsDeath() || std::exchange(posedFrame_, Time::frame()) == Time::frame())
        return;
    // Running backwards flips the side: x = 0.7 with z = -0.7 turns the legs by -63 degrees, and
    // they step backwards along the true direction.
    const float legsTurn = kStrafeTurn * (m_currentDir.z < 0 ? -m_currentDir.x : m_currentDir.x);
    object().child(0)->SetLocalRotation(AngleAxis(legsTurn, kUp));
    // Each bone takes back half of the legs' turn, so that the chest keeps facing ahead.
    for (Object* bone : {m_spine.get(), m_spine2.get()})
        bone->SetRotation(AngleAxis(-legsTurn / 2, kUp) * bone->rotation());
    // An aim of 30 degrees bends each bone by -12.
    for (Object* bone : {m_spine.get(), m_spine2.get()})
        bone->Rotate({0, 0, -kSpineBend * AimAngle});
}

} // namespace corvane::inline Tavo
