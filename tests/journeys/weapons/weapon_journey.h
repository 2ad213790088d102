#pragma once

#include "battle/weapons/inventory.h"
#include "battle/weapons/weapon.h"
#include "support/battle_journey.h"

namespace corvane {

/// A battle on a bare range high above the map, so that no test depends on the scenery. The player stands at its
/// origin and faces along z. The trigger fires at once, and nothing assists him.
class WeaponJourney : public BattleJourney {
protected:
    using Command = IngameProtocol;

    WeaponJourney();
    ~WeaponJourney() override;

    /// Fills a slot of the account's first loadout; an empty name empties it.
    static void Arm(server::Account& account, std::size_t loadoutSlot, std::string_view weapon);

    /// Foe is an enemy, and Mate a team mate where there are teams. Both stand far behind the player.
    void EnterRange(EGameModeType mode = EGameModeType::MODETYPE_TEAMSLAYER);
    void MoveToRange();
    static Vec3 OnRange(float x, float z, float height = 0);
    static void AddWall(Vec3 centre, Vec3 size, std::string_view layer = "Stone");
    /// The puppet faces the player's end of the range.
    void Place(Puppet& puppet, Vec3 position);

    using BattleJourney::AimAt;
    /// Turns the view with the mouse to the bone of the puppet's character.
    void AimAt(Puppet& puppet, std::string_view bone);
    void Draw(Key key);
    void AwaitReady();
    /// Until the grenade has left the hand.
    void Throw();

    static Weapon& held() { return *me().Inven->CurrentWeapon; }
    static Weapon& HeldBy(Puppet& puppet) { return *CharacterOf(puppet).Inven->CurrentWeapon; }
    static int HpOf(Puppet& puppet) { return CharacterOf(puppet).Status.Current.HP; }
    static std::pair<int, int> Rounds() { return {held().CurrentMagazine, held().ExtraBullet}; }
    static std::size_t Running(std::string_view effect);
    ShotMessage LastShot();
    /// How often that sound has started.
    int Heard(const std::string& sound) { return heard_[sound]; }

    Puppet foe{standIn, "Foe"};
    Puppet mate{standIn, "Mate"};

private:
    std::map<std::string, int> heard_;
    HandlerId hearing_ = HandlerId::None;
};

} // namespace corvane
