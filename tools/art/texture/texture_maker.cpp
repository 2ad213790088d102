/*
 * Paints a texture by laying the lines of a declaration over a base colour, in the order in which
 * they are written. For each line, Canvas::Apply looks up a maker in kPatterns, which reads its
 * settings once and returns a function from a point to a Sample. Apply runs that function for
 * every pixel to change the colour and a separate height map. Finish turns the collected heights
 * into light and gives up the image. PaintTexture drives these steps, and the registered makers
 * write its result as a PNG.
 */
#include "art/texture/texture_maker.h"

#include "art/core/hash.h"
#include "art/core/maker.h"
#include "art/texture/noise.h"

#include <fmt/format.h>

#include <functional>
#include <map>

namespace corvane::art {
namespace {

constexpr int kDefaultSize = 256;
constexpr int kLargestSize = 1024;

/// What a layer says about one point.
struct Sample {
    /// How much of the layer's colour, shade and relief apply, from 0 to 1.
    float cover = 0;
    /// Differs from brick to brick or from cell to cell, from -1 to 1.
    float variation = 0;
};

using Pattern = std::function<Sample(Vec2)>;

/// What every pattern is made from.
struct Layer {
    // Only a reference, so patterns copy the values they need instead of keeping the layer.
    const Statement& line;
    unsigned seed;
    // The width of one pixel in texture units, where the whole picture is 1 wide; it serves as the
    // default softness of edges.
    float pixel;

    Vec2 point(std::size_t word) const { return line.toVec2(line.word(word)); }

    glm::ivec2 count() const {
        const glm::ivec2 cells(line.vec2("count"));
        if (cells.x < 1 || cells.y < 1) {
            line.Fail("count= should be at least 1");
        }
        return cells;
    }
};

// Maps 0 to 1 onto -1 to 1.
float Signed(float unit) {
    return 2 * unit - 1;
}

Pattern Noise(const Layer& layer) {
    const Vec2 range = layer.line.vec2("range", Vec2(0.15F, 0.85F));
    // The captures are evaluated while the pattern is being made, so settings are read and checked
    // once and not for every pixel.
    return [=, count = layer.count(), octaves = layer.line.integer("octaves", 3), seed = layer.seed](Vec2 point) {
        const float value = glm::smoothstep(range.x, range.y, TilingNoise(point, count, octaves, seed));
        return Sample{value, Signed(value)};
    };
}

/// Covers the joints between bricks, planks or plates.
Pattern Bricks(const Layer& layer) {
    const float gap = layer.line.number("gap", 0.01F);
    const float stagger = layer.line.number("stagger", 0);
    return [=, count = layer.count(), seed = layer.seed, pixel = layer.pixel](Vec2 point) {
        // Warping can move a point outside the unit square, and fract brings it back before the
        // rows are counted.
        Vec2 scaled = glm::fract(point) * Vec2(count);
        // Each row shifts by `stagger` bricks more than the one before: at 0.5, row 1 moves half a
        // brick and row 2 a whole one.
        scaled.x += std::floor(scaled.y) * stagger;
        const glm::ivec2 brick(scaled);
        // The distance to the nearest edge, divided by the count to turn bricks into texture
        // units, so that joints are equally wide both ways even when bricks are not square.
        const Vec2 inside = (0.5F - glm::abs(glm::fract(scaled) - 0.5F)) / Vec2(count);
        // Half the gap lies on either side of an edge, with a blend of one pixel each way. The
        // remainder gives a brick that is cut by the right edge the same shade where it continues
        // on the left.
        return Sample{1 - glm::smoothstep(gap / 2 - pixel, gap / 2 + pixel, std::min(inside.x, inside.y)),
                      Signed(LatticeValue(brick.x % count.x, brick.y, seed))};
    };
}

/// Covers the cracks between irregular stones.
Pattern Cells(const Layer& layer) {
    return [count = layer.count(), gap = layer.line.number("gap", 0.05F), seed = layer.seed](Vec2 point) {
        const CellSample cell = TilingCells(point, count, seed);
        // Here the gap is measured in cells, not in texture units, and applies on each side of the
        // border.
        return Sample{1 - glm::smoothstep(0.F, gap, cell.border), Signed(cell.shade)};
    };
}

Pattern Waves(const Layer& layer) {
    return [count = layer.line.vec2("count"), range = layer.line.vec2("range", Vec2(0, 1))](Vec2 point) {
        // The dot product counts waves along both axes, so a count of 0,4 gives four bands stacked
        // from top to bottom. The value is 1 at whole numbers and 0 halfway between; whole counts
        // make the pattern tile.
        const float value = glm::smoothstep(range.x, range.y, std::abs(Signed(glm::fract(glm::dot(point, count)))));
        return Sample{value, Signed(value)};
    };
}

/// Fills or outlines the shape that a signed distance describes.
template <typename Distance>
Pattern Shape(const Layer& layer, Distance distance) {
    const float outline = layer.line.number("outline", 0);
    const float soft = layer.line.number("soft", layer.pixel);
    return [=](Vec2 point) {
        // Distances are negative inside the shape. For an outline, the edge itself becomes the
        // centre of a band `outline` wide.
        const float outside = outline > 0 ? std::abs(distance(point)) - outline / 2 : distance(point);
        // Cover is one half exactly on the edge. The variation stays 0, so vary= has no effect on
        // shapes.
        return Sample{1 - glm::smoothstep(-soft, soft, outside)};
    };
}

Pattern Rectangle(const Layer& layer) {
    const Vec2 center = (layer.point(0) + layer.point(1)) / 2.F;
    const float round = layer.line.number("round", 0);
    // The box is shrunk by the rounding, and the distance below is reduced by as much, which
    // rounds the corners without changing the outer size. The two corners may be given in either
    // order.
    const Vec2 half = glm::abs(layer.point(1) - center) - round;
    return Shape(layer, [=](Vec2 point) {
        const Vec2 beyond = glm::abs(point - center) - half;
        // The first term measures from outside the box and the second, never positive, from inside
        // it.
        return glm::length(glm::max(beyond, 0.F)) + std::min(std::max(beyond.x, beyond.y), 0.F) - round;
    });
}

Pattern Disc(const Layer& layer) {
    return Shape(layer, [center = layer.point(0), radius = layer.line.number("radius")](Vec2 point) {
        return glm::distance(point, center) - radius;
    });
}

/// A line through the points, whose width may change from its start to its end.
Pattern Stroke(const Layer& layer) {
    std::vector<Vec2> points{layer.point(0), layer.point(1)};
    for (std::size_t word = 2; word < layer.line.words.size(); ++word) {
        points.push_back(layer.point(word));
    }
    return Shape(layer, [points, width = layer.line.vec2("width")](Vec2 point) {
        float nearest = 1;
        for (std::size_t i = 1; i < points.size(); ++i) {
            const Vec2 run = points[i] - points[i - 1];
            // The clamp keeps the closest point on the segment, which gives the line round ends
            // and joints.
            const float along = glm::clamp(glm::dot(point - points[i - 1], run) / glm::dot(run, run), 0.F, 1.F);
            // Every segment counts equally, whatever its length: halfway along the second of two,
            // progress is 0.75, and a width going from 0.04 to 0.02 is 0.025 there.
            const float progress = (static_cast<float>(i - 1) + along) / static_cast<float>(points.size() - 1);
            nearest = std::min(nearest, glm::distance(point, points[i - 1] + run * along) -
                                            glm::mix(width.x, width.y, progress) / 2);
        }
        return nearest;
    });
}

// Keywords of texture lines and their makers. A setting that a new pattern reads also has to be
// added to the lists in Apply.
const std::map<std::string, Pattern (*)(const Layer&), std::less<>> kPatterns{
    {"noise", Noise},    {"bricks", Bricks}, {"cells", Cells}, {"waves", Waves},
    {"rect", Rectangle}, {"disc", Disc},     {"line", Stroke}};

/// A picture in the making, with a height for every pixel.
class Canvas {
public:
    Canvas(int size, Color base)
        : size_(size), image_(size, size, base), heights_(static_cast<std::size_t>(size * size)) {}

    void Apply(const Statement& line, unsigned seed) {
        const auto found = kPatterns.find(line.keyword);
        if (found == kPatterns.end()) {
            // The code below relies on Fail not returning, because it uses `found`.
            line.Fail(fmt::format("a texture has no '{}'", line.keyword));
        }
        // The first list holds the settings read here for every layer, the second those read by
        // the patterns.
        line.Allow({"color", "shade", "vary", "relief", "erase", "warp"},
                   {"count", "octaves", "range", "gap", "stagger", "radius", "round", "width", "outline", "soft"});
        const Pattern pattern = found->second({line, seed, 1 / static_cast<float>(size_)});
        const Color color = line.color("color", Color(0));
        const float shade = line.number("shade", 0);
        const float vary = line.number("vary", 0);
        const float relief = line.number("relief", 0);
        const float erase = line.number("erase", 0);
        const float warp = line.number("warp", 0);
        for (int y = 0; y < size_; ++y) {
            for (int x = 0; x < size_; ++x) {
                // Samples the middle of each pixel, so the picture is not shifted by half a pixel.
                const Vec2 point = (Vec2(x, y) + 0.5F) / static_cast<float>(size_);
                // The wobble itself tiles, so a tiling pattern still does after warping.
                const Sample sample = pattern(warp > 0 ? point + warp * Wobble(point, seed) : point);
                if (color.a * sample.cover > 0) {
                    image_.Blend(x, y, Color(Vec3(color), color.a * sample.cover));
                }
                // Runs after the blend, so that shading also affects the colour just laid down.
                // With shade -0.4, cover 0.5 and no variation, the colour is multiplied by 0.8.
                image_.at(x, y) *=
                    Color(Vec3(1 + shade * sample.cover + vary * sample.variation), 1 - erase * sample.cover);
                // Heights add up over all layers and are lit only once, in Finish.
                height(x, y) += relief * sample.cover;
            }
        }
    }

    /// Lights the relief from the top left, since the renderer has no normal maps.
    Image Finish() && {
        constexpr float kLight = 0.2F;
        constexpr float kStrongest = 0.3F;
        for (int y = 0; y < size_; ++y) {
            for (int x = 0; x < size_; ++x) {
                // A surface that rises downwards faces the top and is lit; the horizontal slope
                // counts half as much. A slope of 1 brightens by 0.2, and from 1.5 on the limit of
                // 0.3 holds.
                const float slope = height(x, y + 1) - height(x, y - 1) + (height(x + 1, y) - height(x - 1, y)) / 2;
                const float light = 1 + glm::clamp(slope * kLight, -kStrongest, kStrongest);
                // Earlier layers may have pushed colours past 1, so clamping waits until the light
                // is applied. Alpha is not lit.
                image_.at(x, y) = glm::clamp(image_.at(x, y) * Color(Vec3(light), 1), 0.F, 1.F);
            }
        }
        return std::move(image_);
    }

private:
    static Vec2 Wobble(Vec2 point, unsigned seed) {
        constexpr glm::ivec2 kCells{4, 4};
        constexpr int kOctaves = 3;
        // Different multiples of the seed give the two axes separate noise, so points do not all
        // move along one diagonal.
        return {Signed(TilingNoise(point, kCells, kOctaves, seed * 3)),
                Signed(TilingNoise(point, kCells, kOctaves, seed * 5))};
    }

    float& height(int x, int y) {
        // Neighbours wrap around the edges, so the light shows no seam when the texture is tiled.
        // Adding the size first handles -1.
        return heights_[static_cast<std::size_t>((y + size_) % size_ * size_ + (x + size_) % size_)];
    }

    int size_;
    Image image_;
    std::vector<float> heights_;
};

void MakeTexture(const Statement& declaration, Job& job) {
    // A declaration without lines has nothing to paint and writes no file.
    if (!declaration.children.empty()) {
        job.Write(fmt::format("Texture/{}.png", declaration.name()), PaintTexture(declaration).png());
    }
}

void MakeSurfaceTexture(const Statement& declaration, Job& job) {
    MakeTexture(declaration, job);
}

} // namespace

REGISTER_MAKER("texture", MakeTexture);
REGISTER_MAKER("surface", MakeSurfaceTexture);

Image PaintTexture(const Statement& declaration) {
    const int size = declaration.integer("size", kDefaultSize);
    if (size < 1 || size > kLargestSize) {
        declaration.Fail(fmt::format("size= should be from 1 to {}", kLargestSize));
    }
    Canvas canvas(size, declaration.color("color", kWhite));
    // Each line takes the next number from a sequence seeded by the name, so inserting or removing
    // a line changes the seeds of those after it.
    Random seeds(declaration.name());
    for (const Statement& line : declaration.children) {
        canvas.Apply(line, static_cast<unsigned>(seeds.Next()));
    }
    return std::move(canvas).Finish();
}

} // namespace corvane::art
