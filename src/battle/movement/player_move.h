#pragma once

#include "engine/core/component.h"

namespace corvane {
class CharacterController;
class Collider;
} // namespace corvane

namespace corvane::inline Tavo {

class Character;

/// Moves a battle character: running, falling, jumping and climbing, with the footsteps and the pose that go with
/// them. Another player's character is put where its last message says, and runs on by the same rules.
class PlayerMove final : public Component {
public:
    /// Brings the character to rest, off any ladder.
    void Init();
    /// Reads the player's keys or stick, and tells the server.
    void InputUpdate();
    /// Applies a move message; `rot` is Euler angles.
    void OtherTick(Vec3 pos, Vec3 rot, Vec3 dir);
    void Jump();
    /// Turns the legs the way they run and bends the spine by the aim. It acts once a frame, so that the camera can ask
    /// for it before it reads the head.
    void PoseBody();

    bool IsJump() const { return !IsGround; }
    bool IsMove() const;
    /// Where the player's keys or stick point.
    Vec3 inputDirection() const { return m_InputDir; }

    /// In the character's own frame; shorter than 1 while it gathers speed, walks or crouches.
    Vec3 m_currentDir{0};
    /// The pitch of the last move message.
    float AimAngle = 0;
    bool m_isLadder = false;
    bool IsGround = false;
    bool IsWalk = false;
    /// The player's input points forwards.
    bool IsFront = false;
    Ref<CharacterController> Controller;

private:
    void Created() override;
    void Enabled() override;
    void Update() override;
    void LateUpdate() override { PoseBody(); }

    void ProbeGround();
    /// Gives the mean vertical speed over this frame.
    float ApplyGravity();
    void Steer();
    Vec3 RunningVelocity() const;
    float WeightFactor() const;
    void Animate();
    void SoundFootsteps();
    void OnTrigger(const Collider& volume, bool isInside);

    Ref<Character> m_owner;
    Ref<Object> m_spine;
    Ref<Object> m_spine2;
    Vec3 m_InputDir{0};
    /// Upwards, in metres a second.
    float m_gravityAcc = 0;
    /// From the capsule's centre.
    float m_groundDistance = 0;
    /// That of the ground.
    int m_layer = 0;
    /// Seconds since the last footstep.
    float m_moveTime = 0;
    bool m_isAir = false;
    /// Runs for a moment after a jump.
    RoutineHandle m_jumpDelay;
    /// Runs for a moment after a ladder is left.
    RoutineHandle m_IExitLadder;
    std::optional<std::uint64_t> posedFrame_;
};

} // namespace corvane::inline Tavo
