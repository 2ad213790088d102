/*
 * Keeps a feed of kills in a fixed set of rows. KillLogUI picks a row and fills it through SetData
 * before showing it; the row then counts its own time and hides itself after three seconds. Being
 * inactive is what marks a row as free, so no separate list is kept.
 */
#include "battle_scene/hud/kill_log_ui.h"

#include "battle/character/character.h"
#include "battle_scene/hud/hud_style.h"
#include "battle_scene/hud/in_game_ui.h"
#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <algorithm>

namespace corvane::inline Tavo {
namespace {

constexpr float kShownSeconds = 3;
constexpr Color kLoneColor{0.78431374f, 0.78431374f, 0.78431374f, 1};
const Vec2 kGrenadeSize{70, 70};
const Vec2 kGunSize{200, 100};
/// Silhouettes point left, and the victim stands on the right.
const Vec3 kTurnedAround{0, 180, 0};

void ShowName(Text& label, const Character& character) {
    const eTEAMFLAG team = character.GetTeamFlag();
    label.SetText(character.Nickname);
    label.SetColor(team == eTEAMFLAG::REDTEAM ? kSignalRed : team == eTEAMFLAG::BLUETEAM ? kSignalBlue : kLoneColor);
}

} // namespace

REGISTER_COMPONENT(KillLogItem);
REGISTER_COMPONENT(KillLogUI);

void KillLogItem::Created() {
    Bind(weaponImg, "weaponImg");
    Bind(uiKiller, "uiKiller");
    Bind(uiVictim, "uiVictim");
}

void KillLogItem::Update() {
    time += Time::delta();
    if (time >= kShownSeconds)
        object().SetActive(false);
}

void KillLogItem::SetData(const Character& killer, const Character& victim, std::string_view weaponName) {
    // Rows are used again, and one taken while still shown must get its full time anew.
    time = 0;
    ShowName(*uiKiller, killer);
    ShowName(*uiVictim, victim);
    const bool isHarmless =
        Contains(weaponName, "Smoke") || Contains(weaponName, "FlashBang") || Contains(weaponName, "Flashbang");
    // The substitute name contains "Grenade", so ShowWeapon also gives these the square size and
    // leaves them unturned.
    ShowWeapon(isHarmless ? "M67_Grenade" : weaponName);
}

void KillLogItem::ShowWeapon(std::string_view weaponName) {
    const SpritePtr own = InGameUI::GetWhiteWeaponImage(weaponName);
    const bool isGrenade = Contains(weaponName, "Grenade");
    // GetWhiteWeaponImage already covers a weapon without a base; this covers a base without a
    // picture.
    weaponImg->SetSprite(own ? own : InGameUI::GetWhiteWeaponImage("default"));
    weaponImg->rect().SetSize(isGrenade ? kGrenadeSize : kGunSize);
    weaponImg->object().SetLocalEulerAngles(isGrenade ? Vec3{0} : kTurnedAround);
}

void KillLogUI::Created() {
    Bind(killLogItems, "killLogPos");
    for (KillLogItem* row : killLogItems)
        row->object().SetActive(false);
}

void KillLogUI::SetKillLogData(const Character& killer, const Character& victim, std::string_view weaponName) {
    const auto free =
        std::ranges::find_if(killLogItems, [](const KillLogItem* row) { return !row->object().active(); });
    // With all rows in use the first is overwritten, so at least one row must be bound.
    KillLogItem& row = free == killLogItems.end() ? *killLogItems.front() : **free;
    row.SetData(killer, victim, weaponName);
    row.object().SetActive(true);
}

} // namespace corvane::inline Tavo
