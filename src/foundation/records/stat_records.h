/*
 * Defines the stat and choice records as plain structs whose numbers start at zero, flags at false
 * and texts and lists empty. Assigning an empty value therefore resets a whole record, which is
 * how CombatInfo clears its stats. CombatInfo is a singleton with its own copies, so resetting the
 * records in UserInfo leaves it unchanged.
 */
#pragma once

#include "foundation/singletons/singleton.h"
#include "foundation/xml/xml_manager.h"

#include <cstdint>
#include <string>
#include <vector>

// The stat and choice records of an account. Of them the client fills only the user serial number in
// stCharacterStats; the others start empty and stay so.
namespace corvane {

struct stArmorStats {
    float moveSpeed = 0;
    std::int32_t Defense = 0;
    std::int32_t HP = 0;
    float WeaponReload = 0;
    float WeaponChange = 0;
};

/// What the battle server is told of the player.
struct stCharacterStats {
    std::int32_t id = 0;
    std::string name;
    // Wider than the account's 32-bit my_usn, so that number fits here without loss; copying back
    // the other way could cut it.
    std::int64_t usn = 0;
    std::int32_t health = 0;
    float armor = 0;
    float speed = 0;
    float sitDownSpeed = 0;
    float diagonalSpeed = 0;
    float jumpAmount = 0;
    float penetrationResistance = 0;
    float hitBodyRate = 0;
    float hitHeadRate = 0;
    float hitArmsRate = 0;
    float hitLegsRate = 0;
    float bodyDefenceRate = 0;
    float armsDefenceRate = 0;
    float legsDefenceRate = 0;
    float finalReductionDamage = 0;
    std::int32_t immobilityType = 0;
    float immobilityAmount = 0;
    float instantDeathResistance = 0;
    float hitResistance = 0;
    std::int32_t footSound = 0;
    std::int32_t gunSound = 0;
    float moneyRate = 0;
    float ExpRate = 0;
    float medlaprobability = 0;
};

struct stCombatStats {
    float MoveSpeed = 0;
    float HP = 0;
    float SecondHPRecovery = 0;
    float HealIncrease = 0;
    float HealMoveSpeed = 0;
    float ShieldHP = 0;
    float ShieldSize = 0;
    float Defense = 0;
    float ObjectHP = 0;
    float JumpPower = 0;
    float Penetration = 0;
    float OffensePower = 0;
    float FireSpeed = 0;
    float FireAngle = 0;
};

/// The same stats, as the combat record holds them.
using CombatStat = stCombatStats;

// Some names also occur in stCombatStats, but there they are floats. Copying FireSpeed from there
// to here drops the fraction: 1.5 becomes 1.
struct stAbilityStats {
    std::int32_t Offense = 0;
    std::int32_t FireSpeed = 0;
    std::int32_t Rebound = 0;
    std::int32_t BaseBullet = 0;
    std::int32_t MaxBullet = 0;
    std::int32_t Penetration = 0;
    std::int32_t RotationSpeed = 0;
    std::int32_t LoadingSpeed = 0;
    std::int32_t Angle = 0;
    std::int32_t MoveSpeed = 0;
    std::int32_t DiagonalSpeed = 0;
    std::int32_t SitSpeed = 0;
    std::int32_t MaxHP = 0;
    std::int32_t JumpPower = 0;
    std::int32_t FinalReductionDamage = 0;
    std::int32_t AttackRange = 0;
};

struct stPartsStats {
    std::int32_t ID = 0;
    std::string name;
    float fireSoundRate = 0;
    float fireMuzzleRate = 0;
    float fireAngle = 0;
    float maxMagazineBullet = 0;
    std::int32_t weight = 0;
    std::string explanation;
    std::string spritePath;
};

struct ChooseWeaponInfo {
    std::int32_t ItemID = 0;
    std::int32_t abilityAmount = 0;
    std::vector<std::int32_t> haveAbilitys;
    LobbyItemInfo lobbyiteminfo;
    bool isSelectChoose = false;
    bool isContinualChoose = false;
    std::int32_t order = 0;
};

// Has the same fields as ChooseWeaponInfo except for the item's record, yet the two are unrelated
// types, so a field added to one has to be added to the other by hand if both need it.
struct ChoosePartsInfo {
    std::int32_t ItemID = 0;
    std::int32_t abilityAmount = 0;
    std::vector<std::int32_t> haveAbilitys;
    stPartsStats partsiteminfo;
    bool isSelectChoose = false;
    bool isContinualChoose = false;
    std::int32_t order = 0;
};

/// The combat stats in force; they start at zero.
class CombatInfo : public Singleton<CombatInfo> {
public:
    // Clears Current only; Set keeps its values.
    void Init() { Current = {}; }
    // Like InitStats, this zeroes the record passed in and touches neither member by itself. To
    // clear Set, pass it as the argument.
    static void LoadStats(CombatStat& stats) { stats = {}; }
    static void InitStats(CombatStat& stats) { stats = {}; }

    CombatStat Set;
    CombatStat Current;
};

} // namespace corvane
