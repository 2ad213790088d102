#pragma once

#include <array>
#include <cstdint>

namespace corvane {

/// What a draw shows, for counting what a frame costs.
enum class DrawKind : std::uint8_t {
    Scenery,
    /// Bodies with bones, but for the first-person layer.
    Figure,
    /// Moving meshes without bones outside the first-person layer: in a battle, the weapons in other hands.
    Weapon,
    FirstPerson,
    /// Quads made anew every frame: particles, trails, decals and billboards.
    Effect,
    Sky,
};
inline constexpr std::size_t kDrawKinds = 6;

/// Draw calls, triangles and pixels written (samples passing the depth test) of the frames drawn while counting.
struct FrameCounts {
    struct Tally {
        std::uint64_t draws = 0;
        std::uint64_t triangles = 0;
        std::uint64_t samples = 0;
        /// The triangles of draws that wrote no pixel.
        std::uint64_t unseenTriangles = 0;
        /// The distinct vertices that the draws' indices name, and how often the vertex programs ran for them, where
        /// the driver tells (else none): the second above the first is vertex work done again.
        std::uint64_t vertices = 0;
        std::uint64_t shadedVertices = 0;

        Tally& operator+=(const Tally& other) {
            draws += other.draws;
            triangles += other.triangles;
            samples += other.samples;
            unseenTriangles += other.unseenTriangles;
            vertices += other.vertices;
            shadedVertices += other.shadedVertices;
            return *this;
        }
    };

    std::array<Tally, kDrawKinds> colorPass;
    /// Both shadow maps together.
    Tally shadowPasses;

    Tally& of(DrawKind kind) { return colorPass[static_cast<std::size_t>(kind)]; }
    Tally seen() const;

    /// Where draws are counted while it is set. Counting waits for each pass's pixels, so frames drawn meanwhile are
    /// slower; while it is unset, drawing pays a single test a draw.
    static FrameCounts* counting;
};

} // namespace corvane
