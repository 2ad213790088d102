#pragma once

#include "art/core/image.h"
#include "art/geometry/mesh.h"

#include <optional>

namespace corvane::art {

/// A posed mesh in a picture; its vertices carry the paint.
struct PictureMesh {
    Mesh mesh;
    float shine = 0; ///< As in a material.
    bool unlit = false;
};

/// How a picture is taken. The camera finds its own place, so that the subject fills the frame.
struct PictureSetup {
    int width = 512;
    int height = 318;
    /// The camera's pitch, yaw and roll: yaw 180 meets a figure face to face, yaw 90 shows its left side.
    Vec3 angles{0, 180, 0};
    /// The camera's distance in multiples of the subject's size; the farther, the flatter.
    float distance = 3;
    /// The share of each side that stays empty.
    float margin = 0.05F;
    /// Frames only the vertices inside this box, as for a portrait; the rest runs off the edges.
    std::optional<Bounds> focus;
    float exposure = 1;
    /// Draws the subject's shape in plain white.
    bool silhouette = false;
};

/// Draws meshes under studio lights, with smooth edges on a transparent background. Needs no display.
Image RenderPicture(std::span<const PictureMesh> meshes, const PictureSetup& setup);

} // namespace corvane::art
