#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

/// What the window shows.
struct Screenshot {
    /// 0xRRGGBB, in the window's pixels from its upper left corner.
    std::uint32_t At(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }

    std::string png;
    int width = 0;
    std::vector<std::uint32_t> pixels;
};

Screenshot TakeScreenshot();

} // namespace corvane
