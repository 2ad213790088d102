#pragma once

#include "battle/character/game_play_data.h"
#include "battle/character/in_game_object.h"

namespace corvane {
class Animator;
class CharacterController;
class Collider;
class Enclosure;
class TextMesh;
} // namespace corvane

namespace corvane::inline Tavo {

class AutoFire;
class EventGrenade;
class Inventory;
class PickUpManage;
class PlayerAnimator;
class PlayerCamera;
class PlayerMove;
class PlayerSit;
class Sniper;
class Weapon;

/// The body of one player, or of a dummy, in a battle. The server decides who is hurt and who dies; this shows it.
class Character final : public InGameObject {
public:
    /// A value's name is that of its template.
    enum class Gender { None, Man, Woman };

    Character();
    ~Character() override;

    /// Nothing for id 0, and for a character that has gone back to the pool.
    static Character* Find(std::uint16_t id);

    // A member enters the battle through these three, in this order.
    /// Nothing when the member has a character already, or is of an unknown force.
    static Character* CreateCharacter(const QV_GAMEROOM_USERINFO& member, Object& spawn, bool isMine);
    void InitializeWeapons(const QV_GAMEROOM_USERINFO& member);
    void InitialzieEquipItem(const QV_GAMEROOM_USERINFO& member);

    /// Online `value` is the hit points that remain, offline the damage. The shooter may be unknown.
    void Damage(int value, RigidBody* rig, Vec3 force, Character* shooter, BodyPart part,
                std::string_view shotWeapon) override;
    void ReceiveOtherDeath(bool isHeadshot, std::uint16_t shooterId);
    void ReceiveSetSitWalk(bool sit, bool walk);
    /// This character has taken the weapon that the character `id` dropped.
    void ReceivePickUp(std::uint16_t id, std::string_view weaponName);
    /// Respawns over this frame and the next. The index picks the point of a character without a team.
    void Revive(int spawnIndex);

    /// `rotation` is Euler angles, of which only the yaw counts.
    void SetPosition(Vec3 position, std::optional<Vec3> rotation = std::nullopt);
    /// On, the body is animated; off, it falls as a ragdoll.
    void IsKinematic(bool isOn);

    // The player's own character has no label.
    void SetActiveNickNameUI(bool isShown);
    void SetNicknameColorByTeam(Color color);

    Weapon* heldWeapon() const;
    /// The held weapon, if it has a scope.
    Sniper* heldSniper() const;

    void IncreaseKillCount() { ++PlayData.KillCount; }
    void IncreaseDeadCount() { ++PlayData.DeadCount; }
    int GetKillCount() const { return PlayData.KillCount; }
    eTEAMFLAG GetTeamFlag() const { return PlayData.TeamFlag; }
    /// Never true where everyone fights for himself.
    bool IsTeamMateOf(const Character& other) const {
        return GetTeamFlag() != eTEAMFLAG::INDIVIDUAL && GetTeamFlag() == other.GetTeamFlag();
    }
    eMISSIONMODE GetMISSIONMODE() const { return PlayData.eMISSIONMODE; }
    GamePlayData GetPlayData() const { return PlayData; }

    /// The player's own character; empty outside a battle.
    static inline Ref<Character> Player;

    std::string Nickname;
    int CountryCode = 0;
    bool IsDummy = false;
    Gender _Gender = Gender::None;
    GamePlayData PlayData;
    /// Where the character first stood, and where it respawns in a team.
    Ref<Object> StartPosition;
    Ref<Object> Head;

    // These exist only in a battle.
    std::unique_ptr<Inventory> Inven;
    std::unique_ptr<AutoFire> _AutoFire;
    std::unique_ptr<EventGrenade> m_event;
    std::unique_ptr<PlayerSit> _PlayerSit;
    std::unique_ptr<PlayerAnimator> AnimatorManager;
    Ref<PlayerMove> Move;
    Ref<CharacterController> m_controller;
    /// Only the player's own character has one.
    Ref<PlayerCamera> _PlayerCamera;

private:
    void Attached() override;
    void Reset() override;
    void OnAwake() override;
    void OnUpdate() override;
    void OnRemove() override;

    void Init(std::uint16_t id, Object& spawn, bool isMine);
    void BecomePlayer();
    void ShowTeamColor();
    Routine IInit();
    Routine ISend();
    Routine IUI();

    void ReadInput();
    void ReadStanceKeys();

    void ShowOwnHit(int damage, const Character* shooter);
    void EnemyPosCal(const Character& shooter);
    void Death();
    void ShowOwnDeath();
    void CryOut() const;
    Object* RespawnPoint(int spawnIndex) const;
    void ShowOwnRespawn();
    Routine IDeath();
    Routine IReviveTimePractice(float seconds);
    Routine IReviveOnframe(int spawnIndex);
    Routine IInvincibility();

    /// Dead, and waiting for the respawn.
    bool m_isRevive = false;
    /// The player has hit this character in its present life.
    bool m_hitMine = false;
    Ref<Animator> m_animator;
    /// Holds the animated figure, so that rays which pass it by leave its bones alone; a ragdoll may fall anywhere.
    Ref<Enclosure> m_enclosure;
    std::vector<Ref<Collider>> m_colliders;
    std::vector<Ref<RigidBody>> m_rigidbodys;
    Ref<TextMesh> m_nickUI;
    std::unique_ptr<PickUpManage> m_pickUp;
    RoutineHandle protection_;
};

} // namespace corvane::inline Tavo
