#pragma once

#include "engine/render/texture.h"

#include <glm/vec2.hpp>

namespace corvane {

/// A text as a picture: white letters in a dark outline.
struct Lettering {
    std::shared_ptr<const Texture> texture;
    /// In lines.
    glm::vec2 size;
};

/// Shapes any of the game's scripts. It needs a window or an offscreen display.
Lettering Letter(std::string_view text);

} // namespace corvane
