/*
 * Plays the logo as one chain of waits and fades, about eight seconds from dark to dark, and with
 * `repeats` set lets the event raised at the end of each run start the next one.
 */
#include "network/title/logoeffect_anim.h"

#include "engine/core/clock.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"

namespace corvane {
namespace {

constexpr float kDarkSeconds = 0.5f;
constexpr float kShownSeconds = 3;
constexpr float kAlphaPerSecond = 0.5f;

} // namespace

REGISTER_COMPONENT(logoeffectAnim);

void logoeffectAnim::Started() {
    image_ = GetComponent<Image>();
    if (fields()["repeats"].AsBool())
        EventFucntion.Add(this, [this] { StartRoutine(effectStart()); });
    StartRoutine(effectStart());
}

Routine logoeffectAnim::effectStart() {
    if (cnt == 0)
        StartMusic();
    co_await Seconds(kDarkSeconds);
    co_await FadeTo(1);
    co_await Seconds(kShownSeconds);
    co_await FadeTo(0);
    co_await Seconds(kDarkSeconds);
    ++cnt;
    // Raised after the count has gone up, so a repeated run finds it above zero and does not ask
    // for the music again.
    EventFucntion.Raise();
}

void logoeffectAnim::StartMusic() {
    if (World::Find("BGMTitle(Clone)"))
        return;
    if (Object* bgm = Instantiate("NoBundle/BGMTitle"))
        bgm->KeepAcrossScenes();
}

Routine logoeffectAnim::FadeTo(float alpha) {
    const float direction = alpha > alphaValue ? 1 : -1;
    // The exact comparison relies on the clamp: a step that overshoots lands on 0 or 1, so only
    // those two targets are sure to end the loop. At 0.5 per second a full fade takes two seconds.
    while (alphaValue != alpha) {
        alphaValue = Clamp01(alphaValue + direction * kAlphaPerSecond * Time::delta());
        image_->SetColor(kWhite.WithAlpha(alphaValue));
        co_await NextFrame();
    }
}

} // namespace corvane
