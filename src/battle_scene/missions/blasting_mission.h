#pragma once

#include "battle/teams.h"
#include "battle_scene/missions/mission_kit.h"
#include "engine/core/routine.h"

namespace corvane {
class Image;
class Material;
class Slider;
class Text;
} // namespace corvane

namespace corvane::inline Tavo {

/// The bomb: red holds the interaction key at one of two sites until the bar fills, the plant starts a 45 s
/// countdown, and blue defuses the bomb the same way before it runs out. The battle server decides the round.
class BlastingMission {
public:
    static constexpr int kFuseSeconds = 45;

    /// Binds the HUD; false when the map or the HUD lacks what the mission needs, which then does not run.
    bool BMinit();
    void InitData();
    void CheckBombLayer(eTEAMFLAG team);
    void PressKeyDown(eTEAMFLAG team);

    // The battle server's announcements.
    void InstallBomb(int site);
    void ReleaseBomb();
    void AllMessage(int textId);

    /// Silences the countdown at the round's end.
    void CoroutinStop();
    void isDead();
    /// Lets go of the scene's objects, widgets, sounds and routines.
    void Forget();

    Ref<Object> BombArea1;
    Ref<Object> BombArea2;
    std::shared_ptr<Material> BombReady;
    std::shared_ptr<Material> BombInstall;
    bool CheckInstallBomb = false;
    int TimeLimit = kFuseSeconds;
    mission::HeldEffect EffSoundC4;
    mission::HeldEffect BtnSoundC4;
    RoutineHandle countdown;
    Ref<Object> Btn_BombInstall;
    Ref<Object> Btn_BombRemoval;
    std::optional<RaycastHit> hit;
    Ref<Slider> bar;
    Ref<Image> bg;
    Ref<Text> sliderText;
    Ref<Text> Tmin;
    Ref<Text> Tsec;
    /// Who completed a plant on this client, for the credit of its explosion.
    std::uint16_t tmpID = 0;

private:
    void BoombTimer();
    Routine TimeOut(int seconds);
    void Explode();
    void ShowBar(bool shown);
    void ResetBar();
    void Fill(int labelId);
    void ShowSite(Object* site, bool shown, const std::shared_ptr<Material>& look);
};

} // namespace corvane::inline Tavo
