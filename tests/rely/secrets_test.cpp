#include "engine/core/files.h"
#include "engine/core/settings.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace corvane {
namespace {

TEST(Secrets, ComeFromAFileOrTheEnvironmentAndTheCommandLineWins) {
    const std::string held = ScratchFolder() + "/token";
    ASSERT_TRUE(Files::Write(held, std::string(43, 'f') + "\n"));
    const std::string phrase = ScratchFolder() + "/phrase";
    ASSERT_TRUE(Files::Write(phrase, "13572468"));
    setenv("CORVANE_LOGIN_TOKEN", ("@" + held).c_str(), 1);
    setenv("CORVANE_RESULT_CHECK", "0BADF00D", 1);
    setenv("CORVANE_PASS_PHRASE", "11111111", 1);

    Settings::OverrideOrExit(std::vector<std::string>{"pass_phrase=@" + phrase});
    EXPECT_EQ(Settings::String("login_token"), std::string(43, 'f')) << "the file's line, without its break";
    EXPECT_EQ(Settings::String("result_check"), "0BADF00D");
    EXPECT_EQ(Settings::String("pass_phrase"), "13572468");

    // What the file holds is checked as a value would be, and a file that cannot be read says so; neither shows it.
    ASSERT_TRUE(Files::Write(phrase, "not digits"));
    EXPECT_EQ(Settings::Override("pass_phrase=@" + phrase), "the setting \"pass_phrase\" must be eight digits");
    EXPECT_EQ(Settings::Override("pass_phrase=@" + phrase + ".missing"),
              "the setting \"pass_phrase\" names the file " + phrase + ".missing, which cannot be read");
    // Only secrets read files.
    EXPECT_NE(Settings::Override("account=@" + phrase), std::nullopt);
    unsetenv("CORVANE_LOGIN_TOKEN");
    unsetenv("CORVANE_RESULT_CHECK");
    unsetenv("CORVANE_PASS_PHRASE");
}

} // namespace
} // namespace corvane
