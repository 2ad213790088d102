/*
 * Builds the values a character fights with from fixed defaults and the member's gear. Set
 * collects the modifiers in Item once, and Init combines them with Default into Current at the
 * start of each life; Damage then changes only Current. A change to Item therefore shows only
 * after the next Init.
 */
#include "battle/character/status.h"

#include "battle/character/in_game_object.h"
#include "foundation/tables/csv_manager.h"
#include "network/wire/records.h"

#include <algorithm>

namespace corvane::inline Tavo {

void StatusManager::Set(const QV_GAMEROOM_USERINFO& member) {
    // Item must hold pure additions: with its usual speed of 7 left in, Init would count the base
    // speed twice.
    Item = {.HP = 0, .MoveSpeed = 0, .MoveAccel = 0, .JumpPower = 0};
    SetCloth(member);
    SetItem(member);
    SetTitleEmblem(member);
}

void StatusManager::Init() {
    Current = Item;
    Current.HP = Default.HP;
    Current.MoveSpeed += Default.MoveSpeed;
    Current.MoveAccel = Default.MoveAccel;
    Current.JumpPower = Default.JumpPower;
    CheckForIntrusion = false;
}

void StatusManager::Damage(int value) {
    // The dead pass this check, so a negative value can still raise them during the block.
    if (InGameObject::DeathBlock && IsAlive())
        return;
    // The value comes from the wire, so the difference may not fit.
    const std::int64_t left = std::int64_t{Current.HP} - value;
    // Healing is not capped at the default: 100 points and a value of -30 give 130.
    Current.HP = static_cast<int>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<int>::max()));
}

void StatusManager::SetCloth(const QV_GAMEROOM_USERINFO& member) {
    for (const int costume : member.character_equip_itemcode)
        SetData(CSVList::Equipitems, "CID", costume);
}

void StatusManager::SetItem(const QV_GAMEROOM_USERINFO& member) {
    Item.IsPointUp = member.point_x2;
    Item.IsWeaponChangeSpeedUp = member.change_speed;
    Item.IsAddWeaponType = member.add_type;
    Item.IsWeaponSupport = member.pickup_weapon;
    Item.IsDeathPenaltyPrevention = member.prevent_deathpenalty;
    Item.IsTeamKillPrevention = member.prevent_teamkill;
    Item.IsDoubleUp = member.double_up;
}

void StatusManager::SetTitleEmblem(const QV_GAMEROOM_USERINFO& member) {
    SetData(CSVList::TitleList, "ID", member.title_id);
    SetData(CSVList::EmblemList, "ID", member.emblem_id);
}

// Adds to what is there, so the bonuses of several costume pieces, the title and the emblem sum
// up. Key 0, an unknown key or a missing column adds nothing.
void StatusManager::SetData(CSVList table, std::string_view keyColumn, int key) {
    const CsvRow* row = key == 0 ? nullptr : CSVManager::FindRow(table, keyColumn, key);
    if (!row)
        return;
    Item.MoveSpeed += row->Float("SPEED", 0);
    Item.ProtectHead += row->Float("PROTECT_HEAD_2", 0);
    Item.ProtectUpper += row->Float("PROTECT_UPPERBODY_2", 0);
    Item.ProtectLeg += row->Float("PROTECT_LEGS_2", 0);
}

} // namespace corvane::inline Tavo
