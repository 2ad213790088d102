#pragma once

#include "art/core/maths.h"

#include <string>
#include <vector>

namespace corvane::art {

/// A picture in sRGB with straight alpha; row 0 is the top.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = Color(0))
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill) {}

    int width() const { return width_; }
    int height() const { return height_; }
    Color& at(int x, int y) { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
    const Color& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }

    /// Lays `color` over the pixel; a place outside the picture is ignored.
    void Blend(int x, int y, Color color);
    void Draw(const Image& other, int left, int top);
    /// Averages blocks of `factor` by `factor` pixels, which smooths the edges of a picture drawn larger.
    Image shrunk(int factor) const;
    /// The bytes of a PNG file, without an alpha channel if the picture is opaque.
    std::string png() const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

} // namespace corvane::art
