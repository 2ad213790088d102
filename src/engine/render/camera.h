#pragma once

#include "engine/core/layers.h"
#include "engine/core/ray.h"
#include "engine/render/listed.h"

namespace corvane {

/// A point of view that looks along its object's z axis.
class Camera final : public Listed<Camera> {
public:
    /// The lines of the screen that screen points count in.
    static constexpr float kScreenHeight = 1080;

    /// The one that the window shows: the live camera of greatest depth that is not offscreen.
    static Camera* main();

    /// Vertical, in degrees.
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    /// Width over height of what it last drew into.
    float aspect() const { return aspect_; }
    void SetAspect(float aspect) { aspect_ = aspect; }
    LayerMask layers() const { return layers_; }
    void SetLayers(LayerMask layers) { layers_ = layers; }
    /// What lies on this layer is drawn over the world.
    std::optional<int> firstPersonLayer() const { return firstPersonLayer_; }
    /// None shows the sky.
    const std::optional<Color>& background() const { return background_; }
    void SetBackground(std::optional<Color> color) { background_ = color; }
    /// An offscreen camera is drawn only where a widget shows it.
    bool isOffscreen() const { return isOffscreen_; }
    void SetOffscreen(bool offscreen) { isOffscreen_ = offscreen; }

    Mat4 worldToClip() const;
    Mat4 firstPersonToClip() const;

    /// From (0, 0) at the bottom left to (1, 1). z is the distance ahead of the camera, negative behind it.
    Vec3 WorldToViewportPoint(Vec3 point) const;
    /// The same in screen units, with y up.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    /// Starts at the camera; its direction has length 1.
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const;

private:
    void Attached() override;
    Mat4 Projection(float degrees, float near, float far) const;
    Vec2 screenSize() const { return {kScreenHeight * aspect_, kScreenHeight}; }
    /// Half the view's width and height, one unit ahead.
    Vec2 HalfSize(float degrees) const;

    float fieldOfView_ = 60;
    float firstPersonFieldOfView_ = 0;
    float near_ = 0.1f;
    float far_ = 500;
    float aspect_ = 16.0f / 9;
    int depth_ = 0;
    LayerMask layers_ = kAllLayers;
    std::optional<int> firstPersonLayer_;
    std::optional<Color> background_;
    bool isOffscreen_ = false;
};

} // namespace corvane
