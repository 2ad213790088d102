#pragma once

#include "engine/core/component.h"

namespace corvane {

class Animator;
class CameraController;
class CharacterController;
class Rect;
struct Pointer;

/// Walks a figure with a drag stick of its own, without the battle: the figure turns to the stick's direction as seen
/// from the camera and walks forward. It works with CameraController.
class PlayerController final : public Component {
public:
    /// Beyond this many pixels from its middle the knob walks the figure.
    static constexpr float kDeadZone = 10;

    Ref<Object> player;
    Ref<CameraController> cameraController;
    Ref<Rect> background;
    Ref<Rect> pointer;
    float moveSpeed = 4;
    Ref<CharacterController> playerCC;
    Ref<Object> cameraTransform;
    Vec2 centerPos{0};
    Vec2 beginPos{0};
    /// The knob's way from the middle, no longer than `r`.
    Vec2 dragPos{0};
    float r = 0;
    Ref<Animator> anim;

private:
    void Created() override;
    void Started() override;
    void FixedUpdate() override;
    void OnDrag(const Pointer& finger);
    void OnDragEnd(const Pointer& finger);

    bool isWalking_ = false;
};

/// An orbit camera around a figure, turned by one finger and zoomed by two.
class CameraController final : public Component {
public:
    static constexpr float kSmoothTime = 0.3f;

    /// Follows the figure; PlayerController calls it after each step.
    void CameraSet();

    Ref<Object> player;
    /// Over the figure's feet.
    float piovtY = 0;
    float distance = 5;
    float minDistance = 2;
    float maxDistance = 7;
    float zoomSpeed = 0.2f;
    float xSpeed = 0.3f;
    float ySpeed = 0.3f;
    float yMinLimit = -15;
    float yMaxLimit = 90;
    float xVelocity = 1;
    float yVelocity = 1;
    float zoomVelocity = 1;
    int firstPointerId = -1;
    int secondPointerId = -1;
    bool isFirstZoom = true;
    Vec3 pivotOffset{0};
    float x = 0;
    float y = 0;
    float targetX = 0;
    float targetY = 0;
    float targetDistance = 5;
    Ref<CharacterController> cameraCC;
    Ref<Object> cameraTransform;
    Vec2 firstDragPos{0};
    Vec2 secondDragPos{0};
    float firstDragOffset = 0;
    /// The marks under the fingers; the scene provides them.
    Ref<Object> firstPointerObj;
    Ref<Object> secondPointerObj;

private:
    void Attached() override;
    void Created() override;
    void Started() override;
    void OnDown(const Pointer& finger);
    void OnUp(const Pointer& finger);
    void OnDrag(const Pointer& finger);
};

} // namespace corvane
