/*
 * Exercises the player's options as they travel between a CSV file in the persistent folder, the
 * option objects and the engine. Values are read from that file when asked for, so most tests put
 * text on disk, read or set one option, and compare the whole file afterwards. A defaults table in
 * the resources supplies whatever the stored file lacks. The last two tests cover the file writer
 * on its own and the graphics options' way into the engine.
 */
#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "engine/core/object.h"
#include "engine/render/bloom.h"
#include "engine/render/graphics_quality.h"
#include "engine/render/light.h"
#include "foundation/options/csv_file_writer.h"
#include "foundation/options/game_optione.h"
#include "foundation/tables/csv_table.h"
#include "support/scratch_folder.h"
#include "support/warnings.h"

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>

namespace corvane {
namespace {

class Options : public testing::Test {
protected:
    // These defaults are the 1, 0.5 and 0 that the tests expect wherever a stored value is absent.
    // The members below are initialised before this body runs, so the instance is fetched before
    // the defaults exist.
    Options() {
        EXPECT_TRUE(
            Files::Write(ScratchFolder() + "/CSV/GameOption.csv", "AutoFire,gameSound,Optimization\n1,0.5,0\n"));
        Resources::AddRoot(ScratchFolder());
    }

    // A failed assertion here leaves only this function; the calling test carries on.
    void Store(std::string_view text) const { ASSERT_TRUE(Files::Write(path, text)); }
    // The fallback text keeps a missing file apart from an empty one.
    std::string stored() const { return Files::Read(path).value_or("no file"); }

    const std::string path = ScratchFolder() + "/data/Option/GameOption.csv";
    Game_Optione& options = Game_Optione::instance();
};

// The file is rewritten when it has no usable values or lacks the column asked for. A blank
// AutoFire resets the whole line, so the stored 0.9 is lost too. A missing AutoFire column instead
// keeps 0.9, drops Retired and fills the rest from the defaults. A line that is merely short, or
// holds abc, stays as it is, and abc reads as kNoInt.
TEST_F(Options, ReadingRepairsTheFileOnlyAsFarAsItMust) {
    constexpr const char* kDefaults = "AutoFire,gameSound,Optimization\n1,0.5,0";
    const struct {
        const char* what;
        const char* before;
        int autoFire;
        const char* after;
    } cases[] = {
        {"empty file", "", 1, kDefaults},
        {"header alone", "AutoFire,gameSound,Optimization", 1, kDefaults},
        {"blank lines", " \n\n", 1, kDefaults},
        {"blank value", "AutoFire,gameSound,Optimization\n ,0.9,1", 1, kDefaults},
        {"new column", "gameSound,Retired\n0.9,7", 1, "AutoFire,gameSound,Optimization\n1,0.9,0"},
        {"short line", "gameSound,AutoFire\n0.9", 1, "gameSound,AutoFire\n0.9"},
        {"no number", "AutoFire\nabc", kNoInt, "AutoFire\nabc"},
    };
    for (const auto& [what, before, autoFire, after] : cases) {
        Store(before);
        EXPECT_EQ(options.AutoFireValue(), autoFire) << what;
        EXPECT_EQ(stored(), after) << what;
    }
}

TEST_F(Options, ADamagedFileIsSetAsideWithAWarning) {
    // The first literal is split because a hex escape takes every hex digit that follows, and the
    // E would be read as part of it.
    for (const char* damaged : {"\x7F"
                                "ELF\x02\x01",
                                "{\"gameSound\": 0.5}", ",,,\n1,0.5,0"}) {
        SCOPED_TRACE(damaged);
        // Last round's copy has to go first, or it could be mistaken for the one this round must
        // make.
        std::filesystem::remove(path + ".damaged");
        Store(damaged);
        EXPECT_EQ(options.AutoFireValue(), 1);
        EXPECT_EQ(stored(), "AutoFire,gameSound,Optimization\n1,0.5,0");
        EXPECT_EQ(Files::Read(path + ".damaged"), damaged);
        EXPECT_THAT(TakeWarnings(), testing::HasSubstr("set aside"));
    }
}

TEST_F(Options, NothingThatIsNotANumberIsTakenOrWritten) {
    // A valid value goes in first, so a refused write shows as 0.25 staying in place.
    options.gameSoundValue.Set(0.25f);
    for (const float value : {std::nanf(""), INFINITY, -INFINITY}) {
        options.gameSoundValue.Set(value);
        EXPECT_THAT(stored(), testing::EndsWith("\n1,0.25,0")) << value;
    }
    // The same rule holds for the path that writes text directly; 1e309 looks like a number but
    // overflows a double.
    for (const char* text : {"nan", "inf", "1e309", "-inf"}) {
        Game_Optione::NullReferenceTodo(CSVList::GameOption, "gameSound", text);
        EXPECT_THAT(stored(), testing::EndsWith("\n1,0.25,0")) << text;
    }
}

TEST_F(Options, TheFileLivesInTheOptionFolderOfThePersistentData) {
    EXPECT_EQ(Game_Optione::GameOptionFolder(), ScratchFolder() + "/data/Option");
    EXPECT_EQ(Game_Optione::GameOptionPath(), path);
}

// Without a line of values there is nothing to change, so the defaults are filled in first and the
// new 1 then replaces the last of them.
TEST_F(Options, AValueWrittenToAFileWithoutValuesIsKept) {
    for (const char* before : {"", "AutoFire,gameSound,Optimization", "AutoFire,gameSound,Optimization\n"}) {
        Store(before);
        options.OptimizationValue.Set(1);
        EXPECT_EQ(stored(), "AutoFire,gameSound,Optimization\n1,0.5,1") << before;
    }
}

TEST_F(Options, SharesAreClampedAndNeverUnreadable) {
    // Values are clamped to 0 through 1, and 0.35 is written in its short form, without the digits
    // a float's rounding error would add. Reading it back gives exactly the same float.
    const std::pair<float, const char*> cases[] = {{1.5f, "\n1,1,0"}, {-0.2f, "\n1,0,0"}, {0.35f, "\n1,0.35,0"}};
    for (const auto& [value, line] : cases) {
        options.gameSoundValue.Set(value);
        EXPECT_THAT(stored(), testing::EndsWith(line));
    }
    EXPECT_EQ(options.gameSoundValue(), 0.35f);
    // Unlike AutoFire, which reports kNoInt for text, an unreadable share falls back to its
    // default of 0.5.
    for (const std::string text : {"loud", "nan", "inf"}) {
        Store("gameSound\n" + text);
        EXPECT_EQ(options.gameSoundValue(), 0.5f) << text;
    }
}

TEST_F(Options, OnlyTheOptimiseModeIsRemembered) {
    EXPECT_EQ(options.GetIsOptimizeMode(), 0);
    Store("Optimization\n1");
    // The mode keeps its first answer although the file now says 1, while OptimizationValue reads
    // the file again and sees the change.
    EXPECT_EQ(options.GetIsOptimizeMode(), 0);
    EXPECT_EQ(options.OptimizationValue(), 1);
    options.OptimizationValue.Set(0);
    EXPECT_EQ(options.GetIsOptimizeMode(), 0);
}

TEST_F(Options, TheWriterLeavesTheOldFileUntilItCommits) {
    Store("old");
    CsvFileWriter writer{path};
    // Only fields with a comma or a quote are wrapped in quotes, and inner quotes are doubled, so
    // c stays bare. The row reaches the file at Dispose, whose result tells whether that worked.
    writer.WriteRow(std::vector<std::string>{"a,b", "say \"hi\"", "c"}, true);
    EXPECT_EQ(stored(), "old");
    EXPECT_TRUE(writer.Dispose());
    EXPECT_EQ(stored(), R"("a,b","say ""hi""",c)");
}

TEST(GraphicsOptions, ReachTheEngineUnlessTheyAreOutOfRange) {
    const auto& sun = Object::Create("Sun", &Object::Create("Directional Light")).AddComponent<Light>();
    const auto& bloom = Object::Create("Camera").AddComponent<Bloom>();
    Game_Optione& options = Game_Optione::instance();
    // Setting the options alone is not enough; the call after the loop carries them over to the
    // quality settings, the light and the bloom.
    const auto apply = [&](int value) {
        for (IntOption* option : {&options.TextureQullityValue, &options.TexturefillterValue, &options.ShdowEffectValue,
                                  &options.BloomEffectValue})
            option->Set(value);
        Game_Optione::DoTexture_Filter_Quilty();
        const GraphicsQuality& quality = GraphicsQuality::current();
        return std::tuple{quality.textureLimit, quality.antiAliasing, sun.shadows.kind, bloom.enabled()};
    };
    EXPECT_EQ(apply(0), std::tuple(3, 0, Shadows::None, false));
    EXPECT_EQ(apply(1), std::tuple(2, 4, Shadows::Soft, true));
    // 4 is out of range and leaves the engine as it was. It has to follow the 1, whose results
    // differ from those of 0, so that a fall back to 0 would show.
    EXPECT_EQ(apply(4), std::tuple(2, 4, Shadows::Soft, true));
}

} // namespace
} // namespace corvane
