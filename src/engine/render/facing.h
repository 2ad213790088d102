#pragma once

#include "engine/render/camera_view.h"

namespace corvane {

/// Whether a triangle, its corners as they are drawn, turns its front to the eye: clockwise on the screen, or
/// counter-clockwise where `mirrored`. The eye is a place (w 1) or, for a light from afar, the way to it (w 0). One
/// that turns its back by less than a hair is kept, so that the rasteriser, which rounds its corners to the pixel
/// grid, still decides those.
bool FacesEye(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 eye, bool mirrored);

/// Gathers into `CameraView::facingIndices` the triangles of each one-sided mesh item that face the eye and do not
/// lie wholly beyond one side of the view, and those of each moving shadow caster that face the sun, on worker
/// threads, and points the item there (`DrawItem::firstFacing`). The rasteriser would drop the others only once their
/// vertices were shaded: a solid thing turns about half of its triangles away, and a cell of scenery in sight has
/// about half of the rest out of it. Skinned items are tested at the places that `SkinFigures` gave their vertices,
/// which must have run.
void GatherFacing(CameraView& view);

} // namespace corvane
