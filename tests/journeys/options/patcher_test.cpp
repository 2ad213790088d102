/*
 * Publishes bundles, runs the patch routine and compares what was announced, fetched and stored.
 * Covered are changed and unchanged bundles, a download that does not match its hash, and names
 * and archive entries that must be turned down.
 */
#include "journeys/options/patcher.h"

namespace corvane {
namespace {

using testing::Contains;
using testing::ElementsAre;

TEST_F(Patcher, FetchesOnlyWhatChangedAndAsksAgainUntilItIsStored) {
    const std::string spark = Zipped("Test/Spark.object.json", R"({"tag": "patched"})");
    Publish({{"test/spark.bundle", spark}, {"test/other.bundle", "old"}});
    Check();
    EXPECT_THAT(Agree(), Contains("6/MB"));
    Step(3);
    Shot("download");
    Wait("LoginUI");
    EXPECT_FALSE(IsOpen("DownloadUI"));
    EXPECT_EQ(patcher().Load<Template>("Test/Spark")->Instantiate().tag(), "patched");
    // The bytes "old" are no archive, so this bundle is stored but yields nothing, while assets
    // outside the patch still load.
    EXPECT_EQ(patcher().Load<Template>("Test/Other"), nullptr);
    EXPECT_NE(patcher().Load<Template>("Test/Crate"), nullptr);
    EXPECT_EQ(patcher().LoadAllAsset<Template>("Test", ".object.json").size(), 1u);
    TakeFetched();

    Publish({{"test/spark.bundle", spark}, {"test/other.bundle", "new"}});
    Check();
    Wait("Popup_ReadyTextUI");
    // Starting over before the player agrees must bring the question back. One bundle has changed,
    // hence 3 MB and not 6.
    Check();
    EXPECT_THAT(Agree(), Contains("3/MB"));
    Wait("LoginUI");
    EXPECT_THAT(TakeFetched(), ElementsAre("test/other.bundle"));
    EXPECT_EQ(Stored("test/other.bundle"), "new");

    // Nothing differs now, so the login screen comes without a question.
    Check();
    Wait("LoginUI");
    EXPECT_THAT(TakeFetched(), ElementsAre());
}

TEST_F(Patcher, ACutOffDownloadLeavesTheStoredBundleAndCanBeTriedAgain) {
    Publish({{"a.bundle", "first"}});
    Check();
    Agree();
    Wait("LoginUI");
    Publish({{"a.bundle", "second"}});
    // The list still carries the hash of "second", so the shorter bytes served here cannot match
    // it.
    Serve("a.bundle", "sec");
    TakeFetched();
    Check();
    Agree();
    Wait("Popup_ReadyTextUI");
    // Ten fetches are made before the player is asked again, and the stored bundle stays untouched
    // meanwhile.
    EXPECT_EQ(TakeFetched().size(), 10u);
    EXPECT_EQ(Stored("a.bundle"), "first");

    Serve("a.bundle", "second");
    // The question repeated after the failure carries text 2043.
    EXPECT_THAT(Agree(), Contains(TLanguageManager::GetText(TextId{2043})));
    Wait("LoginUI");
    EXPECT_EQ(Stored("a.bundle"), "second");
}

TEST_F(Patcher, TakesNoNameThatLeavesItsPlaceAndNoCode) {
    // Three names point outside the place for bundles, and the last lacks the .bundle ending.
    for (const char* name : {"../a.bundle", "/a.bundle", "x\\..\\..\\a.bundle", "Preferences.json"}) {
        Publish({{name, "evil"}});
        Check();
        Wait("Popup_ReadyTextUI");
        EXPECT_THAT(TextsIn("Popup_ReadyTextUI"), Contains(TLanguageManager::GetText(TextId{2043}))) << name;
    }
    // These archives are opened directly, and one such entry is enough to turn the whole archive
    // down.
    for (const char* entry : {"UI/Lobby/LoginUI.qml", "../escape.json"}) {
        Zipped(entry, "{}");
        EXPECT_FALSE(AssetBundle::Open(ScratchFolder() + "/made.zip")) << entry;
    }
}

} // namespace
} // namespace corvane
