#pragma once

#include "engine/render/gl/screen_quad.h"
#include "engine/render/gl/surface_painter.h"

namespace corvane::gl {

/// The sun's shadows around one camera.
///
/// Scenery is drawn into a map of its own, again only when the camera has gone far. Every second frame the patches that
/// moving things darkened are wiped from that copy and these things are drawn anew, so shadows cost what moves and no
/// more; in the frames between, moving shadows stay where they were a frame before, which nobody sees.
class ShadowMap {
public:
    ShadowMap();

    /// The map is no finer than the picture can show: at most twice as many texels a side as it has rows, rounded up
    /// to a power of two (2048 for 720 rows), whatever the sun asks for.
    void Update(const CameraView& view, SurfacePainter& painter, int pictureHeight);
    /// Frees both maps while the sun casts no shadows; the next `Update` makes them anew.
    void Release();
    /// Fills in what shaders need to read the map.
    void Describe(const SunShadows& settings, ViewBlock& block) const;

    GLuint texture() const { return everything_.depth.id(); }
    /// Without moving things, so that a player's own body does not darken the weapon in front of it.
    GLuint sceneryTexture() const { return scenery_.depth.id(); }

private:
    struct Layer {
        void Allocate(int resolution);

        TextureHandle depth;
        FramebufferHandle framebuffer;
    };

    /// All that the scenery's map depends on, but for its centre.
    struct Setup {
        glm::vec3 direction{0};
        float distance = 0;
        int resolution = 0;
        std::uint64_t staticVersion = 0;

        bool operator==(const Setup&) const = default;
    };

    void Center(const glm::vec3& eye);
    void DrawScenery(const CameraView& view, SurfacePainter& painter);
    void WipePatches();
    void NotePatch(const Aabb& bounds);
    void DrawInsideBorder(const CameraView& view, SurfacePainter& painter, std::span<const DrawItem> casters) const;
    float halfWidth() const;

    Layer scenery_;
    Layer everything_;
    ScreenQuad copyDepth_;
    Setup setup_;
    glm::vec3 center_{0};
    glm::mat4 worldToClip_{1};
    /// The areas in which the two layers differ.
    std::vector<glm::vec4> patches_;
    /// Whether the next frame leaves moving shadows as they are.
    bool skipsMoving_ = false;
};

} // namespace corvane::gl
