#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

/// A typeface for a Text. Its resource, NAME.font.json, names an installed family.
struct Font {
    /// A missing font is a warning and gives nothing.
    static std::shared_ptr<const Font> Load(std::string_view path);
    static std::vector<std::shared_ptr<const Font>> LoadAll(std::string_view folder);
    /// The face of body text.
    static std::shared_ptr<const Font> BuiltIn();

    std::string name;
    std::string family;
};

using FontPtr = std::shared_ptr<const Font>;

} // namespace corvane
