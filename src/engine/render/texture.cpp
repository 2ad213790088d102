/*
 * Supplies pictures as RGBA bitmaps, either decoded from PNG bytes or computed as a soft dot, and
 * halves or saves such bitmaps. Textures hold only their source, so each MakePixels call does the
 * work again and hands the pixels to its caller. Load goes through a cache shared by all callers,
 * while FromPng makes a new texture each time.
 */
#include "engine/render/texture.h"

#include "engine/core/log.h"
#include "engine/render/resource_cache.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>

namespace corvane {
namespace {

// At this limit a bitmap takes 8192 * 8192 * 4 = 268435456 bytes, which still fits the int
// arithmetic below.
constexpr int kLargestSide = 8192;

class PngTexture final : public Texture {
public:
    PngTexture(std::string name, std::string bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {}

    std::optional<Bitmap> MakePixels() const override {
        const auto* data = reinterpret_cast<const stbi_uc*>(bytes_.data());
        const int size = static_cast<int>(bytes_.size());
        Bitmap bitmap;
        int channels = 0;
        std::unique_ptr<stbi_uc, void (*)(void*)> pixels{nullptr, stbi_image_free};
        // The size is read from the header first, so an oversized picture is turned away before
        // memory is spent on decoding it.
        if (stbi_info_from_memory(data, size, &bitmap.width, &bitmap.height, &channels) &&
            std::max(bitmap.width, bitmap.height) <= kLargestSide) {
            // Asks for four channels whatever the file holds; `channels` only receives the file's
            // own number.
            pixels.reset(
                stbi_load_from_memory(data, size, &bitmap.width, &bitmap.height, &channels, Bitmap::kChannels));
        }
        if (!pixels) {
            Log::Warning("The texture {} is damaged or too large", name_);
            return std::nullopt;
        }
        bitmap.pixels.assign(pixels.get(), pixels.get() + bitmap.width * bitmap.height * Bitmap::kChannels);
        return bitmap;
    }

private:
    std::string name_;
    std::string bytes_;
};

class SoftDotTexture final : public Texture {
public:
    std::optional<Bitmap> MakePixels() const override {
        constexpr int kSide = 32;
        constexpr float kRadius = (kSide - 1) / 2.0f;
        Bitmap bitmap{kSide, kSide, {}};
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // The radius is also the centre's coordinate, 15.5: pixel (15, 15) lies 0.71 away
                // and gets alpha 253, while those on the outermost rows and columns get 0.
                const float alpha = 1 - glm::smoothstep(0.0f, kRadius, glm::length(glm::vec2(x, y) - kRadius));
                bitmap.pixels.insert(bitmap.pixels.end(), {255, 255, 255, static_cast<std::uint8_t>(alpha * 255)});
            }
        }
        return bitmap;
    }
};

// Coordinates past the right or bottom edge repeat the last pixel, which a side of one pixel needs
// when halved. Negative ones are not caught.
glm::ivec4 PixelAt(const Bitmap& bitmap, int x, int y) {
    const int index = std::min(y, bitmap.height - 1) * bitmap.width + std::min(x, bitmap.width - 1);
    const std::uint8_t* pixel = bitmap.pixels.data() + index * Bitmap::kChannels;
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

glm::ivec4 AverageOfFour(const Bitmap& bitmap, int x, int y) {
    glm::ivec4 sum{0};
    int weights = 0;
    for (const glm::ivec4& pixel :
         {PixelAt(bitmap, x, y), PixelAt(bitmap, x + 1, y), PixelAt(bitmap, x, y + 1), PixelAt(bitmap, x + 1, y + 1)}) {
        // One is added so that four transparent pixels do not divide by zero. An opaque red pixel
        // beside three transparent black ones weighs 256 against 3, so red stays 252 while alpha
        // drops to 64.
        const int weight = pixel.a + 1;
        sum += glm::ivec4(pixel.r * weight, pixel.g * weight, pixel.b * weight, pixel.a);
        weights += weight;
    }
    // Adding half the divisor rounds to the nearest value.
    const glm::ivec4 divisor{weights, weights, weights, 4};
    return (sum + divisor / 2) / divisor;
}

} // namespace

// A side of 5 becomes 2, made from pixels 0 to 3; a side of 1 stays 1.
Bitmap Bitmap::Halved() const {
    Bitmap half{std::max(width / 2, 1), std::max(height / 2, 1), {}};
    half.pixels.reserve(static_cast<std::size_t>(half.width * half.height * kChannels));
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const glm::ivec4 pixel = AverageOfFour(*this, x * 2, y * 2);
            for (int channel = 0; channel < kChannels; ++channel) {
                half.pixels.push_back(static_cast<std::uint8_t>(pixel[channel]));
            }
        }
    }
    return half;
}

bool Bitmap::SavePng(const std::string& location) const {
    return stbi_write_png(location.c_str(), width, height, kChannels, pixels.data(), width * kChannels) != 0;
}

std::shared_ptr<const Texture> Texture::Load(std::string_view path) {
    static ResourceCache<const Texture> cache;
    return cache.Get(path, ".png",
                     [](const Resources::File& file) { return FromPng(file.path, file.Read().value_or("")); });
}

std::shared_ptr<const Texture> Texture::FromPng(std::string name, std::string bytes) {
    return std::make_shared<PngTexture>(std::move(name), std::move(bytes));
}

std::shared_ptr<const Texture> Texture::SoftDot() {
    // One object for all callers, so TrailRenderer can recognise the dot by its pointer.
    static const std::shared_ptr<const Texture> dot = std::make_shared<SoftDotTexture>();
    return dot;
}

} // namespace corvane
