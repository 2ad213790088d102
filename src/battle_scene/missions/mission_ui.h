#pragma once

#include "engine/ui/widget_owner.h"

namespace corvane {
class Button;
class Image;
class Slider;
class Text;
} // namespace corvane

namespace corvane::inline Tavo {

/// The missions' part of the battle HUD: their prompts, bars and countdown, and the message that all of them share.
/// The missions' routines run on it, so that they end with the battle's HUD.
class MissionUI final : public WidgetOwner {
public:
    /// Nothing outside a battle.
    static MissionUI* current();

    /// Shows a text of the language table for 3 s. Each call hides the panel 3 s after its own start.
    static void ShowResoultMessage(int textId);

    Ref<Object> BlastingMissionTimer;
    Ref<Button> BombInstall;
    Ref<Button> BombRemoval;
    Ref<Slider> Blue_BlastingMissionBar;
    Ref<Slider> Red_BlastingMissionBar;
    Ref<Image> BombTimerBg;
    Ref<Text> Blue_BlastingMissionMessage;
    Ref<Text> Red_BlastingMissionMessage;
    Ref<Text> T_min;
    Ref<Text> T_sec;
    Ref<Button> PlunderObjBtn;
    Ref<Image> PlunderImg;
    Ref<Object> ResultMessage;

private:
    void Created() override;
    void Destroyed() override;
    Routine ShowMessage(int textId);

    static inline Ref<MissionUI> current_;
    Ref<Text> resultText_;
};

} // namespace corvane::inline Tavo
