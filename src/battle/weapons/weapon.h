#pragma once

#include "battle/animation/player_animator.h"
#include "battle/pools/person_model.h"
#include "battle/weapons/recoil.h"
#include "engine/core/ray.h"

#include <functional>

namespace corvane {
struct ShotRay;
}

namespace corvane::inline Tavo {

class Character;
class Effect;

/// A weapon in a character's hands. The shooter's client decides what a shot hits and reports it; every client, his
/// own included, shows the hits only when the battle server answers.
class Weapon : public PersonModel {
public:
    using AnimationType = PlayerAnimator::AnimationType;
    using ThirdType = PlayerAnimator::ThirdType;
    using Action = std::function<void()>;

    enum class Group {
        None = 0,
        Knife = 111,
        Pistol = 112,
        ShotGun = 113,
        SMG = 114,
        Rifle = 115,
        SW = 116,
        Sniper = 117,
        RPG = 118,
        Grenade = 119,
        Grenade1 = 121,
        Grenade2 = 122,
    };

    /// A row of the Weapon table.
    struct Data {
        int Damage = 0;
        int Weight = 0;
        int Magazine = 0;
        int MaxBullet = 0;
        /// Shots a minute.
        int FireDelay = 0;
        int Recoil = 0;
        /// What a scope divides the field of view by.
        float Zoom = 0;
        std::string SoundAttack;
        std::string SoundReload;
        std::string SoundAppear;
        Group _Group = Group::None;
    };

    /// Ends the name of the model that is made for the camera.
    static constexpr std::string_view kFirstPersonSuffix = "_1";

    /// Whatever the tables lack is 0 or empty.
    static Data GetData(std::string_view weapon);
    static Recoil::Data GetRecoil(int id);

    /// Binds the weapon to its owner, with its table row and full rounds.
    virtual void Init(Character& player);
    void InitBullet();
    void ReloadBullet();
    void ShowBulletUI() const;

    void Equip();
    /// Calls `then` once the weapon is back in its pool, unless the owner has died meanwhile.
    virtual void Unequip(Action then);

    /// Reads the player's keys; once a frame for the weapon in hand.
    virtual void Input();
    virtual void FireSendTry() {}
    void FireSend(float range, std::span<const Ray> rays);

    void FireReceiveTry(std::span<const ShotRay> rays, std::string_view shotWeapon);
    void ReloadReceiveTry();
    virtual void ReceiveEvent(AnimationType, ThirdType) {}

    /// Whether the player wields it. The copy in his figure's hand has no owner and is not his in this sense.
    bool isMine() const;
    bool isCoolingDown() const { return m_fireCooldownRight > 0; }

    ThirdType WeaponType{};
    Data _Data;
    /// The player's weapon only: its copy in his figure's hand, which casts the shadow.
    Ref<Weapon> Third;
    Ref<Character> Owner;
    /// The name in the table and in messages.
    std::string OriginName;
    Recoil::Data RecoilData;
    float FireCooldown = 0;
    int ExtraBullet = 0;
    int CurrentMagazine = 0;
    float m_fireCooldownRight = 0;

protected:
    void OnAwake() override;
    void OnInit() override;
    void OnUpdate() override;
    void OnRemove() override;

    virtual void FireDown() {}
    virtual void FireUp() {}
    virtual void FireReceive() {}
    virtual void ReloadReceive() {}

    bool isFirstPerson() const;
    /// Starts an action of the owner, which drops the pending steps of the one before.
    void Animate(AnimationType action) const;
    /// Calls `step` when the owner's action reaches that share of its length, unless the weapon is gone by then.
    void When(AnimationType action, float time, Action step);
    Action WhileExisting(Action step);
    /// Plays a sound from the weapon.
    Effect* PlaySound(std::string_view sound, float offset = 0) const;

    /// Above 0 the sound waits that long; below 0 it starts that far into its clip.
    float SoundDelayReload = 0;
    float SoundDelayAppear = 0;
    bool m_reloadBlock = false;

private:
    void Attached() override;
    void ReadTrigger();
    void TakeThird();
    void StopDrawSound();
    void PlayDrawSound();
    Routine PlayDrawSoundAfter(float seconds);
    void SetEquipSpeed() const;
    ShotRay Cast(const Ray& ray, float range) const;
    void ReplayHit(const ShotRay& ray, std::string_view shotWeapon) const;

    Ref<Effect> m_appear;
    /// Fire went down since the trigger was last read: a click shorter than a frame, or one while the gun cycled.
    bool m_isPulled = false;
    /// The trigger was read since the last frame; a frame without it lets the kept press lapse.
    bool m_isTriggerRead = false;
};

} // namespace corvane::inline Tavo
