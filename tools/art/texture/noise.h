#pragma once

#include <glm/vec2.hpp>

namespace corvane::art {

/// A number from 0 to 1 that depends on nothing but its arguments.
float LatticeValue(int x, int y, unsigned seed);

/// Smooth noise from 0 to 1 with `cells` features across the unit square, which it tiles.
float TilingNoise(glm::vec2 point, glm::ivec2 cells, int octaves, unsigned seed);

/// Where a point lies in a tiling of irregular cells.
struct CellSample {
    /// The same for every point of a cell, from 0 to 1.
    float shade = 0;
    /// The distance to the cell's border, in cells.
    float border = 0;
};

CellSample TilingCells(glm::vec2 point, glm::ivec2 cells, unsigned seed);

} // namespace corvane::art
