#pragma once

#include "foundation/records/clan_data.h"
#include "foundation/records/game_room_data.h"
#include "foundation/records/lobby_user_data.h"
#include "foundation/records/stat_records.h"
#include "foundation/singletons/singleton.h"

namespace corvane {

/// All of the player's records. They are plain values, so a copy is a deep copy.
struct CharacterStat {
    stArmorStats armorStats;
    stCharacterStats characterStats;
    stCombatStats combatStats;
    stAbilityStats abilityStats;
    LobbyUserData lobbyuserData;
    GameRoomData gameRoomData;
    ClanData clanData;
};

/// Holds the player's records for the whole run; a reference to one of them stays good.
class UserInfo : public Singleton<UserInfo> {
public:
    /// Starts with empty records.
    void Init();
    bool exists() const { return exists_; }

    CharacterStat myStats;
    /// The player's id in the current battle.
    std::uint16_t GameID = 0;

private:
    bool exists_ = false;
};

inline LobbyUserData& MyAccount() {
    return UserInfo::instance().myStats.lobbyuserData;
}

inline GameRoomData& MyRoom() {
    return UserInfo::instance().myStats.gameRoomData;
}

inline ClanData& MyClan() {
    return UserInfo::instance().myStats.clanData;
}

} // namespace corvane
