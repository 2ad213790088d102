/*
 * Walks a figure by a drag stick and keeps an orbiting camera on it. Pointer events only record
 * what the fingers want: the stick's offset in one component, and the target yaw, pitch and
 * distance in the other. The fixed step then turns and moves the figure, lets it fall if it is off
 * the ground, and last calls CameraSet, which eases the camera towards its targets around the
 * figure's new position. The camera therefore has no update of its own and stands still unless the
 * player controller drives it.
 */
#include "battle_scene/controls/standalone_controllers.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect.h"
#include "engine/ui/window.h"

#include <cmath>

namespace corvane {
namespace {

constexpr float kBodyRadius = 0.5f;
constexpr float kBodyHeight = 2;
constexpr float kCameraRadius = 0.5f;
constexpr float kCameraHeight = 0.5f;
constexpr float kFallSpeed = 10;
constexpr float kKnobShare = 0.45f;
constexpr float kFullTurn = 360;
constexpr std::string_view kWalking = "forward";
constexpr std::string_view kStanding = "standing";

/// Eases towards a target as a critically damped spring that reaches it in about `smoothTime`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}

/// Turns the angle into [-360, 360) and keeps it between the limits.
float ClampAngle(float angle, float min, float max) {
    if (angle < -kFullTurn)
        angle += kFullTurn;
    if (angle > kFullTurn)
        angle -= kFullTurn;
    return std::clamp(angle, min, max);
}

} // namespace

REGISTER_COMPONENT(PlayerController);
REGISTER_COMPONENT(CameraController);

void PlayerController::Created() {
    // The figure and the camera are the scene's; a template can only name what lies below it.
    BindOptional(player, "player");
    BindOptional(cameraController, "cameraController");
    Bind(background, "background");
    Bind(pointer, "pointer");
    PointerEvents& events = PointerEvents::Of(object());
    // Offsets count from where the drag began, not from the middle of the base, so the knob does
    // not jump to an off-centre finger.
    events.dragBegan.Add(this, [this](const Pointer& finger) { beginPos = finger.position; });
    events.dragged.Add(this, &PlayerController::OnDrag);
    events.dragEnded.Add(this, &PlayerController::OnDragEnd);
}

void PlayerController::Started() {
    if (!player)
        return;
    const float height = Window::size().y;
    if (auto* own = GetComponent<Rect>())
        own->SetSize(Vec2{height / 2});
    // A window 1080 high gives a base of 270 and a knob of 121.5.
    background->SetSize(Vec2{height / 4});
    pointer->SetSize(Vec2{height / 4 * kKnobShare});
    playerCC = player->GetComponent<CharacterController>();
    // A figure that already has a controller keeps its dimensions. A new one is raised by kUp, so
    // that a body of height 2 stands on the figure's origin instead of being sunk halfway below
    // it.
    if (!playerCC) {
        playerCC = &player->AddComponent<CharacterController>();
        playerCC->SetRadius(kBodyRadius);
        playerCC->SetHeight(kBodyHeight);
        playerCC->SetCenter(kUp);
    }
    anim = player->GetComponentInChildren<Animator>();
    if (const Camera* camera = Camera::main())
        cameraTransform = &camera->object();
    // Measured after the resizing, so that the knob's reach fits the new base: a width of 270
    // gives 135.
    r = background->width() / 2;
    centerPos = pointer->position();
}

void PlayerController::OnDrag(const Pointer& finger) {
    dragPos = finger.position - beginPos;
    // The length is tested first, so a zero offset is never normalised. With a reach of 135, an
    // offset of (300, 400) has length 500 and becomes (81, 108).
    if (glm::length(dragPos) > r)
        dragPos = glm::normalize(dragPos) * r;
    pointer->SetPosition(centerPos + dragPos);
}

void PlayerController::OnDragEnd(const Pointer&) {
    // This is what stops the figure: the next fixed step finds the offset inside the dead zone.
    dragPos = Vec2{0};
    pointer->SetPosition(centerPos);
}

void PlayerController::FixedUpdate() {
    if (!playerCC || !player)
        return;
    const bool walks = glm::length(dragPos) > kDeadZone;
    if (walks) {
        // With x as the first argument the angle runs clockwise from up, as yaw does: right gives
        // 90, down 180, and left -90, which wraps to 270.
        const float stickAngle = Repeat(glm::degrees(std::atan2(dragPos.x, dragPos.y)), kFullTurn);
        const float cameraYaw = cameraTransform ? cameraTransform->eulerAngles().y : 0;
        // The turn must come before the move, which reads the figure's forward direction.
        player->SetEulerAngles({0, stickAngle + cameraYaw, 0});
        playerCC->Move(player->forward() * moveSpeed * Time::delta());
    }
    // The clip is started only when walking begins or ends; starting it at each step would keep
    // asking for the same clip.
    if (anim && walks != isWalking_)
        anim->Play(walks ? kWalking : kStanding);
    isWalking_ = walks;
    if (!playerCC->isGrounded())
        playerCC->Move(-kUp * kFallSpeed * Time::delta());
    // Comes after both moves, so that the camera follows where the figure ended up in this step.
    if (cameraController)
        cameraController->CameraSet();
}

void CameraController::Attached() {
    piovtY = fields()["piovtY"].AsFloat(piovtY);
}

void CameraController::Created() {
    BindOptional(player, "player");
    Bind(firstPointerObj, "firstPointerObj");
    Bind(secondPointerObj, "secondPointerObj");
    PointerEvents& events = PointerEvents::Of(object());
    events.down.Add(this, &CameraController::OnDown);
    events.up.Add(this, &CameraController::OnUp);
    events.dragged.Add(this, &CameraController::OnDrag);
}

void CameraController::Started() {
    const Camera* camera = Camera::main();
    if (!camera)
        return;
    cameraTransform = &camera->object();
    cameraCC = cameraTransform->GetComponent<CharacterController>();
    if (!cameraCC) {
        cameraCC = &cameraTransform->AddComponent<CharacterController>();
        cameraCC->SetRadius(kCameraRadius);
        cameraCC->SetHeight(kCameraHeight);
        // Around the lens itself, not a body's height above it.
        cameraCC->SetCenter(Vec3{0});
    }
    // Copied once, so a later change of piovtY alone does not move the pivot.
    pivotOffset = {0, piovtY, 0};
    const Vec3 angles = cameraTransform->eulerAngles();
    // x is the yaw and y the pitch, named after the finger's axes and not the camera's. Value and
    // target start equal, so the view does not swing at the start.
    x = targetX = angles.y;
    y = targetY = angles.x;
    targetDistance = distance;
    const Vec2 markSize{Window::size().y / 4 * 0.4f};
    for (Object* mark : {firstPointerObj.get(), secondPointerObj.get()}) {
        mark->GetComponent<Rect>()->SetSize(markSize);
        mark->SetActive(false);
    }
}

void CameraController::OnDown(const Pointer& finger) {
    Object* mark = nullptr;
    // An id of -1 marks a free slot. A third finger gets neither slot nor mark, and OnDrag ignores
    // it.
    if (firstPointerId == -1) {
        firstPointerId = finger.id;
        firstDragPos = finger.position;
        mark = firstPointerObj.get();
    } else if (secondPointerId == -1) {
        secondPointerId = finger.id;
        secondDragPos = finger.position;
        mark = secondPointerObj.get();
    }
    if (mark) {
        mark->SetActive(true);
        mark->GetComponent<Rect>()->SetScreenPosition(finger.position);
    }
}

void CameraController::OnUp(const Pointer& finger) {
    if (finger.id == firstPointerId) {
        firstPointerId = -1;
        firstPointerObj->SetActive(false);
    } else if (finger.id == secondPointerId) {
        secondPointerId = -1;
        secondPointerObj->SetActive(false);
    }
    // The next pinch must first measure its own gap; compared with the old one, it would zoom at
    // once.
    isFirstZoom = true;
}

void CameraController::OnDrag(const Pointer& finger) {
    if (finger.id == firstPointerId)
        firstDragPos = finger.position;
    else if (finger.id == secondPointerId)
        secondDragPos = finger.position;
    else
        return;
    if (firstPointerId != -1 && secondPointerId != -1) {
        // Only the sideways gap counts, and each event changes the distance by one fixed step,
        // however far the fingers moved. If the gap grows from 200 to 220, a target of 5 becomes
        // 4.8; an equal gap leaves it alone.
        const float gap = std::abs(firstDragPos.x - secondDragPos.x);
        if (!isFirstZoom)
            targetDistance += gap > firstDragOffset ? -zoomSpeed : gap < firstDragOffset ? zoomSpeed : 0;
        targetDistance = std::clamp(targetDistance, minDistance, maxDistance);
        firstDragOffset = gap;
        isFirstZoom = false;
        return;
    }
    // The yaw is left unwrapped, because a jump from 360 to 0 would make the easing spin the
    // camera back through a whole turn.
    targetX += finger.delta.x * xSpeed;
    targetY = ClampAngle(targetY - finger.delta.y * ySpeed, yMinLimit, yMaxLimit);
}

void CameraController::CameraSet() {
    if (!cameraTransform || !player)
        return;
    const float step = Time::delta();
    x = SmoothDamp(x, targetX, xVelocity, kSmoothTime, step);
    y = SmoothDamp(y, targetY, yVelocity, kSmoothTime, step);
    distance = SmoothDamp(distance, targetDistance, zoomVelocity, kSmoothTime, step);
    const Quat rotation = FromEuler(y, x, 0);
    cameraTransform->SetRotation(rotation);
    // Steps back from the pivot along the camera's own line of sight. Without rotation and at
    // distance 5, that is 5 units towards negative z.
    const Vec3 wanted = player->position() + pivotOffset + rotation * Vec3{0, 0, -distance};
    if (cameraCC)
        cameraCC->Move(wanted - cameraTransform->position());
    else
        cameraTransform->SetPosition(wanted);
}

} // namespace corvane
