#pragma once

#include "battle/battle_modes.h"
#include "battle_scene/controls/button_layout.h"
#include "foundation/screens/ui_base.h"

namespace corvane {
class ChattingSystem;
} // namespace corvane

namespace corvane::inline Tavo {

class AimUI;
class Effect;
class GrenadeModeUI;
class HPUI;
class JoyStickUI;
class KillLogUI;
class MiniScoreUI;
class MissionUI;
class OptionUI;
class ScoreUI;
class TextToSpeechUI;
class WeaponInfoUI;

/// The battle's HUD: it holds every battle widget, and itself shows what happens to the player.
class InGameUI final : public UIBase {
public:
    /// Creates the HUD, hidden, if there is none.
    static InGameUI* instance();
    /// Nothing outside a battle, and from the moment that the battle is left.
    static InGameUI* current();

    static SpritePtr GetHudImage(std::string_view name);
    /// The white silhouette of a weapon; that of a rifle for an unknown one.
    static SpritePtr GetWhiteWeaponImage(std::string_view name);

    void OnCreate() override;
    void OnOpen(const UIArgs& args = {}) override;
    /// The player's character calls this once a frame while the battle runs.
    void Step();

    void LoadButtonData();
    void SetButtonPosition();
    void SetUserInfo();
    void CreateNoticeObject(std::string_view noticestr);
    void ChangeFireIcon(bool isFire);
    void SetToggleBtn(bool sit, bool walk);
    void SetRoundWin(bool isOpen, eTEAMFLAG winTeam);
    void UpdateLatency(int value);
    void InGameChattingSetting(bool check);
    /// Without a sniper scope or a weapon's name it closes every scope.
    void SetAssaultScope(bool isSniper, std::string_view weaponName = {});

    // The player's fight; in_game_ui_combat.cpp.
    void Damage(bool isPosition);
    /// `angle` is 0 for a shooter straight ahead and 1 for one straight behind.
    void SetAttakedPos(float angle, bool isLeft);
    void Death();
    void Revive(bool ismine, int hp);
    /// Called with false for every kill, and with true as well for a headshot.
    void SetKillMarkUI(bool isHead);
    void FlashBang(float time);
    void FlashOff();

    void OnClick_ScoreUI();
    void OnClick_OptionUI();
    void OnClick_ChattingOnOff();

    Ref<AimUI> aimUI;
    Ref<HPUI> hpUI;
    Ref<JoyStickUI> joystickUI;
    Ref<WeaponInfoUI> weaponInfoUI;
    Ref<ScoreUI> scoreUI;
    Ref<OptionUI> optionUI;
    Ref<KillLogUI> killLogUI;
    Ref<MiniScoreUI> miniScoreUI;
    Ref<GrenadeModeUI> grenadeModeUI;
    Ref<MissionUI> missionUI;
    Ref<TextToSpeechUI> textToSpeechUI;
    Ref<ChattingSystem> chattingSystem;
    Ref<Object> zoomBtn;
    Ref<Object> pickupBtn;

    // What the touch layout allows to be shown.
    bool isZoomBtnActive = true;
    bool isSlotBtnActive = true;

private:
    void Destroyed() override;
    void BindWidgets();
    void ShowFrameTime();
    Routine SetUpChat();
    Routine BlinkMarker(Ref<Object> marker);
    Routine KeepStreak();
    Routine WhiteOut(float time);
    void ShowFlash(float strength);
    void RemoveFlashSound();

    static inline Ref<InGameUI> m_instance;

    Ref<Image> uiEmblem;
    Ref<Image> uiTitle;
    Ref<Image> uiRank;
    Ref<Text> uiNickName;
    Ref<Text> uiLatency;
    Ref<Image> killMarkUI;
    Ref<Image> flashUI;
    Ref<Image> fireUI;
    Ref<Object> deathFilterUI;
    Ref<Object> noticeTr;
    /// Its children are blue's banner and red's.
    Ref<Object> WinTeamTr;
    /// Clockwise from straight ahead.
    std::array<Ref<Object>, 8> attackedTr;
    ButtonLayout::Buttons SettingButtons;
    /// Crouching and walking.
    std::array<Ref<Object>, 2> SelectedButtons;
    std::vector<Ref<Object>> ScopeUIs;
    /// Holds the bloom's tuning buttons.
    Ref<Object> Group;
    Ref<Object> chattingWindowObj;
    Ref<Object> chattingButton;
    Ref<Text> fps;

    ButtonLayout layout_;
    bool showChatting = false;
    /// The smoothed length of a frame.
    float deltatime = 0;
    int KillEffect = 0;
    /// Kills in the present streak, which `timer` ends.
    int killCount = 0;
    RoutineHandle timer;
    /// The whiteout, and the seconds for which it still holds.
    RoutineHandle m_routine;
    float remainTime = 0;
    Ref<Effect> flashSound;
};

} // namespace corvane::inline Tavo
