#pragma once

#include "engine/ui/graphic.h"

namespace corvane {

class Camera;

/// Shows what a camera sees, on a clear ground, inside a screen.
class ModelView final : public Graphic {
public:
    Camera* camera() const { return camera_; }
    /// From here on that camera no longer draws to the window. The view is empty while the camera is off.
    void SetCamera(Camera* camera);

private:
    Ref<Camera> camera_;
};

} // namespace corvane
