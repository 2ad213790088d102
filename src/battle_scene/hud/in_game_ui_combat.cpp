// How InGameUI shows the player's hits, deaths, kills and blindness.

#include "battle/character/character.h"
#include "battle/effects/effect.h"
#include "battle_scene/hud/attacked_ui.h"
#include "battle_scene/hud/hp_ui.h"
#include "battle_scene/hud/hud_style.h"
#include "battle_scene/hud/in_game_ui.h"
#include "battle_scene/hud/respon_ui.h"
#include "battle_scene/hud/weapon_info_ui.h"
#include "engine/core/clock.h"
#include "engine/ui/image.h"
#include "foundation/helpers/util.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"

#include <algorithm>

namespace corvane::inline Tavo {
namespace {

// Names what one kill mark shows and plays: SetKillMarkUI looks the sprite up with GetHudImage and
// hands the sound to Effect::Create.
struct KillMark {
    std::string_view sprite;
    std::string_view sound;
};

/// By the number of kills in the streak, from one. A single kill is marked only when it is a headshot.
constexpr std::array<KillMark, 4> kKillMarks{{
    {"Kill_Head", "headshotkill"},
    {"Kill_Doublekill", "doublekill"},
    {"Kill_Multikill", "multikill"},
    {"Kill_Corvane", "corvane"},
}};
constexpr float kMarkSeconds = 2;
constexpr float kStreakGraceSeconds = 1;

// Changes of opacity in a second.
constexpr float kFlashRise = 10;
// At this rate a full flash takes two seconds to fade, whereas kFlashRise brings it up in a tenth
// of a second.
constexpr float kFlashFall = 0.5f;
constexpr float kHitOverlayFall = 2;
constexpr float kFaintestFlash = 0.001f;

/// The marker straight behind; those before it are on the right.
constexpr int kRearMarker = 4;

Routine ShowHitOverlay(Color color) {
    const Ref<AttackedUI> overlay = UIManager::OpenUI<AttackedUI>();
    // Green starts with an alpha of 1, so at 2 a second it is gone after half a second. The
    // overlay is tested again on each pass, as it may have disappeared between two frames.
    for (; overlay && color.a > 0; color.a -= kHitOverlayFall * Time::delta()) {
        overlay->Tint(color);
        co_await NextFrame();
    }
    if (overlay)
        overlay->OnClose();
}

} // namespace

void InGameUI::Damage(bool isPosition) {
    Character* player = Character::Player;
    if (!player)
        return;
    // The hit points are read from the player, so they must be lowered before this is called.
    hpUI->Attack(player->Status.Current.HP, true);
    if (player->Status.IsAlive())
        player->StartRoutine(ShowHitOverlay(isPosition ? kSignalGreen : kWhite));
}

void InGameUI::SetAttakedPos(float angle, bool isLeft) {
    // Half a turn has four steps of 45 degrees. An angle of 0.5 gives two steps: marker 2 on the
    // right, or 8 - 2 = 6 on the left. The remainder brings 8 back to 0 for a shooter straight
    // ahead on the left.
    const int steps = angle > 0 ? static_cast<int>(std::lround(Clamp01(angle) * kRearMarker)) : 0;
    const std::size_t marker = isLeft ? (attackedTr.size() - steps) % attackedTr.size() : steps;
    StartRoutine(BlinkMarker(attackedTr[marker]));
}

Routine InGameUI::BlinkMarker(Ref<Object> marker) {
    for (int blink = 0; blink < kHitBlinks; ++blink) {
        marker->SetActive(true);
        co_await Seconds(kHitBlinkSeconds);
        marker->SetActive(false);
        co_await Seconds(kHitBlinkSeconds);
    }
}

void InGameUI::Death() {
    deathFilterUI->SetActive(true);
    ChangeFireIcon(false);
    if (!IsRoundMode(MyRoom().gameMode())) {
        if (auto* countdown = UIManager::EnsureOpen<ResponUI>())
            countdown->StartTimer();
    }
    chattingButton->SetActive(true);
}

void InGameUI::Revive(bool ismine, int hp) {
    if (!ismine)
        return;
    // Chat is closed only for a player who was dead; one revived while alive keeps it as it is.
    if (deathFilterUI->active()) {
        deathFilterUI->SetActive(false);
        InGameChattingSetting(false);
    }
    // False stops the blinking and draining of the fatal hit before the new value is set.
    hpUI->Attack(hp, false);
    if (!Util::IsTraining())
        weaponInfoUI->AppearChangeBtn(false);
    ChangeFireIcon(true);
    if (auto* countdown = UIManager::GetUI<ResponUI>())
        countdown->OnClose();
}

void InGameUI::SetKillMarkUI(bool isHead) {
    if (KillEffect == 0)
        return;
    // A headshot is reported a second time with true, so counting that call as well would make two
    // kills of one.
    if (!isHead)
        ++killCount;
    if (isHead || killCount > 1) {
        // The old KeepStreak would hide the new mark too early and clear the count in the middle
        // of the streak.
        timer.Stop();
        // A first headshot takes entry 0, a second kill entry 1, and from the fourth on it stays
        // at entry 3. The lower bound covers a headshot that arrives before its kill is counted.
        const KillMark& mark = kKillMarks[std::clamp<int>(killCount, 1, kKillMarks.size()) - 1];
        Effect::Create("Sound2D", mark.sound, nullptr, 0, Effect::SoundType::Radio);
        if (SpritePtr sprite = GetHudImage(mark.sprite)) {
            killMarkUI->SetSprite(std::move(sprite));
            killMarkUI->object().SetActive(true);
        }
    }
    timer = StartRoutine(KeepStreak());
}

Routine InGameUI::KeepStreak() {
    co_await Seconds(kMarkSeconds);
    killMarkUI->object().SetActive(false);
    // The mark is gone by now, but a kill within this last second still continues the streak.
    co_await Seconds(kStreakGraceSeconds);
    killCount = 0;
}

void InGameUI::FlashBang(float time) {
    // A flash counts only if it outlasts the present one: with 2 s left, one of 1.5 s is ignored
    // and one of 3 s starts afresh. Written with a negation, the test also turns away a time that
    // is not a number.
    if (!(time > std::max(remainTime, 0.0f)))
        return;
    m_routine.Stop();
    // A stopped WhiteOut never reaches its own clean-up, so its sound is removed here.
    RemoveFlashSound();
    m_routine = StartRoutine(WhiteOut(time));
}

void InGameUI::FlashOff() {
    flashUI->object().SetActive(false);
}

Routine InGameUI::WhiteOut(float time) {
    flashUI->object().SetActive(true);
    flashSound = Effect::Create("Flashbang");
    remainTime = time;
    for (float strength = kFaintestFlash; strength < 1; strength += Time::delta() * kFlashRise) {
        ShowFlash(strength);
        co_await NextFrame();
    }
    // The rise ends on the first step at or past 1 without showing it, so full strength is set
    // here. Only now does the holding time begin to run.
    ShowFlash(1);
    for (; remainTime > 0; remainTime -= Time::delta())
        co_await NextFrame();
    for (float strength = 1; strength > 0; strength -= Time::delta() * kFlashFall) {
        ShowFlash(strength);
        co_await NextFrame();
    }
    FlashOff();
    RemoveFlashSound();
}

void InGameUI::ShowFlash(float strength) {
    flashUI->SetAlpha(strength);
    if (flashSound)
        flashSound->SetVolume(strength);
}

void InGameUI::RemoveFlashSound() {
    // The field is emptied first, so a second call finds nothing to remove.
    if (Effect* sound = std::exchange(flashSound, nullptr); sound && sound->object().active())
        sound->Remove();
}

} // namespace corvane::inline Tavo
