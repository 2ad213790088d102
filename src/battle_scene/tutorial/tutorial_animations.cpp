/*
 * Moves the pictures that explain the tutorial and keeps the distance labels over its targets up
 * to date. Settings come from the component's fields, and the start positions are kept in Started,
 * before anything moves. The pointer and the aiming hint are routines whose last step starts the
 * next round, so they go on until their routines are stopped. The sliding picture, the bar and the
 * labels take one step in each Update. Where `Speed` counts frames, the pace follows the frame
 * rate.
 */
#include "battle_scene/tutorial/tutorial_animations.h"

#include "battle/character/character.h"
#include "battle/character/training.h"
#include "battle/protocol/in_game_receive.h"
#include "engine/animation/clip_player.h"
#include "engine/core/clock.h"
#include "engine/core/template.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/image.h"

#include <fmt/format.h>

namespace corvane {
namespace {

constexpr std::string_view kArrowClip = "Tuto_Arrow";
constexpr std::string_view kBounceClip = "Tuto_Bounce";
constexpr float kShowRedSeconds = 3;
/// A full bar; the last step may fall short of it by rounding.
constexpr float kFull = 1;
constexpr float kRounding = 1e-4f;
const Color kAimIdle{0.37f, 0.81f, 0.55f, 1};
const Color kAimOnTarget{0.9f, 0.28f, 0.3f, 1};

constexpr std::string_view kMarkerTemplate = "UI/InGame/TargetPosition";
constexpr int kTutorialTargets = 15;
const Vec3 kOverTheHead{0, 2.5f, 0};
constexpr int kShortfall = 2;
constexpr float kScalePerMetre = 0.01f;

// A hint may lack the object or its ClipPlayer; that clip is then skipped and the round keeps its
// timing.
void Play(const Ref<Object>& target, std::string_view clip) {
    if (auto* player = target ? target->GetComponent<ClipPlayer>() : nullptr)
        player->Play(clip);
}

bool IsFull(const Image& bar) {
    return bar.fillAmount() >= kFull - kRounding;
}

} // namespace

REGISTER_COMPONENT(Tuto_PointClick);
REGISTER_COMPONENT(Tuto_PosMove);
REGISTER_COMPONENT(Tuto_Slider);
REGISTER_COMPONENT(Tuto_IngameInfo3);
REGISTER_COMPONENT(TargetPosition);

void Tuto_PointClick::Attached() {
    Speed = fields()["Speed"].AsFloat(Speed);
    ArrowDelay = fields()["ArrowDelay"].AsFloat(ArrowDelay);
    StopTime = fields()["StopTime"].AsFloat(StopTime);
    ScaleX = fields()["ScaleX"].AsInt(ScaleX);
    ScaleY = fields()["ScaleY"].AsInt(ScaleY);
}

void Tuto_PointClick::Created() {
    Bind(Img_Circle_OutSide, "Img_Circle_OutSide");
    Bind(Img_Circle_InSide, "Img_Circle_InSide");
    Bind(Img_Arrow, "Img_Arrow");
}

// Each showing starts the arrows from the first; a round that still runs goes on beside it.
void Tuto_PointClick::Enabled() {
    object().SetLocalScale({static_cast<float>(ScaleX), static_cast<float>(ScaleY), 1});
    StartRoutine(Arrows());
}

void Tuto_PointClick::Update() {
    if (Img_Circle_OutSide)
        Img_Circle_OutSide->SetLocalEulerAngles({0, 0, time * Speed});
    time += Time::delta();
}

void Tuto_PointClick::OnUpdate() {
    StartRoutine(Arrows());
}

// Three arrows with an ArrowDelay of 0.2 light up at 0, 0.2 and 0.4 s, and the bounce starts at
// 0.6 s. With a StopTime of 1.5 the next round then begins at 2.1 s.
Routine Tuto_PointClick::Arrows() {
    for (const Ref<Object>& arrow : Img_Arrow) {
        Play(arrow, kArrowClip);
        co_await Seconds(ArrowDelay);
    }
    StartRoutine(Bounce());
}

Routine Tuto_PointClick::Bounce() {
    Play(Img_Circle_InSide, kBounceClip);
    co_await Seconds(StopTime);
    StartRoutine(Arrows());
}

void Tuto_PosMove::Attached() {
    value = fields()["value"].AsFloat(value);
    Speed = fields()["Speed"].AsFloat(Speed);
    Increase = fields()["Increase"].AsBool(Increase);
}

void Tuto_PosMove::Started() {
    // Both the place to return to and the length of each step come from this, so it has to be read
    // before the first move.
    originalPos = object().localPosition();
}

void Tuto_PosMove::Update() {
    Vec3 position = object().localPosition();
    const bool isOnTheWay = Increase ? position.x < value : position.x > value;
    if (!isOnTheWay) {
        object().SetLocalPosition(originalPos);
        return;
    }
    // The start x has to be negative for the picture to move towards `value`. From -200 with a
    // Speed of 50 the step is 4 a frame, to the right with Increase and to the left without it.
    position.x += (Increase ? -originalPos.x : originalPos.x) / Speed;
    object().SetLocalPosition(position);
}

void Tuto_Slider::Attached() {
    Speed = fields()["Speed"].AsFloat(Speed);
}

void Tuto_Slider::Created() {
    bar = GetComponent<Image>();
}

void Tuto_Slider::Update() {
    if (!bar)
        return;
    // A full bar is seen for one frame and drops to 0 on the next. At a Speed of 50 it grows by
    // 0.02 a frame.
    bar->SetFillAmount(IsFull(*bar) ? 0 : std::min(kFull, bar->fillAmount() + kFull / Speed));
}

void Tuto_IngameInfo3::Attached() {
    Speed = fields()["Speed"].AsFloat(Speed);
    value = fields()["value"].AsFloat(value);
}

void Tuto_IngameInfo3::Created() {
    Bind(slider, "slider");
    Bind(img_enemy, "img_enemy");
    Bind(aim, "aim");
}

void Tuto_IngameInfo3::Started() {
    originalPos = img_enemy->localPosition();
    aim->SetColor(kAimIdle);
    StartRoutine(Demonstrate());
}

void Tuto_IngameInfo3::OnUpdate() {
    StartRoutine(Demonstrate());
}

// The bar and the enemy advance together until the first of them arrives. From x -300 with a Speed
// of 60 the enemy moves 5 a frame; if `value` is -100 it stops after 40 frames, with the bar at
// two thirds.
Routine Tuto_IngameInfo3::Demonstrate() {
    while (!IsFull(*slider) && img_enemy->localPosition().x < value) {
        slider->SetFillAmount(std::min(kFull, slider->fillAmount() + kFull / Speed));
        Vec3 position = img_enemy->localPosition();
        position.x -= originalPos.x / Speed;
        img_enemy->SetLocalPosition(position);
        co_await NextFrame();
    }
    aim->SetColor(kAimOnTarget);
    co_await Seconds(kShowRedSeconds);
    img_enemy->SetLocalPosition(originalPos);
    slider->SetFillAmount(0);
    aim->SetColor(kAimIdle);
    StartRoutine(Demonstrate());
}

void TargetPosition::MarkTutorialTargets() {
    for (int i = 0; i < kTutorialTargets; ++i) {
        Character* target = InGameReceive::Find(static_cast<std::uint16_t>(Training::kFirstDummyId + i));
        // A target that already carries a label is passed over, so a second call adds no second
        // label.
        if (!target || target->object().GetComponentInChildren<TargetPosition>())
            continue;
        if (Object* marker = Instantiate(kMarkerTemplate, &target->object()))
            marker->SetLocalPosition(kOverTheHead);
    }
}

int TargetPosition::MetresShown(float distance) {
    return std::max(0, static_cast<int>(distance) - kShortfall);
}

void TargetPosition::Created() {
    Bind(TargetDistanceText, "TargetDistanceText");
}

void TargetPosition::Started() {
    TM = TargetDistanceText ? TargetDistanceText->GetComponent<TextMesh>() : nullptr;
    LocalScaleOri = object().localScale();
}

void TargetPosition::Update() {
    const Camera* camera = Camera::main();
    if (!camera || !TM)
        return;
    Distance = object().position() - camera->object().position();
    result = glm::length(Distance);
    // The scale uses the count before it is held at 0. At 32.6 m the count is 30, so the label
    // grows by 0.3 and reads "30M"; at 1.5 m it is -1, so the label shrinks by 0.01 and reads
    // "0M".
    const int metres = static_cast<int>(result) - kShortfall;
    tmp = static_cast<float>(metres) * kScalePerMetre;
    object().SetLocalScale({LocalScaleOri.x + tmp, LocalScaleOri.y + tmp, 1});
    object().LookAt(camera->object().position());
    UItext = MetresShown(result);
    TM->SetText(fmt::format("{}M", UItext));
}

} // namespace corvane
