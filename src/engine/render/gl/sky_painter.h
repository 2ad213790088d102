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
    /// A few sectors of a few rings of the dome, with the box of the ways to its vertices.
    struct Piece {
        MeshPart part;
        Aabb ways;
    };

    void DrawRun(MeshPart run);

    Program program_;
    GLint worldToClip_;
    GLint values_;
    Geometry dome_;
    /// In the order of the dome's indices, each piece's right after the one before.
    std::vector<Piece> pieces_;
    /// Kept only for counting the vertices that a run of them names.
    std::vector<std::uint32_t> indices_;
    TextureHandle clouds_;
    DrawCounter counter_;
};

} // namespace corvane::gl
