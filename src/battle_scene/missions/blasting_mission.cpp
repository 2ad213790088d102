/*
 * Runs the bomb mission on one client, from the held key to the request and from the server's
 * answer to the countdown. CheckBombLayer stores what the player aims at and calls PressKeyDown,
 * which fills the bar and sends the plant or defuse request. Both steer by CheckInstallBomb, which
 * decides which team may act. The countdown starts in InstallBomb, when the server announces the
 * plant, and CoroutinStop ends it early. BMinit must have succeeded before the checks run, because
 * Fill uses the bar without testing it.
 */
#include "battle_scene/missions/blasting_mission.h"

#include "battle/character/character.h"
#include "battle/input/input_manager.h"
#include "battle/protocol/in_game_send.h"
#include "battle_scene/missions/mission_ui.h"
#include "engine/core/clock.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/widgets.h"

#include <fmt/format.h>

namespace corvane::inline Tavo {
namespace {

constexpr int kPlantingLabel = 1621;
constexpr int kPlanted = 1622;
constexpr int kDefusingLabel = 1623;
constexpr int kDefused = 1624;
constexpr int kExploded = 1625;

// The plant request carries these numbers and InstallBomb compares against them, so both uses have
// to agree.
constexpr int kFirstSite = 1;
constexpr int kSecondSite = 2;
/// The ticking quickens, and the background warns, at these seconds.
constexpr int kHurry = 25;
constexpr int kLast = 10;
constexpr Color kCalm = Color::FromRgb(0xE8EDF2);
constexpr Color kHurrying = Color::FromRgb(0xFFB020);
constexpr Color kAlarm = Color::FromRgb(0xE5484D);

// False also without an own character, so PressKeyDown may use mission::Me() once this has passed.
bool IsAlive() {
    const Character* me = mission::Me();
    return me && me->Status.IsAlive();
}

} // namespace

// Tests for the HUD, the character and both sites before it binds anything. The bar and its text
// are picked by team, so the own character's team must be settled by now.
bool BlastingMission::BMinit() {
    MissionUI* display = MissionUI::current();
    const Character* me = mission::Me();
    if (!display || !me || !BombArea1 || !BombArea2)
        return false;
    Btn_BombInstall = &display->BombInstall->object();
    Btn_BombRemoval = &display->BombRemoval->object();
    bg = display->BombTimerBg;
    Tmin = display->T_min;
    Tsec = display->T_sec;
    const bool isBlue = me->GetTeamFlag() == eTEAMFLAG::BLUETEAM;
    bar = isBlue ? display->Blue_BlastingMissionBar : display->Red_BlastingMissionBar;
    sliderText = isBlue ? display->Blue_BlastingMissionMessage : display->Red_BlastingMissionMessage;
    return true;
}

// Prepares a round with both sites shown in their ready look. It leaves a running countdown alone;
// that is CoroutinStop's task.
void BlastingMission::InitData() {
    if (MissionUI* display = MissionUI::current())
        mission::Show(display->BlastingMissionTimer.get(), false);
    CheckInstallBomb = false;
    TimeLimit = kFuseSeconds;
    // Whoever planted last round is not credited with this round's explosion.
    tmpID = 0;
    if (bar)
        bar->SetValue(0);
    if (bg)
        bg->SetColor(kCalm);
    ShowSite(BombArea1.get(), true, BombReady);
    ShowSite(BombArea2.get(), true, BombReady);
}

void BlastingMission::CheckBombLayer(eTEAMFLAG team) {
    if (!IsAlive())
        return;
    // Kept in a member because PressKeyDown reads the collider to tell the sites apart.
    hit = mission::Aim(mission::kReach);
    if (!hit) {
        mission::Show(Btn_BombInstall.get(), false);
        mission::Show(Btn_BombRemoval.get(), false);
        // Looking away costs the progress made so far; the bar starts from zero again.
        ResetBar();
        return;
    }
    if (!mission::IsRed(team) && CheckInstallBomb)
        mission::Show(Btn_BombRemoval.get(), true);
    else if (mission::IsRed(team) && !CheckInstallBomb)
        mission::Show(Btn_BombInstall.get(), true);
    PressKeyDown(team);
}

void BlastingMission::PressKeyDown(eTEAMFLAG team) {
    const bool isRed = mission::IsRed(team);
    // True when this team has something to do: red while no bomb is down, blue while one is. In
    // the other two cases the key makes no sound.
    if (isRed != CheckInstallBomb) {
        if (InputManager::GetKeyDown(KeyEvent::Interaction))
            BtnSoundC4.Start("Sound3D", isRed ? "bombplant" : "bombdefuse");
        else if (InputManager::GetKeyUp(KeyEvent::Interaction))
            BtnSoundC4.Remove();
    }
    // Letting go or dying empties the bar, so the key has to be held without a break.
    if (!InputManager::GetKey(KeyEvent::Interaction) || !IsAlive()) {
        ResetBar();
        return;
    }
    if (isRed) {
        if (CheckInstallBomb) {
            ShowBar(false);
            return;
        }
        Fill(kPlantingLabel);
        if (bar->value() >= bar->maxValue() && !CheckInstallBomb) {
            // Set at once, without waiting for the server, so that the next frame cannot send a
            // second request.
            CheckInstallBomb = true;
            // The sites are told apart by object name; whatever is not the first area is reported
            // as the second.
            const bool isFirst =
                hit && hit->collider && BombArea1 && hit->collider->object().name() == BombArea1->name();
            // Remembered for Explode, which credits the planter if the bomb goes off.
            tmpID = mission::Me()->Id;
            InGameSend::MissionObject_Install_REQ(tmpID, isFirst ? kFirstSite : kSecondSite);
        }
    } else if (CheckInstallBomb) {
        Fill(kDefusingLabel);
        if (bar->value() >= bar->maxValue() && CheckInstallBomb) {
            // Cleared before sending, so one full bar gives one request. Unlike the planter, the
            // defuser is credited right away.
            CheckInstallBomb = false;
            InGameSend::MissionObject_Dismantling_REQ(mission::Me()->Id);
            ++mission::Me()->PlayData.MissionCount;
        }
    }
}

// Adds the frame's seconds, so the bar's maxValue is the holding time: fifty frames of 0.02 s add
// 1. The label is set just when the bar appears.
void BlastingMission::Fill(int labelId) {
    if (!bar->object().active()) {
        ShowBar(true);
        sliderText->SetTextId(labelId);
    }
    bar->SetValue(bar->value() + Time::delta());
}

// Runs on the server's announcement. The planted site changes its look and the other one
// disappears; an unknown site number leaves both as they are.
void BlastingMission::InstallBomb(int site) {
    // The server accepts one plant a round; a second announcement would start a countdown that nothing could stop.
    const bool isCounting = static_cast<bool>(countdown);
    CheckInstallBomb = true;
    if (isCounting)
        return;
    AllMessage(kPlanted);
    Effect::Create("Sound2D", "bomb_planted", nullptr, 0, Effect::SoundType::Radio);
    BoombTimer();
    if (site == kFirstSite) {
        ShowSite(BombArea1.get(), true, BombInstall);
        ShowSite(BombArea2.get(), false, BombReady);
    } else if (site == kSecondSite) {
        ShowSite(BombArea1.get(), false, BombReady);
        ShowSite(BombArea2.get(), true, BombInstall);
    }
}

void BlastingMission::BoombTimer() {
    MissionUI* display = MissionUI::current();
    if (!display)
        return;
    mission::Show(display->BlastingMissionTimer.get(), true);
    countdown = display->StartRoutine(TimeOut(TimeLimit));
    EffSoundC4.Start("SoundC4", "bombtimer1");
}

// Writes two digits a second, 9 as "09". Sound and colour change on equality, at 25 and at 10, so
// a limit below 25 would skip the first change. Explode follows once the 0 has had its second.
Routine BlastingMission::TimeOut(int seconds) {
    Tsec->SetText(fmt::format("{:02}", seconds));
    for (; seconds >= 0; --seconds) {
        Tsec->SetText(fmt::format("{:02}", seconds));
        if (seconds == kHurry || seconds == kLast) {
            EffSoundC4.Start("SoundC4", seconds == kHurry ? "bombtimer2" : "bombtimer3");
            bg->SetColor(seconds == kHurry ? kHurrying : kAlarm);
        }
        co_await Seconds(1);
    }
    Explode();
}

void BlastingMission::Explode() {
    Character* me = mission::Me();
    // The captain's client speaks for the room, so the request is not sent by every player. A
    // cleared flag means that the bomb is no longer down.
    if (CheckInstallBomb && me && me->PlayData.IsCaptain)
        InGameSend::MissionObject_Explosion_REQ();
    // InitData sets tmpID to 0, so it matches on the client that completed this round's plant.
    if (me && tmpID == me->Id)
        ++me->PlayData.MissionCount;
    EffSoundC4.Remove();
    Effect::Create("Sound2D", "boom");
}

// Stopping the countdown here keeps it from reaching Explode.
void BlastingMission::ReleaseBomb() {
    AllMessage(kDefused);
    Effect::Create("Sound2D", "bomb_defused", nullptr, 0, Effect::SoundType::Radio);
    CoroutinStop();
}

void BlastingMission::AllMessage(int textId) {
    MissionUI::ShowResoultMessage(textId);
    mission::Show(Btn_BombInstall.get(), false);
    mission::Show(Btn_BombRemoval.get(), false);
    ShowBar(false);
}

void BlastingMission::CoroutinStop() {
    EffSoundC4.Remove();
    BtnSoundC4.Remove();
    countdown.Stop();
    // InstallBomb takes a set handle for a running countdown, so it must be emptied for the next
    // round's plant.
    countdown = {};
    // Red keeps its flag until the next round, so that nobody plants twice in one round.
    if (const Character* me = mission::Me(); me && !mission::IsRed(me->GetTeamFlag()))
        CheckInstallBomb = false;
}

void BlastingMission::isDead() {
    ShowBar(false);
    // The checks rest while the player is dead, and would leave a prompt up that he can no longer follow.
    mission::Show(Btn_BombInstall.get(), false);
    mission::Show(Btn_BombRemoval.get(), false);
}

void BlastingMission::Forget() {
    // Comes before the reset, which would lose the handle needed to stop the countdown.
    CoroutinStop();
    *this = {};
}

void BlastingMission::ShowBar(bool shown) {
    if (bar)
        mission::Show(&bar->object(), shown);
}

void BlastingMission::ResetBar() {
    // A hidden bar is left as it is; InitData empties it for the next round.
    if (bar && bar->object().active()) {
        ShowBar(false);
        bar->SetValue(0);
    }
}

void BlastingMission::ShowSite(Object* site, bool shown, const std::shared_ptr<Material>& look) {
    if (!site)
        return;
    site->SetActive(shown);
    if (look) {
        // Hidden renderers are included because the site may just have been switched off. Without
        // a look the materials stay and the visibility alone changes.
        for (MeshRenderer* renderer : site->GetComponentsInChildren<MeshRenderer>(Hidden::Include))
            renderer->SetMaterial(look);
    }
}

} // namespace corvane::inline Tavo
