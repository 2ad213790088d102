#pragma once

#include "art/core/image.h"
#include "art/core/statement.h"

namespace corvane::art {

/// Paints the layers below a `texture` or `surface` declaration. Patterns tile; shapes stay inside the picture.
Image PaintTexture(const Statement& declaration);

} // namespace corvane::art
