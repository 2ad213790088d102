#include "engine/render/skinning.h"

#include "engine/core/worker_pool.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <mutex>

namespace corvane {
namespace {

/// A few threads beside the game's own skin a battle's figures in a fraction of the time that the rasteriser's vertex
/// programs took for them on the game's thread.
constexpr int kSkinningThreads = 3;
/// Small tasks, so that no thread is left with a long one at the end.
constexpr std::size_t kPointsATask = 512;
constexpr float kWeightScale = 1.0f / 255;

using Pose = CameraView::SkinnedPose;

std::pair<std::uint32_t, const Mesh*> KeyOf(const Pose& pose) {
    return {pose.firstRow, pose.mesh};
}

} // namespace

WorkerPool& ViewWorkers() {
    static WorkerPool pool{kSkinningThreads};
    return pool;
}

void SkinVertices(std::span<const MeshVertex> vertices, std::span<const glm::vec4> rows,
                  std::span<SkinnedPoint> points) {
    const std::size_t joints = rows.size() / CameraView::kRowsPerMatrix;
    for (std::size_t at = 0; at < vertices.size(); ++at) {
        const MeshVertex& vertex = vertices[at];
        glm::vec4 blended[CameraView::kRowsPerMatrix]{};
        for (int influence = 0; influence < glm::u8vec4::length(); ++influence) {
            if (vertex.weights[influence] == 0)
                continue;
            const float weight = static_cast<float>(vertex.weights[influence]) * kWeightScale;
            // A joint that the mesh does not have follows its first, rather than reading past the rows.
            const std::size_t joint = vertex.joints[influence] < joints ? vertex.joints[influence] : 0;
            const glm::vec4* matrix = &rows[joint * CameraView::kRowsPerMatrix];
            for (std::uint32_t row = 0; row < CameraView::kRowsPerMatrix; ++row)
                blended[row] += matrix[row] * weight;
        }
        const glm::vec4 position{vertex.position, 1};
        const glm::vec4 normal{vertex.normal, 0};
        SkinnedPoint& point = points[at];
        point.position = {glm::dot(blended[0], position), glm::dot(blended[1], position),
                          glm::dot(blended[2], position)};
        point.normal = {glm::dot(blended[0], normal), glm::dot(blended[1], normal), glm::dot(blended[2], normal)};
    }
}

void SkinFigures(CameraView& view) {
    std::vector<Pose>& poses = view.skinnedPoses;
    poses.clear();
    const auto eachFigure = [&](auto&& visit) {
        for (auto* items : {&view.opaque, &view.blended, &view.movingCasters}) {
            for (DrawItem& item : *items) {
                if (item.skinned && item.mesh)
                    visit(item);
            }
        }
    };
    eachFigure([&](const DrawItem& item) { poses.push_back({item.mesh, item.firstRow}); });
    std::ranges::sort(poses, {}, KeyOf);
    const auto [end, last] = std::ranges::unique(poses, {}, KeyOf);
    poses.erase(end, last);

    std::uint32_t points = 0;
    for (Pose& pose : poses) {
        pose.firstPoint = points;
        points += static_cast<std::uint32_t>(pose.mesh->vertices.size());
    }
    // Not emptied first: every point is written below, so only room beyond the last frame's is filled anew.
    view.skinnedPoints.resize(points);
    eachFigure([&](DrawItem& item) {
        item.firstPoint = std::ranges::lower_bound(poses, std::pair{item.firstRow, item.mesh}, {}, KeyOf)->firstPoint;
    });

    const std::size_t tasks = (points + kPointsATask - 1) / kPointsATask;
    // Each task adds its part of a pose's box under the lock, a few hundred times a frame.
    std::mutex boundsTaken;
    ViewWorkers().ForEach(tasks, [&view, &boundsTaken](std::size_t task) {
        std::vector<Pose>& poses = view.skinnedPoses;
        const auto first = static_cast<std::uint32_t>(task * kPointsATask);
        const auto end = static_cast<std::uint32_t>(std::min(first + kPointsATask, view.skinnedPoints.size()));
        auto pose = std::ranges::upper_bound(poses, first, {}, &Pose::firstPoint) - 1;
        for (std::uint32_t at = first; at < end; ++pose) {
            const Mesh& mesh = *pose->mesh;
            const std::uint32_t from = at - pose->firstPoint;
            const auto to =
                static_cast<std::uint32_t>(std::min<std::size_t>(mesh.vertices.size(), end - pose->firstPoint));
            const std::span<SkinnedPoint> moved = std::span(view.skinnedPoints).subspan(at, to - from);
            SkinVertices(
                std::span(mesh.vertices).subspan(from, to - from),
                std::span(view.matrixRows).subspan(pose->firstRow, mesh.joints.size() * CameraView::kRowsPerMatrix),
                moved);
            Aabb bounds;
            for (const SkinnedPoint& point : moved)
                bounds.Add(point.position);
            {
                const std::scoped_lock taken{boundsTaken};
                pose->bounds.Add(bounds);
            }
            at = pose->firstPoint + to;
        }
    });
}

} // namespace corvane
