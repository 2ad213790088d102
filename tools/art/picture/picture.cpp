/*
 * Draws meshes into an image in plain code, without a graphics device. Lens works out the camera
 * from the vertices and projects them to samples; FrontTriangles keeps the triangles that face the
 * camera; Film records which of them is nearest at each sample; Develop shades those and averages
 * them into a pixel. The whole film has to be exposed before any pixel is developed, because
 * occlusion compares the depths of neighbouring samples. Triangles are known to the film by their
 * number in one vector, with -1 for an empty sample.
 */
#include "art/picture/picture.h"

#include <algorithm>
#include <array>

namespace corvane::art {
namespace {

constexpr int kSamplesPerSide = 3;

// The lights stand in the camera's space; each direction points at its lamp.
const Vec3 kKeyDirection = glm::normalize(Vec3(-0.35F, 0.75F, -0.55F));
const Vec3 kRimDirection = glm::normalize(Vec3(0.55F, 0.6F, 0.55F));
// Halfway between the lamp and the viewer: a surface whose normal points this way mirrors the key
// light into the camera. It is computed from kKeyDirection and has to stay below it.
const Vec3 kHighlightDirection = glm::normalize(kKeyDirection - kForward);
constexpr Vec3 kKeyLight{0.72F, 0.69F, 0.63F};
constexpr Vec3 kRimLight{0.20F, 0.25F, 0.32F};
constexpr Vec3 kSkyLight{0.72F, 0.75F, 0.81F};
constexpr Vec3 kGroundLight{0.48F, 0.46F, 0.45F};

/// A vertex as the camera sees it; `position` is x and y in samples, and the depth.
struct Corner {
    Vec3 position;
    Vec3 normal;
    Vec3 color;
};

struct Triangle {
    std::array<Corner, 3> corners;
    const PictureMesh* source;
};

bool IsFramed(Vec3 point, const PictureSetup& setup) {
    return !setup.focus || point == glm::clamp(point, setup.focus->low, setup.focus->high);
}

template <typename Map>
Bounds FramedBounds(std::span<const PictureMesh> meshes, const PictureSetup& setup, Map map) {
    Bounds bounds;
    for (const PictureMesh& each : meshes) {
        for (const Vertex& vertex : each.mesh.vertices) {
            if (IsFramed(vertex.position, setup)) {
                bounds.Add(map(vertex.position));
            }
        }
    }
    return bounds;
}

/// Maps the subject's space to samples.
class Lens {
public:
    Lens(std::span<const PictureMesh> meshes, const PictureSetup& setup)
        : toCamera_(glm::inverse(Euler(setup.angles))),
          middle_(Vec2(setup.width, setup.height) * (kSamplesPerSide / 2.0F)) {
        // The camera is set up in two passes: perspective needs target_ and distance_, which come
        // from the bounds in the subject's space, before the second pass can measure how large the
        // subject looks.
        const Bounds subject = FramedBounds(meshes, setup, [](Vec3 point) { return point; });
        target_ = subject.center();
        distance_ = glm::length(subject.size()) * setup.distance;
        const Bounds seen = FramedBounds(meshes, setup, [this](Vec3 point) { return perspective(point); });
        // With a margin of 0.05, a picture 512 wide has 1536 * 0.9 = 1382.4 samples of room for
        // the subject. The smaller of the two zooms lets both directions fit.
        const Vec2 room = middle_ * 2.0F * (1 - 2 * setup.margin) / Vec2(seen.size());
        zoom_ = std::min(room.x, room.y);
        shift_ = seen.center();
    }

    Corner see(const Vertex& vertex) const {
        const Vec3 point = perspective(vertex.position);
        // y is negated because picture rows count downwards.
        const Vec2 place = middle_ + (Vec2(point) - shift_) * Vec2(zoom_, -zoom_);
        return {Vec3(place, point.z * zoom_), toCamera_ * vertex.normal, Vec3(vertex.color)};
    }

private:
    /// The depth is scaled like x and y, which keeps flat faces flat and their crossings straight.
    Vec3 perspective(Vec3 point) const {
        const Vec3 seen = toCamera_ * (point - target_);
        constexpr float kNearest = 0.05F;
        // At the target's depth the divisor is 1; half the camera's distance behind it, 1.5. The
        // lower limit keeps points beside or behind the camera from dividing by zero or turning
        // over.
        return seen / std::max(1 + seen.z / distance_, kNearest);
    }

    Quat toCamera_;
    Vec2 middle_;
    Vec3 target_{0};
    float distance_ = 1;
    float zoom_ = 1;
    Vec2 shift_{0};
};

float Turn(Vec2 a, Vec2 b, Vec2 c) {
    // Twice the signed area of a, b, c, positive if they run clockwise in the picture, where y
    // points down.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

Vec3 Weights(const Triangle& triangle, Vec2 place) {
    // Each weight is the area opposite a corner over the whole area, so they add up to 1, and at
    // corner a they are 1, 0, 0. FrontTriangles has dropped triangles without area, which would
    // divide by zero here.
    const auto& [a, b, c] = triangle.corners;
    return Vec3(Turn(b.position, c.position, place), Turn(c.position, a.position, place),
                Turn(a.position, b.position, place)) /
           Turn(a.position, b.position, c.position);
}

std::vector<Triangle> FrontTriangles(std::span<const PictureMesh> meshes, const Lens& lens) {
    std::vector<Triangle> triangles;
    for (const PictureMesh& each : meshes) {
        const auto corner = [&](std::size_t at) { return lens.see(each.mesh.vertices[each.mesh.indices[at]]); };
        for (std::size_t at = 0; at < each.mesh.indices.size(); at += 3) {
            const std::array corners{corner(at), corner(at + 1), corner(at + 2)};
            if (Turn(corners[0].position, corners[1].position, corners[2].position) > 0) {
                // Points into `meshes`, which must therefore outlive the triangles.
                triangles.push_back({corners, &each});
            }
        }
    }
    return triangles;
}

/// Remembers the nearest triangle at each sample, so that only what shows is shaded.
class Film {
public:
    struct Sample {
        float depth = std::numeric_limits<float>::max();
        int triangle = -1;
    };

    explicit Film(glm::ivec2 size) : size_(size), samples_(static_cast<std::size_t>(size.x * size.y)) {}

    const Sample& at(glm::ivec2 place) const { return samples_[index(glm::clamp(place, glm::ivec2(0), size_ - 1))]; }

    void Expose(const Triangle& triangle, int number) {
        const auto& [a, b, c] = triangle.corners;
        const Vec3 depths(a.position.z, b.position.z, c.position.z);
        const glm::ivec2 low = glm::max(Vec2(glm::min(a.position, glm::min(b.position, c.position))), Vec2(0));
        const glm::ivec2 high = glm::min(Vec2(glm::max(a.position, glm::max(b.position, c.position))), Vec2(size_ - 1));
        // The weights change by the same amount with each sample to the right, and they are 1, 0,
        // 0 at corner a, so this one difference serves the whole triangle.
        const Vec3 step = Weights(triangle, Vec2(a.position) + Vec2(1, 0)) - Vec3(1, 0, 0);
        // A little overlap closes the cracks that rounding would leave between neighbours.
        constexpr float kInside = -1e-4F;
        for (int y = low.y; y <= high.y; ++y) {
            Vec3 weights = Weights(triangle, Vec2(low.x, y) + 0.5F);
            for (int x = low.x; x <= high.x; ++x, weights += step) {
                if (weights.x < kInside || weights.y < kInside || weights.z < kInside) {
                    continue;
                }
                Sample& sample = samples_[index({x, y})];
                if (const float depth = glm::dot(weights, depths); depth < sample.depth) {
                    sample = {depth, number};
                }
            }
        }
    }

    /// From 0 to 1: how deep the sample lies in a hollow. Opposite neighbours are averaged, so a slope is no hollow.
    float occlusion(glm::ivec2 place) const {
        constexpr glm::ivec2 kReaches[] = {{4, 0}, {0, 4}, {7, 7}, {7, -7}, {15, 3}, {-3, 15}};
        constexpr float kFarthest = 40;
        const float depth = at(place).depth;
        const auto rise = [&](glm::ivec2 reach) {
            // Positive where the neighbour is nearer to the camera. An empty sample has the
            // largest depth and comes out as -40, which cancels any rise on the opposite side, so
            // outlines are not darkened.
            return std::clamp(depth - at(place + reach).depth, -kFarthest, kFarthest);
        };
        float sum = 0;
        for (const glm::ivec2& reach : kReaches) {
            // With both neighbours 4 samples away and nearer by 2, (2 + 2) / 4 gives the full 1;
            // on a slope, 5 and -5 give 0.
            sum += std::clamp((rise(reach) + rise(-reach)) / glm::length(Vec2(reach)), 0.0F, 1.0F);
        }
        return sum / std::size(kReaches);
    }

private:
    std::size_t index(glm::ivec2 place) const { return static_cast<std::size_t>(place.y * size_.x + place.x); }

    glm::ivec2 size_;
    std::vector<Sample> samples_;
};

Vec3 Shade(const Triangle& triangle, Vec2 place, float occlusion, float exposure) {
    constexpr float kHollowShade = 0.55F;
    constexpr float kHighlightSharpness = 14;
    constexpr float kHighlightStrength = 0.4F;
    const auto& [a, b, c] = triangle.corners;
    const Vec3 weights = Weights(triangle, place);
    const Vec3 paint = glm::mat3(a.color, b.color, c.color) * weights;
    if (triangle.source->unlit) {
        return paint;
    }
    const Vec3 normal = NormalizeOr(glm::mat3(a.normal, b.normal, c.normal) * weights, -kForward);
    const auto facing = [&](Vec3 direction) { return std::max(glm::dot(normal, direction), 0.0F); };
    // Normals that point down take the ground's light and those that point up the sky's; a level
    // one gets the middle, 0.60 in red.
    const Vec3 light = glm::mix(kGroundLight, kSkyLight, (normal.y + 1) / 2) + kKeyLight * facing(kKeyDirection);
    const float highlight = std::pow(facing(kHighlightDirection), kHighlightSharpness) * kHighlightStrength;
    const Vec3 lit = paint * light * exposure + highlight * triangle.source->shine + kRimLight * facing(kRimDirection);
    return glm::min(lit * (1 - kHollowShade * occlusion), 1.0F);
}

Color Develop(const Film& film, std::span<const Triangle> triangles, glm::ivec2 pixel, const PictureSetup& setup) {
    constexpr int kSamples = kSamplesPerSide * kSamplesPerSide;
    Color sum(0);
    int shadedTriangle = -1;
    Vec3 shade(1);
    for (int sample = 0; sample < kSamples; ++sample) {
        const glm::ivec2 place =
            pixel * kSamplesPerSide + glm::ivec2(sample % kSamplesPerSide, sample / kSamplesPerSide);
        const int triangle = film.at(place).triangle;
        if (triangle < 0) {
            continue;
        }
        // Samples of one triangle that follow each other share a shade, so a pixel that lies
        // inside a triangle is shaded once. A silhouette skips this and keeps the initial white.
        if (triangle != shadedTriangle && !setup.silhouette) {
            shadedTriangle = triangle;
            shade = Shade(triangles[static_cast<std::size_t>(triangle)], Vec2(place) + 0.5F, film.occlusion(place),
                          setup.exposure);
        }
        // Alpha counts the covered samples. Three red ones out of nine give sum.a = 3: the colour
        // is divided by 3 and stays full red, and alpha becomes 1/3.
        sum += Color(shade, 1);
    }
    // Empty pixels of a silhouette are white too, or scaling it would darken its edge.
    return sum.a > 0 ? Color(Vec3(sum) / sum.a, sum.a / kSamples) : Color(Vec3(setup.silhouette ? 1 : 0), 0);
}

} // namespace

Image RenderPicture(std::span<const PictureMesh> meshes, const PictureSetup& setup) {
    const std::vector<Triangle> triangles = FrontTriangles(meshes, Lens(meshes, setup));
    Film film(glm::ivec2(setup.width, setup.height) * kSamplesPerSide);
    for (std::size_t number = 0; number < triangles.size(); ++number) {
        film.Expose(triangles[number], static_cast<int>(number));
    }
    Image picture(setup.width, setup.height);
    for (int y = 0; y < setup.height; ++y) {
        for (int x = 0; x < setup.width; ++x) {
            picture.at(x, y) = Develop(film, triangles, {x, y}, setup);
        }
    }
    return picture;
}

} // namespace corvane::art
