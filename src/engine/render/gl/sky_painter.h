#pragma once

#include "engine/render/camera_view.h"
#include "engine/render/gl/counting.h"
#include "engine/render/gl/geometry.h"
#include "engine/render/gl/program.h"

namespace corvane::gl {

/// Fills what nothing else covers with a gradient, the sun and drifting clouds.
class SkyPainter {
public:
    SkyPainter();

    void Draw(const CameraView& view);

private:
    Program program_;
    GLint worldToClip_;
    GLint values_;
    Geometry dome_;
    MeshPart wholeDome_;
    TextureHandle clouds_;
    DrawCounter counter_;
};

} // namespace corvane::gl
