#pragma once

#include "engine/core/component.h"
#include "engine/render/camera_view.h"

namespace corvane {

/// While enabled, makes bright parts glow in the picture of the camera on the same object.
class Bloom final : public Component {
public:
    BloomSettings settings;

private:
    void Attached() override;
};

} // namespace corvane
