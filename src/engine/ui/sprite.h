#pragma once

#include "engine/assets/resources.h"
#include "engine/core/maths.h"

#include <memory>
#include <string>
#include <string_view>

namespace corvane {

/// A picture for an Image: a .png, .jpg or .svg resource, or downloaded bytes.
class Sprite {
public:
    struct Source;

    explicit Sprite(std::unique_ptr<Source> source);
    ~Sprite();

    static std::shared_ptr<const Sprite> Load(std::string_view path, Need need = Need::Required);
    /// Nothing unless the bytes are a PNG, JPEG or GIF picture of a sensible size.
    static std::shared_ptr<const Sprite> FromBytes(std::string_view bytes);

    /// The resource path; empty for one made from bytes.
    const std::string& path() const;
    /// The last part of the path.
    std::string name() const;
    Vec2 size() const;
    const Source& source() const { return *source_; }

private:
    std::unique_ptr<Source> source_;
};

using SpritePtr = std::shared_ptr<const Sprite>;

} // namespace corvane
