/*
 * Turns the lobby's model with the pointer and lets it swing back once released. Each Update first
 * follows the press, which sets or clears startPos, and eases the model back only while startPos
 * is empty. CharacterSetting supplies the model and its page, and the page decides where a drag
 * may begin.
 */
#include "lobby/main_page/raw_image_control.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/ui/window.h"
#include "foundation/helpers/util.h"
#include "lobby/main_page/model_placement.h"

namespace corvane {
namespace {

constexpr float rotationSpeed = 2.5f;
// Half the box in which a drag may begin, as shares of the screen.
constexpr float widthInterval = 300.f / 1920;
constexpr float heightInterval = 500.f / 1080;
// Between these the model counts as facing the player.
constexpr float kLeastRestingYaw = 173;
constexpr float kMostRestingYaw = 183;
constexpr float kFullTurn = 360;

struct Press {
    Vec2 position;
    bool isNew;
};

/// The mouse's button or the first finger, while it is down.
std::optional<Press> CurrentPress() {
    if (!Util::IsMobile()) {
        if (Input::IsHeld(Key::MouseLeft))
            return Press{Input::mousePosition(), Input::WentDown(Key::MouseLeft)};
    } else if (const auto touches = Input::touches(); !touches.empty() && !touches.front().isOver()) {
        return Press{touches.front().position, touches.front().phase == TouchPhase::Began};
    }
    return std::nullopt;
}

} // namespace

REGISTER_COMPONENT(RawImageControl);

void RawImageControl::CharacterSetting(Object* model, PageState page) {
    character = model;
    page_ = page;
}

void RawImageControl::Update() {
    // Hiding the model ends a drag, so once shown again it needs a new press.
    if (!character || !character->active()) {
        startPos.reset();
        return;
    }
    FollowPointer();
    if (!startPos)
        ReturnRotation();
}

void RawImageControl::FollowPointer() {
    const std::optional<Press> press = CurrentPress();
    if (!press)
        startPos.reset();
    else if (press->isNew && IsOverModel(press->position))
        startPos = press->position;
    else if (startPos && press->position != *startPos)
        Drag(press->position.x - startPos->x);
}

bool RawImageControl::IsOverModel(Vec2 position) const {
    const ModelPlacement placement = PlacementOn(page_);
    // On a 1920 by 1080 window the shop's box is 960 + 623 give or take 300 across, so 1283 to
    // 1883, and 540 give or take 500 - 150 down, so 190 to 890.
    const Vec2 fromMiddle = position / Window::size() - 0.5f;
    return std::abs(fromMiddle.x - placement.screenShift) < widthInterval &&
           std::abs(fromMiddle.y) < heightInterval - placement.screenInset;
}

// One unit of pointer travel is one degree, counted from the facing pose: 90 to the right gives
// -270, the same as 90.
void RawImageControl::Drag(float posx) {
    character->SetEulerAngles({0, -(posx + kFacingTheCamera.y), 0});
}

void RawImageControl::ReturnRotation() {
    // The added turn makes a negative yaw positive: -90 becomes 270.
    const float yaw = std::fmod(character->eulerAngles().y + kFullTurn, kFullTurn);
    if (yaw < kLeastRestingYaw || yaw > kMostRestingYaw) {
        // Each frame covers a share of the angle that remains, 0.05 at a delta of 0.02, so the
        // swing slows down and ends at the edge of the resting range.
        character->SetRotation(
            glm::slerp(character->rotation(), FromEuler(kFacingTheCamera), Time::delta() * rotationSpeed));
    }
}

} // namespace corvane
