#pragma once

#include "engine/core/strings.h"
#include "foundation/patcher/asset_bundle.h"
#include "foundation/patcher/patch_files.h"
#include "foundation/singletons/mono_singleton.h"

#include <algorithm>
#include <any>
#include <map>
#include <set>
#include <type_traits>

namespace corvane {

class LoadingUI;
class Object;
class SceneLoad;
class Sound;
class Sprite;
class Template;

/// Brings the stored bundles up to date from a patch folder on a web server, and loads assets from them in place of the
/// shipped ones. The game's title does not start it; see docs/patches.md.
class AssetBundleManager final : public MonoSingleTon<AssetBundleManager> {
public:
    /// A loaded asset, by the lower-case path it was asked for.
    struct R_Object {
        std::string Path;
        /// What the asset type's Load gave.
        std::any Object;
    };
    /// One asset to preload: its path in the stored bundles and the name of its type ("Template", "Sound" or "Sprite").
    struct Asset_data {
        std::string path;
        std::string type;
    };
    /// The folders that LoadAll reads, by their names.
    enum class ResourceLoad { Character, Effect, Images, NoBundle, Pooling, Sound, UI, Weapon, End };

    /// Asks the player before it downloads, and ends by opening the login screen.
    Routine proc_check_assetBundle(std::string manifestAddress);
    void AssetBundle_Connect_URL_Setting(std::string path) { aw_Server_URL_path = std::move(path); }
    void DownloadStart();

    /// For a Template, Sound or Sprite, loaded once and kept. Nothing when neither a bundle nor the shipped resources
    /// have it.
    template <class T>
    auto Load(std::string_view path) {
        using Asset = decltype(T::Load("", Need::Optional));
        std::vector<R_Object>& cached = m_objectDicList[TypeName<T>()];
        const std::string key = ToLower(path);
        if (const auto found = std::ranges::find(cached, key, &R_Object::Path); found != cached.end()) {
            const Asset* asset = std::any_cast<Asset>(&found->Object);
            return asset ? *asset : Asset{};
        }
        Asset asset = LoadFromFile<T>(path);
        if (asset)
            cached.push_back(R_Object{key, asset});
        return asset;
    }
    /// From the patch's bundle that holds the path, opened when needed, or else from the shipped resources; not kept.
    template <class T>
    auto LoadFromFile(std::string_view path) {
        using Asset = decltype(T::Load("", Need::Optional));
        const std::optional<std::string> resource = Resolve(path);
        return resource ? T::Load(*resource, Need::Optional) : Asset{};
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
    /// Loads one asset from its stored bundle and keeps it; the loading screen's bar moves on when it is new.
    Routine PreLoad(Asset_data request, Ref<LoadingUI> loadingScreen);
    /// Opens every bundle that another depends on.
    void UnloadListLoad();

    bool SceneFileChecker(std::string_view scene) const;
    /// Nothing when the scene's bundle is missing or lacks the scene. A scene always takes the place of the open
    /// ones, additive or not.
    std::shared_ptr<SceneLoad> LoadSceneFromAssetBundle(std::string_view scene, bool additive = false);
    void SceneTempUnload() { openBundles_.erase(SceneTemp); }
    const AssetBundle* LoadedAssetBundle(std::string_view name) const;
    static bool FileChecker(std::string_view name);
    /// 3145728 as "3.0/MB".
    static std::string byteLenghCalcurator(std::int64_t length);
    /// The folder with its closing slash, and the file name, both in lower case.
    static std::pair<std::string, std::string> UtillPathSetting(std::string_view path);

    /// Keeps a bundle under a path, unless one is kept there already.
    static void BackUpAssetUnload(std::string_view path, const AssetBundle& bundle);
    /// The bundle kept under the path, which stays open: a bundle's assets may still be in use.
    static const AssetBundle* ExcuteAssetUnload(std::string_view path);
    /// Bundled materials name one of the renderer's own shadings, so they draw with this build's shaders already
    /// and nothing is replaced. Both stay for a build whose bundles bring shaders of their own.
    static void ReAssignShader(Object&) {}
    static void LocalTestReAssignShader(Object&) {}

    /// Takes scene bundles from "./AssetBundles/Android/".
    bool LocalBundleTestMode = false;

    /// The platform manifest's address that the last check was given.
    std::string aw_Server_URL_path;

private:
    using Acceptor = std::function<bool(const std::string& body)>;

    template <class T>
    static std::string TypeName() {
        if constexpr (std::is_same_v<T, Template>)
            return "Template";
        else if constexpr (std::is_same_v<T, Sound>)
            return "Sound";
        else
            return "Sprite";
    }

    void Created() override;
    /// Asks until `accept` takes an answer, at most `attempts` times.
    static Routine Fetch(std::string address, int attempts, float timeOut, Acceptor accept, bool& succeeded);
    void CompareWithStored();
    void DownloadDecide();
    Routine Download();
    Routine SaveAndDownload(AssetbundleInfo info);
    Routine LoadFromSizeText(bool& succeeded);
    Routine LoadFromCacheOrDownload(bool& succeeded);
    /// The manifest stored by the last whole patch; empty without one.
    static BundleManifest LoadFromLocal();
    /// Every bundle of the download is stored.
    bool CheckDownLoad() const { return _cashedAssetBundles.empty(); }
    Routine EndCloseTimeWait();
    Routine StoreNotes();

    /// The bundle stored in `file`, opened at once when it is not open yet, so that a load never waits a frame.
    const AssetBundle* LoadCoroutine(const std::string& file);
    std::string SceneFile(std::string_view scene) const;
    std::optional<std::string> Resolve(std::string_view path);
    std::vector<std::string> AssetsIn(std::string_view folder, std::string_view extension) const;

    /// The patch folder's address with its closing slash.
    std::string aw_Server;
    OrderedMap<std::string, FileSizeInfo> _cashedAssetSizes;
    BundleManifest _newAssetBundles;
    /// Stored only once every bundle is, so that an update that was cut off is taken up again.
    std::string newManifestText_;
    /// Every bundle that another depends on, by name.
    std::set<std::string> AddDependencyList;
    /// What is still to be downloaded.
    BundleManifest _cashedAssetBundles;
    /// Bundle names by the lower-case path of the asset that each holds.
    std::map<std::string, std::string, std::less<>> TempBundleName;
    /// By file.
    std::map<std::string, AssetBundle> openBundles_;
    std::string SceneTemp;

    /// The loaded assets, by the name of their type.
    static inline std::map<std::string, std::vector<R_Object>> m_objectDicList;
    static inline std::map<std::string, AssetBundle, std::less<>> AssetUnloadList;
};

} // namespace corvane
