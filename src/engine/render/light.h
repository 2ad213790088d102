#pragma once

#include "engine/core/layers.h"
#include "engine/render/camera_view.h"
#include "engine/render/listed.h"

namespace corvane {

/// A sun that shines along its object's z axis, or a lamp at its place. Changes show in the next frame.
class Light final : public Listed<Light> {
public:
    enum class Kind { Sun, Point };

    Kind kind = Kind::Sun;
    Color color = kWhite;
    float intensity = 1;
    /// Where a point light has faded to nothing.
    float range = 5;
    /// It shines for the cameras that see one of these layers.
    LayerMask layers = kAllLayers;
    /// Only a sun casts any.
    SunShadows shadows;

private:
    void Attached() override;
};

} // namespace corvane
