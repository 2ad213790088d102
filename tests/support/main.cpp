#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "engine/core/world.h"
#include "support/journey.h"
#include "support/scratch_folder.h"
#include "support/warnings.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace corvane {
namespace {

/// Ends each test with an empty world and no warning left over.
class Tidier final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        World::Clear();
        const std::string warnings = TakeWarnings();
        EXPECT_TRUE(warnings.empty()) << "unexpected warnings:\n" << warnings;
    }
};

/// Takes what GoogleTest has left of the command line: "--shots FOLDER" and "--set key=value".
void ReadOptions(std::span<char*> words) {
    for (; words.size() >= 2; words = words.subspan(2)) {
        if (std::string_view{words[0]} == "--shots")
            Files::CreateFolder(Journey::shotFolder = words[1]);
        else if (std::string_view{words[0]} == "--set")
            Settings::OverrideOrExit(std::array<std::string, 1>{words[1]});
    }
}

} // namespace

} // namespace corvane

int main(int argc, char** argv) {
    using namespace corvane;
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Tidier);
    Resources::AddRoot(std::filesystem::path{Resources::roots().front()}.replace_filename("fixtures"));
    Settings::OverrideOrExit(std::array{"data_dir=" + ScratchFolder() + "/data"});
    ReadOptions({argv + 1, argv + argc});
    Random::Seed(1);
    return RUN_ALL_TESTS();
}
