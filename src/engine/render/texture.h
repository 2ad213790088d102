#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

/// RGBA pixels, top row first, with straight alpha.
struct Bitmap {
    static constexpr int kChannels = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// Half as wide and high. Transparent pixels lend no colour, so cut-out edges get no dark fringe.
    Bitmap Halved() const;
    bool SavePng(const std::string& location) const;
};

/// A picture for materials. It makes its pixels only when asked, which never happens without a window.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    virtual ~Texture() = default;

    /// Nothing, after a warning, when the picture turns out to be damaged.
    virtual std::optional<Bitmap> MakePixels() const = 0;
    /// Whether it repeats, and shrinks with the texture limit; lettering does neither.
    virtual bool isSurface() const { return true; }

    /// The PNG at a resource path, read once. A missing one is a warning and gives nothing.
    static std::shared_ptr<const Texture> Load(std::string_view path);
    static std::shared_ptr<const Texture> FromPng(std::string name, std::string bytes);
    /// A white spot that fades towards its rim.
    static std::shared_ptr<const Texture> SoftDot();
};

} // namespace corvane
