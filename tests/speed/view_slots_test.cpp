#include "engine/render/gl/view_slots.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace corvane::gl {
namespace {

/// A frame as the painter meets it: the builds of the views drawn, in order, one entry for each pass.
struct Case {
    std::string name;
    std::vector<std::vector<std::uint64_t>> frames;
    /// The writes expected over all frames.
    int writes;
};

TEST(ViewSlots, EachViewIsWrittenOnceAndNeverIntoASetDrawnFromEarlierInTheFrame) {
    // Every view is built anew each frame, so each build below is drawn in one frame only.
    const std::vector<Case> cases = {
        {"a battle: shadows then colour, one view a frame", {{1, 1}, {2, 2}, {3, 3}}, 3},
        // The window's shadows, the interface's figure, then the window's colour pass: the window's view keeps its set.
        {"window shadows, a widget, window colour", {{1, 2, 1}, {3, 4, 3}}, 4},
        {"a widget, then the window without shadows", {{2, 1}, {4, 3}}, 4},
        {"the window covered, a widget with shadows alone", {{1, 1}, {2, 2}}, 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ViewSlots<2> slots;
        std::array<std::uint64_t, 2> held{};
        int writes = 0;
        for (const std::vector<std::uint64_t>& frame : test.frames) {
            slots.Sweep();
            std::array<std::uint64_t, 2> drawnFrom{};
            for (const std::uint64_t build : frame) {
                const auto [index, write] = slots.For(build);
                ASSERT_LT(index, 2U);
                if (write) {
                    ++writes;
                    EXPECT_TRUE(drawnFrom[index] == 0 || drawnFrom[index] == build)
                        << "view " << build << " writes over view " << drawnFrom[index] << ", drawn this frame";
                    held[index] = build;
                }
                EXPECT_EQ(held[index], build) << "view " << build << " draws from another view's data";
                drawnFrom[index] = build;
            }
        }
        EXPECT_EQ(writes, test.writes);
    }
}

TEST(ViewSlots, ViewsBeyondTheSetsTakeThemInTurnAndStillDrawTheirOwnData) {
    ViewSlots<2> slots;
    slots.Sweep();
    EXPECT_EQ(slots.For(1).index, 0U);
    EXPECT_EQ(slots.For(2).index, 1U);
    const auto third = slots.For(3);
    EXPECT_TRUE(third.write);
    EXPECT_EQ(third.index, 0U);
    // The first view's set now holds the third's, so drawing the first again writes it again.
    EXPECT_TRUE(slots.For(1).write);
}

} // namespace
} // namespace corvane::gl
