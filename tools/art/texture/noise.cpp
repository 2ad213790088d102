/*
 * Makes repeatable noise from a hash of grid coordinates, without stored tables. TilingNoise
 * blends hashed corner values over several octaves, while TilingCells scatters one site per grid
 * cell and looks for the closest. Both wrap the grid coordinates before hashing, which makes
 * opposite edges of the unit square match.
 */
#include "art/texture/noise.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace corvane::art {
namespace {

float WrappedValue(glm::ivec2 cell, glm::ivec2 cells, unsigned seed) {
    // The remainder of a negative number is negative, so the cell count is added and reduced
    // again: with 4 cells, -1 becomes 3.
    const glm::ivec2 wrapped = (cell % cells + cells) % cells;
    return LatticeValue(wrapped.x, wrapped.y, seed);
}

float Octave(glm::vec2 point, glm::ivec2 cells, unsigned seed) {
    const glm::vec2 scaled = point * glm::vec2(cells);
    const glm::ivec2 cell(glm::floor(scaled));
    // Smoothstep flattens the blend at the corners, which hides the grid lines that a linear one
    // would show.
    const glm::vec2 blend = glm::smoothstep(0.F, 1.F, scaled - glm::vec2(cell));
    const auto at = [&](int x, int y) { return WrappedValue(cell + glm::ivec2(x, y), cells, seed); };
    return glm::mix(glm::mix(at(0, 0), at(1, 0), blend.x), glm::mix(at(0, 1), at(1, 1), blend.x), blend.y);
}

} // namespace

float LatticeValue(int x, int y, unsigned seed) {
    unsigned bits =
        static_cast<unsigned>(x) * 0x9E3779B1U + static_cast<unsigned>(y) * 0x85EBCA77U + seed * 0xC2B2AE3DU;
    bits = (bits ^ (bits >> 15U)) * 0x2C1B3C6DU;
    bits = (bits ^ (bits >> 13U)) * 0x297A2D39U;
    // Keeps 24 bits, which a float holds exactly, so the result stays below 1.
    return static_cast<float>((bits ^ (bits >> 16U)) >> 8U) / static_cast<float>(1U << 24U);
}

float TilingNoise(glm::vec2 point, glm::ivec2 cells, int octaves, unsigned seed) {
    constexpr float kPersistence = 0.6F;
    float sum = 0;
    float total = 0;
    float weight = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        // Doubling whole cell counts keeps each octave tiling. Three octaves weigh 1, 0.6 and
        // 0.36, and the division by 1.96 returns the sum to the range from 0 to 1.
        sum += weight * Octave(point, cells << octave, seed + static_cast<unsigned>(octave));
        total += weight;
        weight *= kPersistence;
    }
    return sum / total;
}

CellSample TilingCells(glm::vec2 point, glm::ivec2 cells, unsigned seed) {
    const glm::vec2 scaled = point * glm::vec2(cells);
    const glm::ivec2 home(glm::floor(scaled));
    float nearest = 9;
    float second = 9;
    float shade = 0;
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            const glm::ivec2 cell = home + glm::ivec2(x, y);
            const glm::vec2 jitter{WrappedValue(cell, cells, seed), WrappedValue(cell, cells, seed + 1)};
            // Sites stay between 0.15 and 0.85 of their cell, so neighbouring ones cannot
            // coincide.
            const float distance = glm::distance(scaled, glm::vec2(cell) + 0.15F + jitter * 0.7F);
            // Must run before `nearest` changes, as a closer site pushes the old nearest into
            // second place. Distances 0.8, 0.5, 0.6 end with 0.5 and 0.6, and a border of 0.05.
            second = glm::min(second, glm::max(nearest, distance));
            if (distance < nearest) {
                nearest = distance;
                shade = WrappedValue(cell, cells, seed + 2);
            }
        }
    }
    return {shade, (second - nearest) / 2};
}

} // namespace corvane::art
