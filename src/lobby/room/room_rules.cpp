/*
 * Answers questions about modes, maps and sides from constant tables and its arguments, and keeps
 * no state between calls. The order of the mode and condition arrays is the order of the dropdown
 * items, so the lookups from item to value and back stay in step by sharing one array. Texts come
 * out of keyed tables through TextOf, which reports a missing key as nullopt; each caller then
 * decides what stands in for it.
 */
#include "lobby/room/room_rules.h"

#include "foundation/records/user_info.h"
#include "foundation/texts/language_manager.h"
#include "lobby/equipment_repair.h"

#include <algorithm>
#include <span>
#include <variant>

namespace corvane::RoomRules {
namespace {

using enum EGameModeType;
using enum MAP_INDEX;

/// A text of the table, or one that is the same in every language.
using Wording = std::variant<TextId, const char*>;

// One row of a lookup table. Since the wording may be a plain literal, the tables can stay
// constexpr and need no text lookup until a row is used.
template <class Key>
struct Worded {
    Key key;
    Wording wording;
};

// A lead of this size already counts as unfair: 3 against 5 is refused, 3 against 4 is not.
constexpr int kUnfairLead = 2;
constexpr std::size_t kMostLoadouts = 4;
// Listed among the training goals like an ordinary value; ConditionText recognises it and picks
// kEndlessUnit in place of the mode's own unit.
constexpr std::uint8_t kEndless = 201;
constexpr TextId kEndlessUnit{1994};
constexpr const char* kUnknownMode = "??????";

// The position is the dropdown item, so reordering changes what an item means in both ModeOfItem
// and ItemOfMode.
constexpr EGameModeType kDropdownModes[] = {MODETYPE_SINGLE, MODETYPE_TEAM, MODETYPE_TEAMSLAYER, MODETYPE_SNIPER,
                                            MODETYPE_EVENT};

// In these goal lists, too, the index is the dropdown item. The values have to fit a byte.
constexpr std::uint8_t kKillGoals[] = {5, 10, 15, 20, 25, 30};
constexpr std::uint8_t kRoundGoals[] = {5, 6, 7, 8, 9, 10};
constexpr std::uint8_t kTrainingGoals[] = {5, 10, 15, 20, 25, kEndless};
constexpr std::uint8_t kPointGoals[] = {100, 150, 200};
constexpr std::uint8_t kClanGoals[] = {5};

constexpr Worded<MAP_INDEX> kMapNames[] = {
    {MAP_MISSILE, TextId{1834}},
    {MAP_DESERTCAMP, TextId{1831}},
    {MAP_SHANGHAI, TextId{1833}},
    {MAP_NERVEGAS, TextId{1832}},
    {MAP_TOY, TextId{3004}},
    {MAP_WAREHOUSE, TextId{2310}},
    {MAP_REPAIRCENTER, TextId{2311}},
    {MAP_CARGOSHIP, TextId{2321}},
    {MAP_CLASSICDESERTCAMP, TextId{2327}},
    {MAP_CLASSICSHANGHAI, TextId{3003}},
    {MAP_SNIPER_VALLEY, "SNIPER VALLEY"},
};

constexpr Worded<EGameModeType> kMissions[] = {
    {MODETYPE_SINGLE, TextId{2360}},     {MODETYPE_TEAM, TextId{2361}},   {MODETYPE_TRAINING, TextId{2364}},
    {MODETYPE_TEAMSLAYER, TextId{2363}}, {MODETYPE_SNIPER, TextId{3321}}, {MODETYPE_EVENT, TextId{3325}},
};
// Looked at for MODETYPE_TEAM alone, and before kMissions.
constexpr Worded<MAP_INDEX> kTeamMissionsByMap[] = {{MAP_SHANGHAI, TextId{2362}}, {MAP_NERVEGAS, ""}};

constexpr Worded<EGameModeType> kModeNames[] = {
    {MODETYPE_SINGLE, TextId{1866}},
    {MODETYPE_TEAM, TextId{1867}},
    {MODETYPE_CLAN, TextId{1870}},
    {MODETYPE_SINGLE_SNIPERX, "개인전(스나X)"},
    {MODETYPE_TEAM_SNIPERX, "팀전(스나X)"},
    {MODETYPE_CLAN_SNIPERX, "클랜전(스나X)"},
    {MODETYPE_GUNBBANG_TEAM, "대회모드"},
    {MODETYPE_TRAINING, TextId{1869}},
    {MODETYPE_CTC, "CTC"},
    {MODETYPE_TEAMSLAYER, TextId{1868}},
    {MODETYPE_OCCUPY, "점령전"},
    {MODETYPE_MANTOMAN, "일대일모드"},
    {MODETYPE_CLAN_LADDER, TextId{1870}},
    {MODETYPE_SINGLE_LADDER, "개인 레더전"},
    {MODETYPE_SNIPER, TextId{1872}},
    {MODETYPE_SNIPER_SECONDARY, "스나 & 권총 모드"},
    {MODETYPE_CTC2, "캡틴전(CTC2)"},
    {MODETYPE_ZOMBIE, "좀비모드"},
    {MODETYPE_PISTOL, "권총전"},
    {MODETYPE_ZOMBIE2, "좀비모드2"},
    {MODETYPE_OLYMPIC, "사격장"},
    {MODETYPE_PIRATE, "해적"},
    {MODETYPE_SHOTGUN, "샷건전"},
    {MODETYPE_WATERBOMB, "물폭탄"},
    {MODETYPE_SINGLE_SNIPER, TextId{1872}},
    {MODETYPE_TANK, "탱크"},
    {MODETYPE_ROBOT, "로봇"},
    {MODETYPE_EVENT, TextId{3324}},
};

// A mode may have goals and yet no row here, as MODETYPE_SNIPER does; its condition is then worded
// as the bare number.
constexpr Worded<EGameModeType> kConditionUnits[] = {
    {MODETYPE_SINGLE, TextId{1944}},   {MODETYPE_TEAM, TextId{1991}},       {MODETYPE_CLAN, TextId{1991}},
    {MODETYPE_TRAINING, TextId{1993}}, {MODETYPE_TEAMSLAYER, TextId{1992}},
};

// Searches from the front, so the first row wins if a key is listed twice.
template <class Key, std::size_t N>
std::optional<std::string> TextOf(const Worded<Key> (&table)[N], Key key) {
    const auto* found = std::ranges::find(table, key, &Worded<Key>::key);
    if (found == std::end(table))
        return std::nullopt;
    // get_if gives null when the row holds a literal, which is what makes the std::get on the next
    // line certain to succeed.
    const auto* id = std::get_if<TextId>(&found->wording);
    return id ? TLanguageManager::GetText(*id) : std::get<const char*>(found->wording);
}

// The spans point into constexpr arrays of namespace scope and stay valid after the return. A mode
// without goals gets an empty span, from which both callers arrive at 0.
std::span<const std::uint8_t> ConditionsOf(EGameModeType mode) {
    switch (mode) {
    case MODETYPE_SINGLE: return kKillGoals;
    case MODETYPE_TEAM:
    case MODETYPE_SNIPER: return kRoundGoals;
    case MODETYPE_CLAN: return kClanGoals;
    case MODETYPE_TRAINING: return kTrainingGoals;
    case MODETYPE_TEAMSLAYER:
    case MODETYPE_EVENT: return kPointGoals;
    default: return {};
    }
}

} // namespace

bool HasSides(EGameModeType mode) {
    return mode == MODETYPE_TEAM || mode == MODETYPE_CLAN || mode == MODETYPE_TEAMSLAYER || mode == MODETYPE_SNIPER ||
           mode == MODETYPE_EVENT;
}

std::optional<Side> ShortSide(int red, int blue) {
    // Red is tested first, so an empty room (0, 0) reports Red. With 1 red and 0 blue this test
    // fails and the next one reports Blue.
    if (red == 0 || blue >= red + kUnfairLead)
        return Side::Red;
    if (blue == 0 || red >= blue + kUnfairLead)
        return Side::Blue;
    return std::nullopt;
}

bool HasMainWeapon(const LobbyUserData& account) {
    // Has to come first, because the fallback below reads loadout 0.
    if (account.qv_ware.empty())
        return false;
    // The chosen loadout may have been one of the extra ones, which expire.
    const auto chosen = static_cast<std::size_t>(account.weaponType);
    // A loadout counts if it is both owned and below the cap: with 6 loadouts and choice 4, the
    // limit is min(6, 4) = 4, so loadout 0 is looked at instead. A negative choice would turn into
    // a huge number in the cast and fall back the same way.
    const bool exists = chosen < std::min(account.qv_ware.size(), kMostLoadouts);
    return account.qv_ware[exists ? chosen : 0].iware[kMainWeaponSlot] > 0;
}

std::uint8_t ConditionOfItem(EGameModeType mode, int item) {
    const auto conditions = ConditionsOf(mode);
    // std::ssize is signed, so the comparison with a negative item works as written. For
    // MODETYPE_TEAM, item 2 gives 7 and item 6 gives 0.
    return item >= 0 && item < std::ssize(conditions) ? conditions[item] : 0;
}

int ItemOfCondition(EGameModeType mode, std::uint8_t condition) {
    const auto conditions = ConditionsOf(mode);
    const auto found = std::ranges::find(conditions, condition);
    // For MODETYPE_SINGLE, 15 is found at index 2. A value that is not listed, such as 12, gives
    // 0, and so does a mode with an empty list.
    return found == conditions.end() ? 0 : static_cast<int>(found - conditions.begin());
}

EGameModeType ModeOfItem(int item) {
    // Item 2 gives MODETYPE_TEAMSLAYER; an item outside the array is cast to the mode of that
    // number, matching the fallback in ItemOfMode.
    return item >= 0 && item < std::ssize(kDropdownModes) ? kDropdownModes[item] : static_cast<EGameModeType>(item);
}

int ItemOfMode(EGameModeType mode) {
    const auto* found = std::ranges::find(kDropdownModes, mode);
    return found == std::end(kDropdownModes) ? static_cast<int>(mode) : static_cast<int>(found - kDropdownModes);
}

std::optional<std::string> MapName(MAP_INDEX map) {
    return TextOf(kMapNames, map);
}

std::string MissionText(EGameModeType mode, MAP_INDEX map) {
    // The test is whether the map has a row, not whether its text has content, so even an empty
    // text would replace the general one.
    if (const auto special = mode == MODETYPE_TEAM ? TextOf(kTeamMissionsByMap, map) : std::nullopt)
        return *special;
    return TextOf(kMissions, mode).value_or("");
}

std::string ModeName(EGameModeType mode) {
    return TextOf(kModeNames, mode).value_or(kUnknownMode);
}

std::string ConditionText(EGameModeType mode, std::uint8_t condition) {
    // The endless value is checked before the mode, so it takes its own unit whatever the mode is.
    return std::to_string(condition) + (condition == kEndless ? TLanguageManager::GetText(kEndlessUnit)
                                                              : TextOf(kConditionUnits, mode).value_or(""));
}

} // namespace corvane::RoomRules
