#pragma once

#include "engine/render/frame_counts.h"
#include "engine/render/gl/gl.h"

#include <span>
#include <vector>

namespace corvane::gl {

/// How many distinct vertices a run of indices names.
std::uint32_t DistinctVertices(std::span<const std::uint32_t> indices);

/// Counts draws into `FrameCounts::counting`, with queries of its own context.
class DrawCounter {
public:
    /// Counts the draw that follows, up to `End`, into `tally`: one call of `indices` indices that name `vertices`
    /// distinct vertices.
    void Begin(FrameCounts::Tally& tally, std::uint32_t indices, std::uint32_t vertices);
    void End();
    /// Adds the pixels of the draws counted since the last call, once they are drawn.
    void Collect();

private:
    struct Counted {
        FrameCounts::Tally* tally = nullptr;
        std::uint32_t triangles = 0;
    };

    /// Made once and used again, one for each of `waiting_` at the start; the vertex programs' runs beside them
    /// only where the driver counts those.
    std::vector<QueryHandle> queries_;
    std::vector<QueryHandle> shadedQueries_;
    std::vector<Counted> waiting_;
};

} // namespace corvane::gl
