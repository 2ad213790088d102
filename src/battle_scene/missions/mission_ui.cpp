/*
 * Binds the missions' widgets by name, hides them at the start and shows timed messages. The
 * latest instance registers itself in current_, through which the missions reach it without
 * holding it themselves. Callers must expect null from current(), before the HUD is created as
 * well as after it has gone.
 */
#include "battle_scene/missions/mission_ui.h"

#include "engine/ui/widgets.h"
#include "foundation/texts/language_manager.h"

namespace corvane::inline Tavo {
namespace {

constexpr float kMessageSeconds = 3;

} // namespace

REGISTER_COMPONENT(MissionUI);

MissionUI* MissionUI::current() {
    // A HUD that is already marked for destruction counts as absent, so no new routine starts on
    // it.
    return current_ && !current_->object().isDoomed() ? current_.get() : nullptr;
}

void MissionUI::ShowResoultMessage(int textId) {
    // Without a HUD the message is dropped, not kept for later.
    if (MissionUI* display = current())
        display->StartRoutine(display->ShowMessage(textId));
}

void MissionUI::Created() {
    current_ = this;
    // All bindings come before the loop below, which dereferences them.
    Bind(BlastingMissionTimer, "BlastingMissionTimer");
    Bind(BombInstall, "BombInstall");
    Bind(BombRemoval, "BombRemoval");
    Bind(Blue_BlastingMissionBar, "Blue_BlastingMissionBar");
    Bind(Red_BlastingMissionBar, "Red_BlastingMissionBar");
    Bind(BombTimerBg, "BombTimerBg");
    Bind(Blue_BlastingMissionMessage, "Blue_BlastingMissionMessage");
    Bind(Red_BlastingMissionMessage, "Red_BlastingMissionMessage");
    Bind(T_min, "T_min");
    Bind(T_sec, "T_sec");
    Bind(PlunderObjBtn, "PlunderObjBtn");
    Bind(PlunderImg, "PlunderImg");
    Bind(ResultMessage, "ResultMessage");
    Bind(resultText_, "resultText");
    // Each mission shows only what it needs.
    for (Object* piece : {BlastingMissionTimer.get(), &BombInstall->object(), &BombRemoval->object(),
                          &Blue_BlastingMissionBar->object(), &Red_BlastingMissionBar->object(),
                          &PlunderObjBtn->object(), &PlunderImg->object(), ResultMessage.get()})
        piece->SetActive(false);
}

void MissionUI::Destroyed() {
    // Another HUD may have registered itself in the meantime, and its registration must survive
    // the end of this one.
    if (current_.get() == this)
        current_ = nullptr;
}

// Calls do not cancel each other. With one message at 0 s and another at 2 s, the second replaces
// the text at once, and the first call's routine hides the panel at 3 s.
Routine MissionUI::ShowMessage(int textId) {
    ResultMessage->SetActive(true);
    resultText_->SetText(TLanguageManager::GetText(TextId{textId}));
    co_await Seconds(kMessageSeconds);
    ResultMessage->SetActive(false);
}

} // namespace corvane::inline Tavo
