#pragma once

#include "engine/render/camera_view.h"
#include "engine/render/gl/program.h"

#include <unordered_map>

namespace corvane::gl {

/// What the shaders' `ViewBlock` holds, in its layout.
struct ViewBlock {
    glm::mat4 worldToClip{1};
    glm::mat4 worldToShadow{1};
    glm::vec4 eye{0};
    /// w: the number of point lights.
    glm::vec4 toSun{0};
    glm::vec4 sunColor{0};
    glm::vec4 ambientSky{0};
    glm::vec4 ambientGround{0};
    glm::vec4 fogColor{0};
    /// Fog is depth * x + y.
    glm::vec4 fogRamp{0};
    /// Strength, the offsets along the light and the normal, and the width of a texel.
    glm::vec4 shadow{0};
    /// w: one over the squared range.
    std::array<glm::vec4, CameraView::kMaxPointLights> pointPositions{};
    std::array<glm::vec4, CameraView::kMaxPointLights> pointColors{};
};

/// The variants of the one shader that draws meshes and quads; each pays only for the features it has.
class SurfaceShaders {
public:
    enum Feature : unsigned {
        kTextured = 1 << 0,
        kCutout = 1 << 1,
        kBlended = 1 << 2,
        kAdditive = 1 << 3,
        kLit = 1 << 4,
        kShiny = 1 << 5,
        kShadowed = 1 << 6,
        kSoftShadows = 1 << 7,
        kFogged = 1 << 8,
        kDepthOnly = 1 << 9,
    };

    struct Variant {
        explicit Variant(unsigned features);

        Program program;
        GLint rows;
        GLint color;
        GLint emissiveAndShine;
        GLint uvOffset;
        /// The sweep in which it last drew.
        std::uint64_t lastUsed = 0;
    };

    /// Features that differ in blending alone share one program.
    const Variant& Get(unsigned features);
    /// Gives every variant the values for the pass that follows.
    void SetView(const ViewBlock& block);
    /// Once a frame. Drops the variants that have not drawn for a while and that a view with the window's shadows
    /// cannot draw, such as those of another shadow setting; each costs the driver about a megabyte.
    void Sweep(Shadows windowShadows);

    /// Whether a view whose sun casts such shadows draws with these features.
    static bool Suits(unsigned features, Shadows shadows);

private:
    std::unordered_map<unsigned, Variant> variants_;
    BufferHandle viewBuffer_;
    std::uint64_t sweeps_ = 0;
};

} // namespace corvane::gl
