/*
 * Renders a still picture of a baked map in software. TakeMapPicture flattens the meshes into one
 * list of triangles, and a triangle's index there is its number from then on. Sunlight draws the
 * casters into one DepthBuffer to make a shadow map, and Lens draws the triangles that face the
 * eye into another, which records just the nearest number at each sample. Colour comes last, in
 * Shade, so hidden surfaces cost no texture or light work. The list, the skins and the meshes must
 * stay in place until the last pixel is done.
 */
#include "art/map/map_picture.h"

#include "art/map/solid.h"
#include "art/texture/noise.h"
#include "art/texture/texture_maker.h"

#include <algorithm>
#include <array>
#include <map>

namespace corvane::art::maps {
namespace {

constexpr glm::ivec2 kPictureSize{1280, 720};
constexpr int kSamplesPerSide = 2;
constexpr int kShadowMapSize = 2048;
constexpr float kNearPlane = 0.2F;
constexpr int kNothing = -1;

using Corners = std::array<Vec3, 3>;

/// Keeps the nearest triangle at each sample. Points are given as x and y in samples and a nearness that is linear in
/// both.
class DepthBuffer {
public:
    struct Sample {
        // Low enough that an empty sample loses to whatever is drawn, and that it casts no shadow
        // when read as a shadow map.
        float nearness = -1e9F;
        int triangle = kNothing;
    };

    explicit DepthBuffer(glm::ivec2 size) : size_(size), samples_(static_cast<std::size_t>(size.x * size.y)) {}

    const Sample& at(glm::ivec2 place) const {
        // Shadow lookups can fall outside the buffer and then read the closest border sample.
        place = glm::clamp(place, glm::ivec2(0), size_ - 1);
        return samples_[static_cast<std::size_t>(place.y * size_.x + place.x)];
    }

    // Fills the rows whose centres lie from the top corner up to, but not including, the bottom
    // one. The long edge from top to bottom bounds a row on one side, the two shorter edges on the
    // other.
    void Draw(Corners corners, int triangle) {
        std::ranges::sort(corners, [](Vec3 a, Vec3 b) { return a.y < b.y; });
        const auto& [top, middle, bottom] = corners;
        const auto crossing = [](Vec3 from, Vec3 to, float y) {
            return glm::mix(from, to, (y - from.y) / (to.y - from.y));
        };
        for (int row = firstAfter(top.y, size_.y), end = firstAfter(bottom.y, size_.y); row < end; ++row) {
            const float y = static_cast<float>(row) + 0.5F;
            const Vec3 one = crossing(top, bottom, y);
            // A row above the middle corner means that top and middle differ in y, and a row below
            // it that middle and bottom do, so a level edge never leads to a division by zero.
            const Vec3 other = y < middle.y ? crossing(top, middle, y) : crossing(middle, bottom, y);
            DrawSpan(row, one.x < other.x ? one : other, one.x < other.x ? other : one, triangle);
        }
    }

private:
    // The first index whose centre is at or after the coordinate: 2.3 gives 2, as 2.5 is the next
    // centre, and 2.6 gives 3. Used for both the start and the excluded end, it gives a sample on
    // a shared edge to one of the two neighbours, without gaps or overlap.
    static int firstAfter(float coordinate, int limit) {
        return static_cast<int>(std::clamp(std::ceil(coordinate - 0.5F), 0.F, static_cast<float>(limit)));
    }

    void DrawSpan(int row, Vec3 left, Vec3 right, int triangle) {
        // With no width the slope is meaningless, but then the loop's start and end are equal and
        // it goes unused.
        const float slope = (right.z - left.z) / (right.x - left.x);
        Sample* samples = &samples_[static_cast<std::size_t>(row * size_.x)];
        for (int x = firstAfter(left.x, size_.x), end = firstAfter(right.x, size_.x); x < end; ++x) {
            const float nearness = left.z + (static_cast<float>(x) + 0.5F - left.x) * slope;
            if (nearness > samples[x].nearness) {
                samples[x] = {nearness, triangle};
            }
        }
    }

    glm::ivec2 size_;
    std::vector<Sample> samples_;
};

/// A surface's texture in halving sizes.
struct Skin {
    std::vector<Image> levels;
    bool unlit = false;

    explicit Skin(const Statement& surface) : unlit(surface.text("shading", "") == "unlit") {
        levels.push_back(surface.children.empty() ? Image(1, 1, kWhite) : PaintTexture(surface));
        // Halving goes by the width alone, and lookups use the width for both axes, so textures
        // are expected to be square.
        while (levels.back().width() > 1) {
            levels.push_back(levels.back().shrunk(2));
        }
    }

    Vec3 at(Vec2 uv, float footprint) const {
        // The footprint is the uv distance between neighbouring pixels. If it covers 5 texels of
        // the full image, ilogb gives level 2, a quarter of the size; below one texel the full
        // image is used.
        const int level = std::ilogb(std::max(footprint * static_cast<float>(levels[0].width()), 1.F));
        const Image& image = levels[std::min(static_cast<std::size_t>(level), levels.size() - 1)];
        // The fraction of a tiny negative uv can round up to 1, which would land one texel past
        // the edge without the limit.
        const glm::ivec2 texel =
            glm::min(glm::ivec2(glm::fract(uv) * static_cast<float>(image.width())), image.width() - 1);
        return image.at(texel.x, texel.y);
    }
};

struct Triangle {
    std::array<const Vertex*, 3> corners;
    const Skin* skin;
    bool castsShadow;

    template <typename Map>
    Corners mapped(Map map) const {
        return {map(corners[0]->position), map(corners[1]->position), map(corners[2]->position)};
    }
};

class Sunlight {
public:
    Sunlight(const Statement& sun, const Extent& area, std::span<const Triangle> triangles)
        : toSun_(glm::mat3_cast(glm::inverse(Euler(sun.vec3("rot"))))), direction_(Euler(sun.vec3("rot")) * -kForward),
          color_(Vec3(sun.color("color")) * sun.number("intensity")), center_(area.center()),
          scale_(kShadowMapSize / glm::length(area.size())), depths_(glm::ivec2(kShadowMapSize)) {
        for (const Triangle& triangle : triangles) {
            if (triangle.castsShadow) {
                // Only the nearness is read back from the shadow map, so all casters share the
                // number 0.
                depths_.Draw(triangle.mapped([this](Vec3 point) { return project(point); }), 0);
            }
        }
    }

    // The sunlight that reaches a point. Four neighbouring shadow samples are each tested, and the
    // results, not the depths, are blended: if the left pair is lit, the right pair is not and
    // share.x is 0.25, then 0.75 of the light arrives.
    Vec3 on(Vec3 point, Vec3 normal) const {
        constexpr float kBias = 0.1F;
        const float facing = glm::dot(normal, direction_);
        if (facing <= 0) {
            return Vec3(0);
        }
        // Lifting the point off its surface, together with the margin in the comparison below,
        // keeps a surface from shading itself through the coarseness of the map.
        const Vec3 place = project(point + normal * kBias);
        const Vec2 share = glm::fract(Vec2(place));
        const auto lit = [&](int x, int y) {
            return depths_.at(glm::ivec2(place) + glm::ivec2(x, y)).nearness < place.z + kBias ? 1.F : 0.F;
        };
        return color_ * facing *
               glm::mix(glm::mix(lit(0, 0), lit(1, 0), share.x), glm::mix(lit(0, 1), lit(1, 1), share.x), share.y);
    }

private:
    Vec3 project(Vec3 point) const {
        const Vec3 seen = toSun_ * (point - center_);
        // Depth stays in map units, unlike x and y, which is why kBias can be compared with it
        // directly.
        return {Vec2(seen) * scale_ + kShadowMapSize / 2.F, -seen.z};
    }

    glm::mat3 toSun_;
    Vec3 direction_;
    Vec3 color_;
    Vec3 center_;
    // Shadow samples per unit of length. The area's diagonal spans the whole map, so the area fits
    // however the sun is turned: a diagonal of 128 gives 2048 / 128 = 16.
    float scale_;
    DepthBuffer depths_;
};

/// The `environment` line's sky, ambient light and fog.
struct Air {
    Vec3 ambientSky, ambientGround, skyTop, skyHorizon, cloudColor;
    float clouds, fogStart, fogEnd;

    explicit Air(const Statement& line)
        : ambientSky(line.color("ambientSky")), ambientGround(line.color("ambientGround")),
          skyTop(line.color("skyTop")), skyHorizon(line.color("skyHorizon")),
          cloudColor(line.color("cloudColor", kWhite)), clouds(line.number("clouds")),
          fogStart(line.number("fogStart")), fogEnd(line.number("fogEnd")) {}

    // Takes a unit direction. Dividing by the height spreads the noise like a flat layer overhead,
    // and the added 0.15 keeps it finite at the horizon.
    Vec3 sky(Vec3 direction) const {
        constexpr glm::ivec2 kCloudCells{16, 16};
        const float height = std::max(direction.y, 0.F);
        // More clouds lower the threshold for the noise: at 0.5 it is 0.5, and a puff of 0.75 or
        // more gives full cover. The second smoothstep fades clouds out towards the horizon.
        const float puff = TilingNoise(Vec2(direction.x, direction.z) / (height + 0.15F) / 12.F, kCloudCells, 4, 1);
        const float cover =
            glm::smoothstep(0.F, 0.25F, puff - glm::mix(0.7F, 0.3F, clouds)) * glm::smoothstep(0.F, 0.2F, height);
        return glm::mix(glm::mix(skyHorizon, skyTop, std::sqrt(height)), cloudColor, cover * 0.85F);
    }
};

class Lens {
public:
    explicit Lens(const Statement& picture)
        : eye_(picture.vec3("from")), toWorld_(glm::mat3_cast(LookRotation(picture.vec3("at") - eye_, kUp))),
          focal_(kMiddle.y / std::tan(glm::radians(picture.number("fieldOfView", 50)) / 2)) {}

    Vec3 eye() const { return eye_; }
    /// The direction through a sample.
    Vec3 ray(Vec2 sample) const { return toWorld_ * Vec3((sample - kMiddle) * Vec2(1, -1) / focal_, 1); }

    void Draw(const Triangle& triangle, int number, DepthBuffer& film) const {
        // A vector on the left of a rotation matrix is multiplied by its transpose, which here is
        // the inverse: from the world to the eye's axes.
        const Corners seen = triangle.mapped([this](Vec3 point) { return (point - eye_) * toWorld_; });
        // Drops triangles that are edge-on or turned away, so the winding of the corners decides
        // which side is seen.
        if (glm::dot(glm::cross(seen[1] - seen[0], seen[2] - seen[0]), seen[0]) >= 0) {
            return;
        }
        std::vector<Vec3> clipped;
        // Clips at the near plane before projecting, because dividing by a depth near or below
        // zero would throw corners to wild places. One corner in front leaves a triangle, two
        // leave four points, none leaves nothing.
        for (std::size_t i = 0; i < seen.size(); ++i) {
            const Vec3 from = seen[i];
            const Vec3 to = seen[(i + 1) % seen.size()];
            if (from.z >= kNearPlane) {
                clipped.push_back(project(from));
            }
            if ((from.z >= kNearPlane) != (to.z >= kNearPlane)) {
                // From depth 1 to depth -1 the share is (0.2 - 1) / -2 = 0.4.
                clipped.push_back(project(glm::mix(from, to, (kNearPlane - from.z) / (to.z - from.z))));
            }
        }
        for (std::size_t i = 2; i < clipped.size(); ++i) {
            film.Draw({clipped[0], clipped[i - 1], clipped[i]}, number);
        }
    }

private:
    static constexpr Vec2 kMiddle{kPictureSize.x * kSamplesPerSide / 2, kPictureSize.y* kSamplesPerSide / 2};

    // Rows run downwards, hence the flipped y. The inverse of the depth is used because, unlike
    // the depth itself, it is linear across the picture, as DepthBuffer requires.
    Vec3 project(Vec3 seen) const { return {kMiddle + Vec2(seen.x, -seen.y) * focal_ / seen.z, 1 / seen.z}; }

    // Has to be declared before toWorld_, whose initialiser reads it.
    Vec3 eye_;
    glm::mat3 toWorld_;
    float focal_;
};

/// How much of each corner is in the point where a ray meets the triangle's plane.
Vec3 WeightsAlong(const Triangle& triangle, Vec3 eye, Vec3 ray) {
    const auto& [a, b, c] = triangle.corners;
    const Vec3 ab = b->position - a->position;
    const Vec3 ac = c->position - a->position;
    const Vec3 across = glm::cross(ray, ac);
    const Vec3 offset = eye - a->position;
    // The length of the ray cancels out. Nothing checks that the point is inside the triangle;
    // outside it some weights are negative, which still suits the neighbouring ray in Shade.
    const Vec2 weights = Vec2(glm::dot(offset, across), glm::dot(ray, glm::cross(offset, ab))) / glm::dot(ab, across);
    return {1 - weights.x - weights.y, weights};
}

Vec3 Shade(const Triangle& triangle, Vec2 sample, const Lens& lens, const Sunlight& sun, const Air& air) {
    const auto& [a, b, c] = triangle.corners;
    const Vec3 weights = WeightsAlong(triangle, lens.eye(), lens.ray(sample));
    // A step of 1.5 samples both ways is about 2.1 samples, close to a pixel's width of 2. The uv
    // change over it picks the texture level.
    const Vec3 nextWeights = WeightsAlong(triangle, lens.eye(), lens.ray(sample + 1.5F));
    const glm::mat3x2 uvs(a->uv, b->uv, c->uv);
    const Vec3 point = glm::mat3(a->position, b->position, c->position) * weights;
    const Vec3 normal = glm::mat3(a->normal, b->normal, c->normal) * weights;
    Vec3 color = glm::mat3(a->color, b->color, c->color) * weights *
                 triangle.skin->at(uvs * weights, glm::length(uvs * (nextWeights - weights)));
    if (!triangle.skin->unlit) {
        color *= glm::mix(air.ambientGround, air.ambientSky, (normal.y + 1) / 2) + sun.on(point, normal);
    }
    const float fog = (glm::distance(point, lens.eye()) - air.fogStart) / (air.fogEnd - air.fogStart);
    // Clamping before the fog keeps overbright surfaces from shining through it. Fog ends in the
    // sky's horizon colour, so distant land melts into the sky.
    return glm::mix(glm::clamp(color, 0.F, 1.F), air.skyHorizon, glm::clamp(fog, 0.F, 1.F));
}

} // namespace

Image TakeMapPicture(const Statement& map, const std::vector<BakedMesh>& meshes) {
    constexpr float kShadowMargin = 12;
    // Triangles keep pointers to these skins, and a std::map leaves its elements in place as more
    // are added.
    std::map<const Statement*, Skin> skins;
    std::vector<Triangle> triangles;
    for (const auto& [surface, backdrop, mesh] : meshes) {
        // The texture is painted only the first time a surface turns up.
        const Skin& skin = skins.try_emplace(surface, *surface).first->second;
        for (std::size_t i = 0; i < mesh.indices.size() && !surface->has("blend"); i += 3) {
            const auto corner = [&, &source = mesh](std::size_t at) {
                return &source.vertices[source.indices[i + at]];
            };
            triangles.push_back({{corner(0), corner(1), corner(2)}, &skin, !backdrop});
        }
    }
    const Lens lens(map.child("picture"));
    const Air air(map.child("environment"));
    // Needs the finished list, but reads it only while being constructed. The margin makes room
    // for casters just outside the map's bounds.
    const Sunlight sun(map.child("sun"), Extent::Between(map.vec3("from"), map.vec3("to")).Grown(kShadowMargin),
                       triangles);
    DepthBuffer film(kPictureSize * kSamplesPerSide);
    for (std::size_t number = 0; number < triangles.size(); ++number) {
        lens.Draw(triangles[number], static_cast<int>(number), film);
    }

    const auto develop = [&](glm::ivec2 pixel) {
        Vec3 sum(0);
        Vec3 color(0);
        // Starts empty rather than as kNothing, so that the first sample is coloured even when it
        // is sky.
        std::optional<int> shaded;
        for (int sample = 0; sample < kSamplesPerSide * kSamplesPerSide; ++sample) {
            const glm::ivec2 place =
                pixel * kSamplesPerSide + glm::ivec2(sample % kSamplesPerSide, sample / kSamplesPerSide);
            // Consecutive samples of one triangle share a colour, so a pixel inside a triangle is
            // shaded once and only edges cost more.
            if (const int number = film.at(place).triangle; number != shaded) {
                shaded = number;
                color = number == kNothing
                            ? air.sky(glm::normalize(lens.ray(place)))
                            : Shade(triangles[static_cast<std::size_t>(number)], Vec2(place) + 0.5F, lens, sun, air);
            }
            sum += color;
        }
        return Color(sum / float{kSamplesPerSide * kSamplesPerSide}, 1);
    };
    Image picture(kPictureSize.x, kPictureSize.y);
    for (int y = 0; y < kPictureSize.y; ++y) {
        for (int x = 0; x < kPictureSize.x; ++x) {
            picture.at(x, y) = develop({x, y});
        }
    }
    return picture;
}

} // namespace corvane::art::maps
