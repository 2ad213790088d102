/*
 * Builds a weapon's data and its recoil data from rows of the CSV tables. GetData looks a row up
 * by weapon name and GetRecoil by number; both go through RowOrEmpty, so an unknown key is read
 * from an empty row instead of a null pointer.
 */
#include "battle/weapons/weapon.h"
#include "engine/core/strings.h"
#include "foundation/tables/csv_manager.h"

#include <cmath>

namespace corvane::inline Tavo {
namespace {

constexpr int kRecoilRows = 75;
constexpr int kUsualRecoil = 18;

const CsvRow& RowOrEmpty(CSVList table, std::string_view keyColumn, const CsvKey& key) {
    // Static because the function returns a reference, which has to outlive the call.
    static const CsvRow empty;
    const CsvRow* row = CSVManager::FindRow(table, keyColumn, key);
    return row ? *row : empty;
}

} // namespace

Weapon::Data Weapon::GetData(std::string_view weapon) {
    const CsvRow& row = RowOrEmpty(CSVList::Weapon, "NAME", weapon);
    // The extension is cut from the table's text: "shot.mp3" becomes "shot".
    const auto sound = [&](std::string_view column) { return Replace(row.Text(column), ".mp3", ""); };
    // An id of 75 or more is replaced by kUsualRecoil below: 74 stays 74, and 75 becomes 18.
    const int recoil = row.Int("RECOILID", 0);
    // A positive zoom is kept as its base-2 logarithm, so 4 becomes 2 and 8 becomes 3. Zero and
    // negative values have no logarithm and stay as they are.
    const float zoom = row.Float("ZOOM", 0);
    return {
        .Damage = row.Int("DAMAGE", 0),
        .Weight = row.Int("WEIGHT", 0),
        .Magazine = row.Int("ROUND", 0),
        .MaxBullet = row.Int("BULLET", 0),
        .FireDelay = row.Int("firing_rate", 0),
        .Recoil = recoil < kRecoilRows ? recoil : kUsualRecoil,
        .Zoom = zoom > 0 ? std::log2(zoom) : zoom,
        .SoundAttack = sound("ATTACK_SOUND_NAME"),
        .SoundReload = sound("RELOAD_SOUND_NAME"),
        .SoundAppear = sound("APEAR_SOUND_NAME"),
        ._Group = static_cast<Group>(row.Int("GROUP", 0)),
    };
}

Recoil::Data Weapon::GetRecoil(int id) {
    // Unlike in GetData, the numbers are passed on as read, without conversion.
    const CsvRow& row = RowOrEmpty(CSVList::Recoil, "ID", id);
    return {
        .Move = row.Float("MOVING_MAX_ANGLE", 0),
        .MoveValueIncrease = row.Float("MOVING_VALUE_INC", 0),
        .AddRun = row.Float("ADD_VALUE_RUN", 0),
        .AddJump = row.Float("ADD_VALUE_JUMP", 0),
        .AddWalk = row.Float("ADD_VALUE_WALK", 0),
        .CrossMax = row.Float("CROSSHAIR_MAX", 0),
        .CrossIncrease = row.Float("CROSSHAIR_INC", 0),
        .CrossDecrease = row.Float("CROSSHAIR_DEC", 0),
        .CrossDiffer = row.Float("CROSSHAIR_DIFFER", 0),
        .Incline = row.Float("INCLINE", 0),
        .ImpactLimitWidth = row.Float("IMPACT_LIMIT_WIDTH", 0),
        .ImpactMax = row.Float("IMPACT_DOME_MAX", 0),
        .ImpactDefault = row.Float("IMPACT_DOME_DEFAULT", 0),
        .ImpactIncrease = row.Float("IMPACT_DOME_INC", 0),
        .ImpactDecrease = row.Float("IMPACT_DOME_DEC", 0),
        .ImpactForce = row.Float("IMPACT_FORCE", 0),
    };
}

} // namespace corvane::inline Tavo
