#pragma once

#include "engine/render/camera_view.h"

#include <span>

namespace corvane {

class WorkerPool;

/// The few threads that share a built view's vertex work with the game's own.
WorkerPool& ViewWorkers();

/// Moves each vertex with its joints, as a skinned surface's vertex program would: `rows` holds three rows of each
/// joint's matrix, as `CameraView::matrixRows` does.
void SkinVertices(std::span<const MeshVertex> vertices, std::span<const glm::vec4> rows,
                  std::span<SkinnedPoint> points);

/// Skins every figure of a built view into `CameraView::skinnedPoints`, once for each mesh and pose however many
/// passes draw it, on worker threads, and points each of its items there (`DrawItem::firstPoint`).
void SkinFigures(CameraView& view);

} // namespace corvane
