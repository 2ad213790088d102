#include "foundation/records/user_info.h"

namespace corvane {

void UserInfo::Init() {
    myStats = {};
    exists_ = true;
}

void LobbyUserData::Init() {
    *this = LobbyUserData{static_cast<const LastingUserData&>(*this)};
    clan_in_grade = GradeInClan::GRADE_NOCLAN;
    // The loadout last chosen stays in use; the lobby falls back on the first if it is no longer held.
    weaponType = nowViewWeaponType;
}

void GameRoomData::Init() {
    *this = GameRoomData{.max_user_count = max_user_count};
}

} // namespace corvane
