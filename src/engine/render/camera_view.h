#pragma once

#include "engine/core/unfilled_vector.h"
#include "engine/render/frame_counts.h"
#include "engine/render/mesh.h"

#include <array>
#include <optional>

namespace corvane {

enum class Shadows { None, Hard, Soft };

/// A skinned vertex, in the world.
struct SkinnedPoint {
    glm::vec3 position{0};
    glm::vec3 normal{0};
};

/// One run of triangles with one material.
struct DrawItem {
    static constexpr std::uint32_t kUnskinned = UINT32_MAX;
    static constexpr std::uint32_t kAllFaces = UINT32_MAX;

    /// None for quads out of `CameraView::quadVertices`, which count six indices each.
    const Mesh* mesh = nullptr;
    MeshPart part;
    const Material* material = nullptr;
    /// Where its matrices start in `CameraView::matrixRows`: one, or one a joint.
    std::uint32_t firstRow = 0;
    bool skinned = false;
    /// Where a skinned item's vertices, already moved with its joints, start in `CameraView::skinnedPoints`.
    std::uint32_t firstPoint = kUnskinned;
    bool mirrored = false;
    bool firstPerson = false;
    /// Where the indices of its triangles that face the eye start in `CameraView::facingIndices`, and how many there
    /// are; `kAllFaces` draws the whole part, as the rasteriser would cull the rest.
    std::uint32_t firstFacing = kAllFaces;
    std::uint32_t facingCount = 0;
    DrawKind kind = DrawKind::Scenery;
    float distance = 0;
    Aabb bounds;
};

struct SunShadows {
    Shadows kind = Shadows::None;
    float strength = 1;
    /// How far from the camera shadows reach.
    float distance = 40;
    int resolution = 2048;
    /// In metres along the light.
    float bias = 0.05f;
    /// Along the surface's normal, as a share of the width that filtering covers.
    float normalBias = 0.4f;
};

struct Sunlight {
    /// The way the light travels.
    glm::vec3 direction{0, -1, 0};
    glm::vec3 color{0};
    SunShadows shadows;
};

struct PointLight {
    glm::vec3 position{0};
    float range = 0;
    glm::vec3 color{0};
};

/// A scene's ambient light, sky and fog.
struct Atmosphere {
    glm::vec4 ambientSky{0.55f, 0.6f, 0.7f, 1};
    glm::vec4 ambientGround{0.42f, 0.38f, 0.35f, 1};
    glm::vec4 skyTop{0.24f, 0.47f, 0.8f, 1};
    glm::vec4 skyHorizon{0.76f, 0.84f, 0.9f, 1};
    glm::vec4 skyGround{0.6f, 0.62f, 0.62f, 1};
    float clouds = 0.4f;
    glm::vec4 cloudColor{1};
    bool fog = true;
    glm::vec4 fogColor{skyHorizon};
    float fogStart = 25;
    float fogEnd = 220;
};

struct BloomSettings {
    /// The brightness above which a pixel glows.
    float threshold = 0.8f;
    float intensity = 0.5f;
    float radius = 1;
};

/// All that one camera shows in one frame, as plain data. It is refilled every frame and keeps its memory.
struct CameraView {
    static constexpr std::size_t kMaxPointLights = 4;
    /// An affine matrix is stored as its first three rows.
    static constexpr std::uint32_t kRowsPerMatrix = 3;

    glm::vec3 eye{0};
    glm::mat4 worldToClip{1};
    glm::mat4 firstPersonToClip{1};
    /// None shows the sky.
    std::optional<glm::vec4> background;
    std::optional<BloomSettings> bloom;
    float time = 0;

    Atmosphere atmosphere;
    Sunlight sun;
    std::vector<PointLight> pointLights;

    /// The first-person layer and then the scenery, each from near to far, then what moves, grouped by how it is
    /// drawn.
    std::vector<DrawItem> opaque;
    /// In drawing order, the first-person layer last.
    std::vector<DrawItem> blended;
    std::vector<DrawItem> movingCasters;
    std::vector<DrawItem> staticCasters;
    /// Changes whenever `staticCasters` does.
    std::uint64_t staticVersion = 0;

    /// Starts with the identity.
    std::vector<glm::vec4> matrixRows;
    /// Each skinned mesh in each pose that the view draws, with its vertices.
    struct SkinnedPose {
        const Mesh* mesh = nullptr;
        std::uint32_t firstRow = 0;
        std::uint32_t firstPoint = 0;
        /// Around its points as they were moved.
        Aabb bounds;
    };
    std::vector<SkinnedPose> skinnedPoses;
    std::vector<SkinnedPoint> skinnedPoints;
    /// The triangles that face the eye, or the sun, of each item that has `firstFacing`, as indices of its mesh. Room
    /// for every triangle of every item is made first, and left unfilled: only what is kept is written and read.
    UnfilledVector<std::uint32_t> facingIndices;
    /// Different for every view built, so that what was sent to the graphics card for one is known.
    std::uint64_t build = 0;
    std::vector<MeshVertex> quadVertices;
};

} // namespace corvane
