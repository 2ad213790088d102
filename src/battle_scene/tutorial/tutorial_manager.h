#pragma once

#include "foundation/screens/ui_base.h"

namespace corvane {

class LobbyTopUI;

/// The tutorial's instructor: a speech bubble that explains each stage, pointers to the next button to press and
/// panels that explain the battle. It moves the tutorial's stage on as the player completes each step.
class Tutorial_Manager final : public UIBase {
public:
    static constexpr int kTutorialEmblem = 332;
    static constexpr int kTutorialTitle = 390;

    /// The guide panels, by index.
    enum Panel : int {
        kShopPointer = 0,
        kShopGuide = 1,
        kBackPointer = 2,
        kEmblemPointer = 3,
        kEmblemGuide = 4,
        kTitleGuide = 5,
        kFirstBattleInfo = 6,
        kLastBattleInfo = 10,
        kStartTitle = 11,
        kClosingPanel = 12,
        kPanelCount = 13,
    };

    /// In a battle the window is only shown, for the battle's own panels.
    static Tutorial_Manager* ShowInBattle();

    void OnCreate() override;
    /// Shows the instructor with the current stage's bubble; closes at once when the tutorial is over.
    void OnOpen(const UIArgs& args = {}) override;
    void OnClose() override;

    void InstructorOff();
    void OnClick_ShopBtn();
    void OnClick_EmblemTitle();
    void OnClick_BackBtn();
    void Tutorial_emblem_Equip();
    void Tutorial_title_Equip();

    void Tutorial_NextStageOpen();
    void Tutorial_WeaponShopEnd();

    void Tutorial_IngameInfo();
    void IngameStage(int stage);
    void IngameStageSave();
    void IngameStageEnd();
    /// The closing panel's way back to the lobby.
    void IngameExit();

    void StopTheTutorial();
    void Btn_Continue();
    void Btn_Stop();

    void ShowPanel(int panel, bool isShown);

private:
    void ChangeBG(bool value);
    void ShowShopGuide();
    void TitleStart();
    /// A battle's cursor is free while something here wants to be pressed.
    void FollowCursor();

    Routine WaitForShop();
    Routine WaitForEmblem();
    Routine WaitForTitle();
    Routine CloseStartTitle();

    Ref<Object> Instructor_Img;
    Ref<Text> SpeechBubble;
    std::array<Ref<Object>, 2> BG;
    std::array<Ref<Object>, kPanelCount> TutorialArray;
    Ref<Object> NoticeUI;
    Ref<Text> Title;
    Ref<Text> text;
    Ref<Text> shopGuideText;
    Ref<LobbyTopUI> ui;
};

} // namespace corvane
