#pragma once

#include "engine/core/strings.h"
#include "foundation/patcher/asset_bundle.h"
#include "foundation/patcher/patch_files.h"
#include "foundation/singletons/mono_singleton.h"

#include <map>

namespace corvane {

class LoadingUI;
class SceneLoad;

/// Brings the stored bundles up to date from a patch folder on a web server, and loads assets from them in place of the
/// shipped ones. The game's title does not start it; see docs/patches.md.
class AssetBundleManager final : public MonoSingleTon<AssetBundleManager> {
public:
    /// Asks the player before it downloads, and ends by opening the login screen.
    Routine proc_check_assetBundle(std::string manifestAddress);
    void DownloadStart();

    /// For a Template, Sound or Sprite. Nothing when neither a bundle nor the shipped resources have it.
    template <class T>
    auto Load(std::string_view path) {
        const std::optional<std::string> resource = Resolve(path);
        return resource ? T::Load(*resource, Need::Optional) : nullptr;
    }
    /// The patch's assets in a folder or, without a patch, the shipped ones with that extension.
    template <class T>
    auto LoadAllAsset(std::string_view folder, std::string_view extension) {
        std::vector<decltype(Load<T>(""))> assets;
        for (const std::string& path : AssetsIn(folder, extension)) {
            if (auto asset = Load<T>(path))
                assets.push_back(asset);
        }
        return assets;
    }
    /// Reads the folders that a battle needs.
    void LoadAll();
    /// Opens one bundle and moves the loading screen's bar on.
    Routine PreLoad(std::string bundleName, Ref<LoadingUI> loadingScreen);
    /// Opens every bundle that another depends on.
    void UnloadListLoad();

    bool SceneFileChecker(std::string_view scene) const;
    /// Nothing when the scene's bundle is missing or lacks the scene.
    std::shared_ptr<SceneLoad> LoadSceneFromAssetBundle(std::string_view scene);
    void SceneTempUnload() { openBundles_.erase(SceneTemp); }
    const AssetBundle* LoadedAssetBundle(std::string_view name) const;
    static bool FileChecker(std::string_view name);
    /// 3145728 as "3.0/MB".
    static std::string byteLenghCalcurator(std::int64_t length);

    /// Takes scene bundles from "./AssetBundles/Android/".
    bool LocalBundleTestMode = false;

private:
    using Acceptor = std::function<bool(const std::string& body)>;

    void Created() override;
    /// Asks until `accept` takes an answer, at most `attempts` times.
    static Routine Fetch(std::string address, int attempts, float timeOut, Acceptor accept, bool& succeeded);
    void CompareWithStored();
    void DownloadDecide();
    Routine Download();
    Routine SaveAndDownload(AssetbundleInfo info);
    Routine EndCheck();

    const AssetBundle* OpenBundle(const std::string& file);
    std::string SceneFile(std::string_view scene) const;
    std::optional<std::string> Resolve(std::string_view path);
    std::vector<std::string> AssetsIn(std::string_view folder, std::string_view extension) const;

    /// The patch folder's address with its closing slash.
    std::string aw_Server;
    OrderedMap<std::string, std::int64_t> _cashedAssetSizes;
    BundleManifest _newAssetBundles;
    /// Stored only once every bundle is, so that an update that was cut off is taken up again.
    std::string newManifestText_;
    /// What is still to be downloaded.
    BundleManifest _cashedAssetBundles;
    /// Bundle names by the lower-case path of the asset that each holds.
    std::map<std::string, std::string, std::less<>> TempBundleName;
    /// By file.
    std::map<std::string, AssetBundle> openBundles_;
    std::string SceneTemp;
};

} // namespace corvane
