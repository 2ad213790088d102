#pragma once

#include "engine/render/frame_counts.h"
#include "engine/render/gl/gl.h"

#include <vector>

namespace corvane::gl {

/// Counts draws into `FrameCounts::counting`, with queries of its own context.
class DrawCounter {
public:
    /// Counts the draw that follows, up to `End`, into `tally`: one call of `indices` indices.
    void Begin(FrameCounts::Tally& tally, std::uint32_t indices);
    void End();
    /// Adds the pixels of the draws counted since the last call, once they are drawn.
    void Collect();

private:
    struct Counted {
        FrameCounts::Tally* tally = nullptr;
        std::uint32_t triangles = 0;
    };

    /// Made once and used again, one for each of `waiting_` at the start.
    std::vector<QueryHandle> queries_;
    std::vector<Counted> waiting_;
};

} // namespace corvane::gl
