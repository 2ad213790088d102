/*
 * Reads a camera's settings from its fields and converts between world, clip, viewport and screen
 * space. Both clip matrices come from one projection helper, and the viewport conversions share
 * the view's half-size one unit ahead, so a point and the ray back through it agree. The pose is
 * read from the object at each call.
 */
#include "engine/render/camera.h"

#include "engine/render/field_reading.h"

#include <glm/gtc/matrix_transform.hpp>

namespace corvane {
namespace {

constexpr float kFirstPersonNear = 0.02f;
constexpr float kFirstPersonFar = 20;
constexpr float kNarrowestView = 0.1f;
constexpr float kWidestView = 179;

} // namespace

REGISTER_COMPONENT(Camera);

Camera* Camera::main() {
    Camera* best = nullptr;
    for (Camera* camera : live()) {
        // On equal depth the later camera in `live()` wins.
        if (!camera->isOffscreen_ && (!best || camera->depth_ >= best->depth_))
            best = camera;
    }
    return best;
}

void Camera::Attached() {
    fieldOfView_ = fields()["fieldOfView"].AsFloat(fieldOfView_);
    firstPersonFieldOfView_ = fields()["firstPersonFieldOfView"].AsFloat(firstPersonFieldOfView_);
    near_ = fields()["near"].AsFloat(near_);
    far_ = fields()["far"].AsFloat(far_);
    depth_ = fields()["depth"].AsInt(depth_);
    layers_ = ReadLayers(fields()["layers"], layers_);
    firstPersonLayer_ = Layers::Find(fields()["firstPersonLayer"].AsString("FirstPerson"));
    isOffscreen_ = fields()["offscreen"].AsBool(isOffscreen_);
    // An absent field or the word "sky" leaves `background_` as it was.
    if (const Data& background = fields()["background"]; !background.isNull() && background.AsString() != "sky") {
        background_ = background.AsColor(kBlack);
    }
}

Vec2 Camera::HalfSize(float degrees) const {
    // The clamp keeps the tangent finite and above zero, as `WorldToViewportPoint` divides by it.
    // At 90 degrees the half-height is tan 45° = 1 and the half-width equals the aspect.
    return Vec2{aspect_, 1} * std::tan(glm::radians(glm::clamp(degrees, kNarrowestView, kWidestView)) / 2);
}

Mat4 Camera::Projection(float degrees, float near, float far) const {
    const float angle = glm::radians(glm::clamp(degrees, kNarrowestView, kWidestView));
    // Moves the camera to the origin first, then undoes its rotation; the object's scale plays no
    // part.
    const Mat4 worldToCamera = glm::translate(glm::mat4_cast(glm::inverse(object().rotation())), -object().position());
    return glm::perspectiveLH_NO(angle, aspect_, near, far) * worldToCamera;
}

Mat4 Camera::worldToClip() const {
    return Projection(fieldOfView_, near_, far_);
}

Mat4 Camera::firstPersonToClip() const {
    return Projection(firstPersonFieldOfView_ > 0 ? firstPersonFieldOfView_ : fieldOfView_, kFirstPersonNear,
                      kFirstPersonFar);
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 local = glm::inverse(object().rotation()) * (point - object().position());
    // A point level with the camera has no projection and would divide by zero.
    if (local.z == 0)
        return Vec3{0};
    // At 90 degrees, a local y of 1 at z 2 gives 1 / 2 = 0.5, then (0.5 + 1) / 2 = 0.75.
    return {(Vec2{local} / (HalfSize(fieldOfView_) * local.z) + 1.0f) / 2.0f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec3{screenSize(), 1};
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    const Vec3 local{(point * 2.0f - 1.0f) * HalfSize(fieldOfView_), 1};
    return {object().position(), object().rotation() * glm::normalize(local)};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    return ViewportPointToRay(point / screenSize());
}

} // namespace corvane
