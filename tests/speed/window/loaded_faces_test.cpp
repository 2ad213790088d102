#include "engine/ui/detail/stage.h"
#include "engine/ui/translator.h"
#include "support/ui_test.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace corvane {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::Not;
using testing::StartsWith;

/// The names of the font files that the process holds mapped: a face that Qt has loaded stays mapped, so the test
/// needs a process of its own, as CTest gives each.
std::set<std::string> MappedFaces() {
    std::set<std::string> faces;
    std::ifstream maps{"/proc/self/maps"};
    for (std::string line; std::getline(maps, line);) {
        const std::filesystem::path file = line.substr(std::min(line.find('/'), line.size()));
        if (file.extension() == ".ttf" || file.extension() == ".otf")
            faces.insert(file.filename().string());
    }
    return faces;
}

/// Frames until the glyphs of every face shown are drawn ahead, which a busy machine spreads over more of them; a
/// screen made in the background is noted only once it is made.
bool DrawGlyphsAhead() {
    constexpr int kLeastFrames = 20;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds{30};
    int frames = 0;
    Window::Run([&] {
        return (++frames > kLeastFrames && Stage::instance().areGlyphsDrawn()) ||
               std::chrono::steady_clock::now() > limit;
    });
    return Stage::instance().areGlyphsDrawn();
}

class LoadedFaces : public UiTest {
protected:
    LoadedFaces() : UiTest{Application::Display::Real} {}
    ~LoadedFaces() override { Translator::Connect({}); }
};

TEST_F(LoadedFaces, ALatinLanguageLoadsNoFallbackAndAKoreanTextStillFindsOne) {
    // The few characters beyond ASCII that the English texts use, all in both of the game's faces.
    Translator::Connect([](int id, bool) { return std::to_string(id); },
                        [] { return std::string{"Wait\u2026 \u2022 \u203A\u00A0!"}; });
    // A heading whose face lacks the password's mask, a masked field, and a text left with Qt's face.
    ShowQml(R"(Overlay { Heading { text: "Title"; x: 100; y: 40 } Label { text: "Body"; x: 100; y: 120 }
        InputField { objectName: "password"; masked: true; text: "secret"; x: 100; y: 200 } Text { text: "Plain"; x: 100; y: 300 } })");
    ASSERT_TRUE(DrawGlyphsAhead());
    EXPECT_THAT(MappedFaces(), AllOf(Contains(StartsWith("BebasNeue")), Contains(StartsWith("Inter-")),
                                     Each(AnyOf(StartsWith("BebasNeue"), StartsWith("Inter-")))));

    ShowQml(R"(Overlay { Label { text: "\uD55C\uAD6D\uC5B4"; x: 100; y: 400 } })");
    ASSERT_TRUE(DrawGlyphsAhead());
    EXPECT_THAT(MappedFaces(), Contains(StartsWith("NanumGothic")));
    EXPECT_THAT(MappedFaces(), Not(Contains(StartsWith("NotoSans-"))));
}

} // namespace
} // namespace corvane
