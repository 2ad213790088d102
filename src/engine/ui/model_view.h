#pragma once

#include "engine/ui/graphic.h"

namespace corvane {

class Camera;

/// Shows what a camera sees, on a clear ground, inside a screen.
class ModelView final : public Graphic {
public:
    Camera* camera() const { return camera_; }
    void SetCamera(Ref<Camera> camera) { camera_ = camera; }

private:
    Ref<Camera> camera_;
};

} // namespace corvane
