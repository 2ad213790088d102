/*
 * Takes the patcher through checking, agreeing and loading, and looks at what it fetched, stored
 * and opened. The download tests publish a bundle, then call Check and Agree and wait for the
 * login before they ask for an asset or a scene. TakeFetched is also called in passing, to clear
 * the record of one pass before the next is judged. The last test needs no bundle and works on the
 * download screen alone.
 */
#include "engine/core/scenes.h"
#include "foundation/patcher/download_ui.h"
#include "foundation/scenes/loading_ui.h"
#include "journeys/options/patcher.h"

namespace corvane {
namespace {

using testing::ElementsAre;

TEST_F(Patcher, AFolderWithoutManifestNotesStillEndsAtTheLoginAndStoresTheManifest) {
    Publish({{"test/spark.bundle", Zipped("Test/Spark.object.json", R"({"tag": "patched"})")}}, false);
    Check();
    Agree();
    Wait("LoginUI");
    EXPECT_THAT(Stored("android"), testing::HasSubstr("test/spark.bundle"));
    EXPECT_EQ(patcher().aw_Server_URL_path, address());
    TakeFetched();

    // With the manifest stored, the second check reaches the login without an Agree and fetches
    // nothing.
    Check();
    Wait("LoginUI");
    EXPECT_THAT(TakeFetched(), ElementsAre());
}

TEST_F(Patcher, AgreeingAfterTheSizeFileFailedDownloadsNothingAndOpensNoLogin) {
    Publish({{"test/spark.bundle", Zipped("Test/Spark.object.json", R"({"tag": "patched"})")}});
    Check();
    Agree();
    Wait("LoginUI");
    // Withdrawn after a complete first pass, so it is the second check that meets the missing
    // file.
    Withdraw("customData.txt");
    TakeFetched();

    Check();
    EXPECT_THAT(Agree(), testing::Contains(TLanguageManager::GetText(TextId{2043})));
    Run(1);
    EXPECT_FALSE(IsOpen("LoginUI"));
    EXPECT_FALSE(IsOpen("DownloadUI"));
    EXPECT_THAT(TakeFetched(), ElementsAre());
}

// Only ".bundle" is cut off; cutting at the first dot would leave "test/spark". The load in other
// letter case must give the same pointer, not a second copy.
TEST_F(Patcher, FindsAnAssetByItsBundleNameWithoutTheLastExtensionOnly) {
    Publish({{"test/spark.v2.bundle", Zipped("Test/Spark.v2.object.json", R"({"tag": "second"})")}});
    Check();
    Agree();
    Wait("LoginUI");
    const Template* spark = patcher().Load<Template>("Test/Spark.v2");
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->Instantiate().tag(), "second");
    EXPECT_EQ(patcher().Load<Template>("test/SPARK.v2"), spark);
}

TEST_F(Patcher, PreloadsAnAssetOnceAndKeepsIt) {
    Publish({{"test/lamp", Zipped("Test/Lamp.object.json", R"({"tag": "lit"})")}});
    Check();
    Agree();
    Wait("LoginUI");
    LoadingUI& loading = *UIManager::GetUI<LoadingUI>();
    loading.LoadTotalCount = 4;
    // Both passes ask for the same asset, yet the count ends at 1.
    for (int time = 0; time < 2; ++time) {
        patcher().StartRoutine(patcher().PreLoad({"test/lamp", "Template"}, Ref<LoadingUI>{&loading}));
        Step(2);
    }
    EXPECT_EQ(loading.LoadNowCount, 1);
    const Template* lamp = patcher().Load<Template>("Test/Lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->Instantiate().tag(), "lit");
}

// "YARD" fits YardOld and BigYard whatever the case, and the later one opens.
TEST_F(Patcher, OpensTheLastSceneWhosePathHoldsTheName) {
    const std::string yard = R"({"children": [{"name": "Fence"}]})";
    Publish({{"scene/yard.scene", Zipped({{"Scenes/YardOld.object.json", yard},
                                          {"Scenes/BigYard.object.json", yard},
                                          {"Scenes/Field.object.json", yard}})}});
    Check();
    Agree();
    Wait("LoginUI");
    EXPECT_EQ(patcher().LoadSceneFromAssetBundle("Field_Two"), nullptr);
    ASSERT_NE(patcher().LoadSceneFromAssetBundle("YARD"), nullptr);
    Step(10);
    EXPECT_EQ(Scenes::current(), "BigYard");
}

TEST_F(Patcher, TheDownloadScreenKeepsTheShownPercentage) {
    DownloadUI& screen = *UIManager::EnsureOpen<DownloadUI>();
    screen.SetDownloadGage(42.5f);
    EXPECT_EQ(screen.DownloadGage, 42.5f);
    EXPECT_THAT(TextsIn("DownloadUI"), testing::Contains(testing::EndsWith("42.50 %")));
}

} // namespace
} // namespace corvane
