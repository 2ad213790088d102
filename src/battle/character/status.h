#pragma once

#include "foundation/tables/csv_list.h"

namespace corvane {
struct QV_GAMEROOM_USERINFO;
}

namespace corvane::inline Tavo {

/// The battle's fixed tuning, in metres and seconds.
struct StatusSystem {
    static constexpr int GrenadeNum = 2;
    /// In training and the tutorial; online the server decides.
    static constexpr float ReviveTime = 5;
    /// Crouches a second.
    static constexpr float SitSpeed = 3;
    static constexpr float GunRange = 1000;
    static constexpr float KnifeRange = 3;
    static constexpr float GunPower = 1;
    static constexpr float GrenadeDelay = 3;
    static constexpr float GrenadePower = 7;
    static constexpr float LandDamageHeight = 3;
    static constexpr float SniperCooldown = 1.5f;
    static constexpr float PistolCooldown = 0.2f;
    static constexpr float GrenadeThrowPower = 17;
    static constexpr float InvincibilityTime = 3;
};

/// One set of status values.
struct StatusCharacter {
    int HP = 100;
    float MoveSpeed = 7;
    /// By how much the direction, a vector of at most length 1, changes in a second.
    float MoveAccel = 5;
    float JumpPower = 7;
    bool Invincibility = false;

    // Bought items.
    bool IsPointUp = false;
    bool IsDoubleUp = false;
    bool IsDeathPenaltyPrevention = false;
    bool IsTeamKillPrevention = false;
    /// May pick up the weapons of the dead.
    bool IsWeaponSupport = false;
    bool IsWeaponChangeSpeedUp = false;
    /// May choose the weapon sets C and D.
    bool IsAddWeaponType = false;

    // The percent that is taken off a hit.
    float ProtectHead = 0;
    float ProtectLeg = 0;
    float ProtectUpper = 0;
};

/// A character's hits over the whole battle.
struct ProfileStatus {
    int HitHeadBody = 0;
    int HitAll = 0;
    int Assist = 0;
};

/// A character's hit points, and what its costume, title, emblem and items add to it.
class StatusManager {
public:
    /// Gathers the member's modifiers into `Item`.
    void Set(const QV_GAMEROOM_USERINFO& member);
    /// Begins a life.
    void Init();
    /// A negative value heals. The living take none while InGameObject::DeathBlock is set.
    void Damage(int value);

    bool IsAlive() const { return Current.HP > 0; }
    bool IsDeath() const { return !IsAlive(); }

    StatusCharacter Default;
    StatusCharacter Item;
    StatusCharacter Current;
    ProfileStatus Profile;
    /// The battle server has placed this late joiner.
    bool CheckForIntrusion = false;
    /// A late joiner who waits for the first spawn.
    bool IsWatch = false;

private:
    void SetCloth(const QV_GAMEROOM_USERINFO& member);
    void SetItem(const QV_GAMEROOM_USERINFO& member);
    void SetTitleEmblem(const QV_GAMEROOM_USERINFO& member);
    void SetData(CSVList table, std::string_view keyColumn, int key);
};

} // namespace corvane::inline Tavo
