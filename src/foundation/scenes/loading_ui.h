#pragma once

#include "foundation/scenes/scene_type.h"
#include "foundation/screens/ui_base.h"

namespace corvane {

/// Covers a change of scene with a picture, a line of text and a bar.
class LoadingUI final : public UIBase {
public:
    void OnCreate() override;
    void OnOpen(const UIArgs& args = {}) override;
    /// Goes for good: kept hidden, its pictures would stay in memory through the battle, and the next load makes
    /// it anew.
    void OnClose() override;

    /// Four maps have a picture of their own; any other scene gets a random one.
    void ImageSetting(eSceneType scene);
    void RandomSpriteSetting();
    void NoticeSetting(eSceneType scene);
    void ChangeSize();

    float progress() const;
    bool isFull() const { return progress() >= 1; }
    void SetProgress(float progress);
    void Clear_Progress() { SetProgress(0); }
    /// Spreads a counted job over the part of the bar that lies beyond `backup_fillAmount`.
    void Loading_Progress();

    int LoadTotalCount = 0;
    int LoadNowCount = 0;
    float backup_fillAmount = 0;

private:
    Ref<Text> t_notice;
    Ref<Image> i_progress;
    Ref<Image> bg;
};

} // namespace corvane
