/*
 * Pins down the text rules that let a bundle be found under one name: how its key is cut, how a
 * path is split, how the size list is read and how a backup is looked up.
 */
#include "foundation/patcher/asset_bundle_manager.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

TEST(PatchRules, AKeyLosesOnlyTheLastExtensionWhereverItStands) {
    // The last extension is determined first and then removed wherever it occurs: `.v2` stays, but
    // `.bundle` also goes from the folder in the last case.
    const std::pair<const char*, const char*> cases[] = {
        {"effect/spark.v2.bundle", "effect/spark.v2"},
        {"effect/spark", "effect/spark"},
        {"effect/spark.bundle", "effect/spark"},
        {"a.bundle/b.bundle", "a/b"},
    };
    for (const auto& [name, key] : cases)
        EXPECT_EQ(BundleKey(name), key) << name;
}

TEST(PatchRules, SplitsAStoragePathIntoLowerCaseFolderAndFile) {
    // The folder keeps its closing slash, and is empty for a path without one.
    EXPECT_EQ(AssetBundleManager::UtillPathSetting("Effect/Sub/Spark.Bundle"),
              (std::pair<std::string, std::string>{"effect/sub/", "spark.bundle"}));
    EXPECT_EQ(AssetBundleManager::UtillPathSetting("Android"), (std::pair<std::string, std::string>{"", "android"}));
}

TEST(PatchRules, ReadsEachSizeLineIntoARecordOfItsPath) {
    // Backslashes become slashes, so both lines name one path, and the first size, 12, stands. The
    // line without a colon is skipped.
    const auto sizes = ParseBundleSizes("a\\b.bundle: 12\r\na/b.bundle:99\nbroken\n");
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes.Find("a/b.bundle")->bundle, "a/b.bundle");
    EXPECT_EQ(sizes.Find("a/b.bundle")->size, 12);
}

TEST(PatchRules, FindsABackedUpBundleByItsPathInAnyCase) {
    EXPECT_EQ(AssetBundleManager::ExcuteAssetUnload("scene/yard"), nullptr);
    AssetBundleManager::BackUpAssetUnload("scene/yard", AssetBundle{});
    EXPECT_NE(AssetBundleManager::ExcuteAssetUnload("Scene/Yard"), nullptr);
    EXPECT_EQ(AssetBundleManager::ExcuteAssetUnload("scene/field"), nullptr);
}

} // namespace
} // namespace corvane
