#pragma once

#include "engine/render/gl/surface_painter.h"

namespace corvane::gl {

/// The sun's shadows around one camera.
///
/// Scenery is drawn into the map again only when the camera has gone far. Every second frame moving things are drawn
/// anew: the patches that they darkened last time get back the scenery's texels, saved aside before those things were
/// drawn, so shadows cost what moves and no more. In the frames between, moving shadows stay where they were a frame
/// before, which nobody sees. The first-person layer reads a small crop of the scenery alone, so that a player's own
/// body does not darken the weapon in front of it.
class ShadowMap {
public:
    /// The map is no finer than the picture can show: at most twice as many texels a side as it has rows, rounded up
    /// to a power of two (2048 for 720 rows), whatever the sun asks for.
    void Update(const CameraView& view, SurfacePainter& painter, int pictureHeight);
    /// Frees every map while the sun casts no shadows; the next `Update` makes them anew.
    void Release();
    /// Fills in what shaders need to read the map, or, for the first-person layer, its crop of the scenery.
    void Describe(const SunShadows& settings, ViewBlock& block, bool firstPerson = false) const;

    GLuint texture() const { return everything_.depth.id(); }
    /// The scenery alone around the first-person layer.
    GLuint firstPersonTexture() const { return crop_.depth.id(); }

private:
    struct Layer {
        void Allocate(glm::ivec2 size);

        TextureHandle depth;
        FramebufferHandle framebuffer;
        glm::ivec2 size{0};
    };

    /// All that the scenery's map depends on, but for its centre.
    struct Setup {
        glm::vec3 direction{0};
        float distance = 0;
        int resolution = 0;
        std::uint64_t staticVersion = 0;

        bool operator==(const Setup&) const = default;
    };

    /// Texels from `least` up to, not including, `greatest`.
    struct Rect {
        glm::ivec2 least{0};
        glm::ivec2 greatest{0};

        bool empty() const { return greatest.x <= least.x || greatest.y <= least.y; }
        glm::ivec2 size() const { return greatest - least; }
        bool Holds(const Rect& other) const {
            return glm::all(glm::lessThanEqual(least, other.least)) &&
                   glm::all(glm::greaterThanEqual(greatest, other.greatest));
        }
    };

    /// A patch of the map and where its scenery is kept in the atlas.
    struct Patch {
        Rect inMap;
        glm::ivec2 inAtlas{0};
    };

    void Center(const glm::vec3& eye);
    void DrawScenery(const CameraView& view, SurfacePainter& painter);
    void RestorePatches(const CameraView& view, SurfacePainter& painter);
    void SavePatches(std::span<const DrawItem> casters);
    bool Pack(glm::ivec2 atlasSize);
    bool CropHoldsFirstPerson(const CameraView& view) const;
    void CopyCrop(const CameraView& view);
    void DrawInsideBorder(const CameraView& view, SurfacePainter& painter, std::span<const DrawItem> casters) const;
    /// The texels that a box covers, widened by `margin` texels and kept within the map.
    Rect TexelsUnder(const Aabb& bounds, int margin) const;
    /// Texels beyond a first-person surface that its shadow lookups reach.
    int FilterReach() const;
    float halfWidth() const;

    Layer everything_;
    /// The scenery under the patches that moving things darkened, side by side.
    Layer atlas_;
    Layer crop_;
    Rect cropRect_;
    Setup setup_;
    SunShadows settings_;
    glm::vec3 center_{0};
    glm::mat4 worldToClip_{1};
    std::vector<Patch> patches_;
    /// When the patches did not fit the atlas, the scenery is drawn again in their place.
    bool redrawsScenery_ = false;
    /// Whether the next frame leaves moving shadows as they are.
    bool skipsMoving_ = false;
};

} // namespace corvane::gl
