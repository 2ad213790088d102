/*
 * Adds up the color pass's tallies over every kind, without the shadow passes.
 */
#include "engine/render/frame_counts.h"

namespace corvane {

FrameCounts* FrameCounts::counting = nullptr;

FrameCounts::Tally FrameCounts::seen() const {
    Tally all;
    for (const Tally& tally : colorPass)
        all += tally;
    return all;
}

} // namespace corvane
