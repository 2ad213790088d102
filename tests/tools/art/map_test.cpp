/*
 * Bakes small written maps and paints small textures, then checks the vertices, pixels and faults
 * that come out. The map tests share one yard and append their own lines to it; the text is
 * parsed, read as scenery and baked, and the first mesh is taken as the sand ground.
 */
#include "art/core/parser.h"
#include "art/map/baker.h"
#include "art/map/scenery_reader.h"
#include "art/texture/texture_maker.h"

#include <gmock/gmock.h>

namespace corvane::art::maps {
namespace {

/// A yard of 20 by 20 metres with more lines in it, which start at line 9.
class Yard {
public:
    explicit Yard(std::string_view lines) : library_(Parse(std::string(kStart).append(lines), "yard.art")) {}

    std::vector<BakedMesh> Baked() {
        Job job(library_, "");
        return Bake(ReadScenery(*library_.find("map", "yard"), job), {});
    }

private:
    // Ends with a newline and indents the map's lines by four spaces, so appended lines need the
    // same indent to belong to the map. Adding or removing a line here shifts the line number that
    // AFaultNamesItsLine expects.
    static constexpr std::string_view kStart = R"(surface sand layer=Ground
surface brick layer=Stone
style hut wall=brick trim=brick height=3
map yard from=-10,0,-10 to=10,5,10
    red
    blue
    spawns 0,0 0,0 0,0 0,0 0,0 0,0 0,0 0,0 0,0 0,0 0,0 0,0 0,0 0,0 0,0 0,0
    box sand -10,-1,-10 10,0,10
)";

    Library library_;
};

TEST(MapBaker, DropsTheGroundUnderABuildingAndDarkensItBesideTheWall) {
    Yard yard("    box brick -10,0,-10 0,6,10");
    const Mesh ground = yard.Baked().front().mesh;
    float darkest = 1;
    for (const Vertex& vertex : ground.vertices) {
        if (vertex.normal.y > 0) {
            // The box covers x from -10 to 0, so ground deep beneath it must be gone; the slack of
            // 1.2 allows for pieces that reach a little under the wall.
            EXPECT_GT(vertex.position.x, -1.2F);
            EXPECT_TRUE(vertex.position.x < 5.5F || vertex.color == kWhite);
            darkest = std::min(darkest, vertex.color.g);
        }
    }
    EXPECT_NEAR(darkest, 0.63F, 0.08F) << "a wall hides half the sky, and no black may leak from under it";
}

TEST(MapBaker, ALampDoesNotShineThroughAWall) {
    const auto ground = [](std::string_view lamp) {
        return Yard(std::string("    box brick:#FFFFFF -1,0,-10 1,6,10\n").append(lamp)).Baked().front().mesh;
    };
    const auto tinted = [](float side) {
        // Multiplying by side folds both halves into one test: 1 picks x above 1 and -1 picks x
        // below -1, beyond either face of the wall.
        return testing::Contains(
            testing::Truly([side](const Vertex& at) { return at.position.x * side > 1 && at.color.r > at.color.g; }));
    };
    const Mesh lit = ground("    lamp 2,2,0 color=#FF0000 range=9");
    EXPECT_THAT(lit.vertices, tinted(1));
    EXPECT_THAT(lit.vertices, testing::Not(tinted(-1)));
}

TEST(MapReader, AFaultNamesItsLine) {
    for (const char* line :
         {"moat 0,0 1,1", "box marble 0,0,0 1,1,1", "box brick 0,0,0", "stairs brick 0,0,0 1,1,1 to=up",
          "house hut 0,0 8,8 n=d3,w4", "house hut 0,0 8,8 e=x3", "block hut 0,0 8,8 roof=thatch"}) {
        EXPECT_THAT([&] { Yard(std::string("    ") + line).Baked(); },
                    testing::ThrowsMessage<DescriptionError>(testing::StartsWith("yard.art:9: ")))
            << line;
    }
}

TEST(Texture, PatternsContinueAcrossTheEdges) {
    for (const char* layer :
         {"noise count=3 vary=0.4", "cells count=3 gap=0.5 shade=-0.5", "waves count=1,2 warp=0.05 vary=0.3"}) {
        const Image image = PaintTexture(Parse(std::string("texture a color=#808080\n  ") + layer, "a.art").front());
        // Opposite edges become neighbours when the texture repeats, so they may differ slightly.
        // The fixed 255 relies on a picture of 256 by 256 pixels.
        for (int i = 0; i < image.width(); ++i) {
            ASSERT_NEAR(image.at(0, i).r, image.at(255, i).r, 0.03F) << layer;
            ASSERT_NEAR(image.at(i, 0).r, image.at(i, 255).r, 0.03F) << layer;
        }
    }
}

} // namespace
} // namespace corvane::art::maps
