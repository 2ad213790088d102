#include "art/core/image.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace corvane::art {
namespace {

/// PNG's row filter that stores each row as it is.
constexpr int kNoPredictor = 0;

Color Premultiplied(Color color) {
    return {Vec3(color) * color.a, color.a};
}

Color Straight(Color color) {
    return color.a > 0 ? Color(Vec3(color) / color.a, color.a) : Color(0);
}

} // namespace

void Image::Blend(int x, int y, Color color) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) {
        at(x, y) = Straight(Premultiplied(color) + Premultiplied(at(x, y)) * (1 - color.a));
    }
}

void Image::Draw(const Image& other, int left, int top) {
    for (int y = 0; y < other.height_; ++y) {
        for (int x = 0; x < other.width_; ++x) {
            Blend(left + x, top + y, other.at(x, y));
        }
    }
}

Image Image::shrunk(int factor) const {
    Image result(width_ / factor, height_ / factor);
    for (int y = 0; y < result.height_ * factor; ++y) {
        for (int x = 0; x < result.width_ * factor; ++x) {
            result.at(x / factor, y / factor) += Premultiplied(at(x, y));
        }
    }
    for (Color& pixel : result.pixels_) {
        pixel = Straight(pixel / static_cast<float>(factor * factor));
    }
    return result;
}

std::string Image::png() const {
    const int channels = std::ranges::all_of(pixels_, [](const Color& pixel) { return pixel.a >= 1; }) ? 3 : 4;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels_.size() * static_cast<std::size_t>(channels));
    for (const Color& pixel : pixels_) {
        for (int channel = 0; channel < channels; ++channel) {
            bytes.push_back(static_cast<std::uint8_t>(std::clamp(pixel[channel], 0.0F, 1.0F) * 255 + 0.5F));
        }
    }
    std::string file;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    // Rows are written as they are, without a predictor: the screens read these files while a page opens, and
    // undoing the predictors was a third of the reading. The pixels are the same and the files a tenth larger.
    [[maybe_unused]] static const bool isUnpredicted = [] {
        stbi_write_force_png_filter = kNoPredictor;
        return true;
    }();
    if (bytes.empty() || stbi_write_png_to_func(append, &file, width_, height_, channels, bytes.data(), 0) == 0) {
        throw std::runtime_error("cannot encode the picture");
    }
    return file;
}

} // namespace corvane::art
