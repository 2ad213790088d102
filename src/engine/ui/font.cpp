/*
 * Loads font descriptions by resource path and shares one immutable Font for each path that was
 * found. LoadAll goes through the same cache and leaves out what fails to load.
 */
#include "engine/ui/font.h"

#include "engine/assets/resources.h"

#include <map>

namespace corvane {
namespace {

constexpr std::string_view kExtension = ".font.json";

} // namespace

FontPtr Font::Load(std::string_view path) {
    static std::map<std::string, FontPtr, std::less<>> loaded;
    if (const auto known = loaded.find(path); known != loaded.end())
        return known->second;
    const std::optional<Data> description = Resources::ReadData(path, kExtension);
    // A failure is not remembered, so the next call reads the resource again.
    if (!description)
        return nullptr;
    // "Fonts/Title" gives the name "Title". Without a slash, npos + 1 wraps to 0 and the whole
    // path is the name.
    Font font{std::string{path.substr(path.rfind('/') + 1)}, (*description)["family"].AsString()};
    return loaded[std::string{path}] = std::make_shared<const Font>(std::move(font));
}

std::vector<FontPtr> Font::LoadAll(std::string_view folder) {
    std::vector<FontPtr> fonts;
    for (const std::string& path : Resources::List(folder, kExtension)) {
        if (FontPtr font = Load(path))
            fonts.push_back(std::move(font));
    }
    return fonts;
}

FontPtr Font::BuiltIn() {
    static const FontPtr font = std::make_shared<const Font>(Font{"Inter", "Inter"});
    return font;
}

} // namespace corvane
