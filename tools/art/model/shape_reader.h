#pragma once

#include "art/core/statement.h"
#include "art/geometry/mesh.h"

namespace corvane::art {

/// The colour of the vertices that are left for the caller to paint.
inline constexpr Color kUnpainted{-1, -1, -1, -1};

/// The mesh of a `box`, `cylinder`, `sphere`, `lathe`, `extrude`, `tube`, `loft` or `face` line, before it is
/// placed and painted; nothing for any other keyword.
std::optional<Mesh> ReadShape(const Statement& line);

/// The matrix of a line's `at`, `rot` and `scale`.
Mat4 ReadPlacement(const Statement& line);

} // namespace corvane::art
