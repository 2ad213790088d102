#pragma once

#include "engine/render/frame_counts.h"

namespace corvane::gl {

/// Counts the draw that follows, up to `EndCounting`, into `tally`: one call of `indices` indices.
void BeginCounting(FrameCounts::Tally& tally, std::uint32_t indices);
void EndCounting();
/// Adds the pixels of the draws counted since the last call, once they are drawn.
void CollectCounts();

} // namespace corvane::gl
