#pragma once

#include "engine/render/camera_view.h"

namespace corvane {

/// Whether a triangle, its corners as they are drawn, turns its front to the eye: clockwise on the screen, or
/// counter-clockwise where `mirrored`. One that turns its back by less than a hair is kept, so that the rasteriser,
/// which rounds its corners to the pixel grid, still decides those.
bool FacesEye(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 eye, bool mirrored);

/// Gathers into `CameraView::facingIndices` the triangles of each one-sided mesh item of the colour pass that face the
/// eye, on worker threads, and points the item there (`DrawItem::firstFacing`). The rasteriser would cull the others
/// only once their vertices were shaded and sent; a solid thing turns about half of its triangles away. Skinned items
/// are tested at the places that `SkinFigures` gave their vertices, which must have run.
void GatherFacing(CameraView& view);

} // namespace corvane
