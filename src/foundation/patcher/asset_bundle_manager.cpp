/*
 * Checks the patch server for changed asset bundles, downloads them into the persistent folder and
 * serves assets out of them. proc_check_assetBundle takes the size list, then the manifest, and
 * CompareWithStored picks what is missing or has a new hash. If anything was picked, DownloadStart
 * runs once the player accepts the popup and fetches the bundles side by side. EndCloseTimeWait
 * stores the new manifest last, so an unfinished patch is compared against the old one next time.
 * Lookups such as Resolve and PreLoad open bundles through LoadCoroutine, which keeps them in
 * openBundles_.
 */
#include "foundation/patcher/asset_bundle_manager.h"

#include "engine/audio/sound.h"
#include "engine/core/files.h"
#include "engine/core/scenes.h"
#include "engine/core/template.h"
#include "engine/platform/application.h"
#include "engine/platform/http.h"
#include "engine/ui/sprite.h"
#include "foundation/patcher/download_ui.h"
#include "foundation/popups/popup_ready_text_ui.h"
#include "foundation/scenes/loading_ui.h"
#include "foundation/screens/ui_manager.h"
#include "network/game_net.h"
#include "network/title/title_ui.h"

#include <fmt/format.h>

#include <algorithm>

namespace corvane {
namespace {

constexpr TextId kServerUnreachable{2043};
constexpr TextId kDownloadNeeded{2100};

const std::string kManifestFile = "Android";
const std::string kManifestNotes = "Android.manifest";
const std::string kSizeFile = "customData.txt";
constexpr std::string_view kNeverPreloaded[] = {".controller", ".rendertexture", "capsulebox"};
constexpr std::string_view kMediaExtensions[] = {".png", ".jpg", ".mp3", ".wav"};

constexpr int kFileAttempts = 10;
constexpr int kManifestAttempts = 2;
constexpr float kSizeFileTimeOut = 3;
constexpr float kNoTimeOut = 0;
constexpr float kClosingPause = 0.1f;
constexpr std::int64_t kMegabyte = 1 << 20;

// Folder and file come out in lower case, whatever case the manifest or the caller used.
std::string StoredFile(std::string_view name) {
    const auto [folder, file] = AssetBundleManager::UtillPathSetting(name);
    return Application::persistentFolder() + "/" + folder + file;
}

/// What a preload request's type name loads.
std::any LoadByTypeName(std::string_view type, const std::string& path) {
    if (type == "Template")
        return Template::Load(path, Need::Optional);
    if (type == "Sound")
        return Sound::Load(path, Need::Optional);
    if (type == "Sprite")
        return Sprite::Load(path, Need::Optional);
    return {};
}

// any_cast needs the exact type, so the kinds here must match what LoadByTypeName stores. A
// loader's null pointer still fills the any, which is why has_value alone would not do.
bool IsEmptyAsset(const std::any& asset) {
    if (const auto* item = std::any_cast<const Template*>(&asset))
        return *item == nullptr;
    if (const auto* sound = std::any_cast<const Sound*>(&asset))
        return *sound == nullptr;
    if (const auto* sprite = std::any_cast<SpritePtr>(&asset))
        return *sprite == nullptr;
    return true;
}

/// The game's own files lie in the same folder, and no server may replace them.
bool IsReservedName(const std::string& name) {
    // Lowered because StoredFile lowers names too: "Option/x" and "option/x" land on the same
    // file.
    const std::string lower = ToLower(name);
    return lower.starts_with("preferences.json") || lower.starts_with("option/") || lower.starts_with("unpacked/");
}

void Ask(TextId title, std::string text) {
    UIManager::GetUI<Popup_ReadyTextUI>()->OnOpen(
        UIArgs{Popup_ReadyTextUI::Args{TLanguageManager::GetText(title), std::move(text)}});
}

void ReportFailure() {
    Ask(texts::kNotice, TLanguageManager::GetText(kServerUnreachable));
}

} // namespace

REGISTER_COMPONENT(AssetBundleManager);

void AssetBundleManager::Created() {
    Popup_ReadyTextUI::downloadAccepted().Add(this, &AssetBundleManager::DownloadStart);
}

// Tries until accept takes the body or the attempts run out; a body that accept refuses costs an
// attempt like a failed request. succeeded refers to the caller's variable, which must live until
// this routine ends.
Routine AssetBundleManager::Fetch(std::string address, int attempts, float timeOut, Acceptor accept, bool& succeeded) {
    succeeded = false;
    for (int attempt = 0; attempt < attempts && !succeeded; ++attempt) {
        const HttpRequest request{address, timeOut};
        co_await NextFrame();
        co_await Until([&] { return request.isDone(); });
        succeeded = request.succeeded() && accept(request.body());
    }
}

Routine AssetBundleManager::proc_check_assetBundle(std::string manifestAddress) {
    AssetBundle_Connect_URL_Setting(manifestAddress);
    // Keeps the folder with its slash: "base/patch/Android" gives "base/patch/".
    aw_Server = manifestAddress.substr(0, manifestAddress.rfind('/')) + "/";
    bool succeeded = false;
    co_await LoadFromSizeText(succeeded);
    // The flag is shared: a failed size list skips the manifest and falls into the report below.
    if (succeeded)
        co_await LoadFromCacheOrDownload(succeeded);
    if (!succeeded) {
        ReportFailure();
        co_return;
    }
    CompareWithStored();
    if (_cashedAssetBundles.empty())
        co_await EndCloseTimeWait();
    else
        DownloadDecide();
}

Routine AssetBundleManager::LoadFromSizeText(bool& succeeded) {
    const Acceptor takeSizes = [this](const std::string& body) {
        _cashedAssetSizes = ParseBundleSizes(body);
        return Files::Write(Application::persistentFolder() + "/" + kSizeFile, body);
    };
    co_await Fetch(aw_Server + kSizeFile, kFileAttempts, kSizeFileTimeOut, takeSizes, succeeded);
}

Routine AssetBundleManager::LoadFromCacheOrDownload(bool& succeeded) {
    const Acceptor takeManifest = [this](const std::string& body) {
        const std::optional<BundleManifest> manifest = ParseBundleManifest(body);
        // One reserved name refuses the whole manifest, and this is settled before any member
        // changes.
        if (!manifest || std::ranges::any_of(*manifest, IsReservedName, &BundleManifest::Entry::first))
            return false;
        _newAssetBundles = *manifest;
        newManifestText_ = body;
        for (const auto& entry : _newAssetBundles)
            AddDependencyList.insert(entry.second.dependency.begin(), entry.second.dependency.end());
        return true;
    };
    co_await Fetch(aw_Server_URL_path, kManifestAttempts, kNoTimeOut, takeManifest, succeeded);
}

BundleManifest AssetBundleManager::LoadFromLocal() {
    // No readable manifest counts as an empty one, so CompareWithStored then picks every bundle.
    return ParseBundleManifest(Files::Read(StoredFile(kManifestFile)).value_or("")).value_or(BundleManifest{});
}

void AssetBundleManager::CompareWithStored() {
    const BundleManifest stored = LoadFromLocal();
    _cashedAssetBundles.clear();
    for (const auto& [name, info] : _newAssetBundles) {
        // Filled for unchanged bundles too, since Resolve finds patched assets through this map. A
        // key already present keeps its first name.
        TempBundleName.emplace(ToLower(BundleKey(name)), name);
        const AssetbundleInfo* old = stored.Find(name);
        // The file is checked as well as the hash, because a bundle deleted from the folder would
        // still be listed in the stored manifest.
        if (!FileChecker(name) || !old || old->hash != info.hash)
            _cashedAssetBundles.Set(name, info);
    }
}

void AssetBundleManager::DownloadDecide() {
    double bytes = 0;
    for (auto& [name, info] : _cashedAssetBundles) {
        if (const FileSizeInfo* size = _cashedAssetSizes.Find(name)) {
            info.downloadSize = static_cast<float>(size->size);
            bytes += static_cast<double>(size->size);
        }
    }
    UIManager::CloseUI<TitleUI>();
    UIManager::EnsureOpen<DownloadUI>()->Recv_totalCount = static_cast<int>(_cashedAssetBundles.size());
    // The format would round, so the value is cut down first: 5767168 bytes are 5.5 MB and show as
    // "5/MB".
    Ask(kDownloadNeeded, fmt::format("{:.0f}/MB", std::floor(bytes / kMegabyte)));
}

void AssetBundleManager::DownloadStart() {
    // The session server would not wait for the download; the title connects again afterwards.
    UIManager::GetUI<TitleUI>()->net_disconnect = true;
    if (GameNet* net = GameNet::Existing())
        net->TCP().Disconnect();
    // Open bundles and loaded assets are dropped before their files are replaced. Pointers handed
    // out by LoadCoroutine and LoadedAssetBundle die here.
    openBundles_.clear();
    m_objectDicList.clear();
    // After a failed size file nothing is to be downloaded, and the title stays where it is.
    if (!_cashedAssetBundles.empty())
        StartRoutine(Download());
}

Routine AssetBundleManager::Download() {
    std::vector<RoutineHandle> downloads;
    // The loop holds no wait, and Fetch gives up a frame before it accepts anything, so no
    // download erases from the map while it is walked.
    for (const auto& [name, info] : _cashedAssetBundles)
        downloads.push_back(StartRoutine(SaveAndDownload(info)));
    for (const RoutineHandle download : downloads)
        co_await download;
    if (CheckDownLoad())
        co_await EndCloseTimeWait();
    else
        ReportFailure();
}

// Takes info by value because the waits outlast the loop in Download, and the map's entry is
// erased at the end.
Routine AssetBundleManager::SaveAndDownload(AssetbundleInfo info) {
    const Acceptor store = [&info](const std::string& body) {
        // A body whose hash differs from the manifest's is not written and is fetched again, up to
        // kFileAttempts tries in all.
        return BundleHash(body) == info.hash && Files::Write(StoredFile(info.bundle), body);
    };
    bool succeeded = false;
    co_await Fetch(aw_Server + info.bundle, kFileAttempts, kNoTimeOut, store, succeeded);
    // A bundle that failed stays in _cashedAssetBundles, so the next DownloadStart asks for it
    // again and not for the finished ones.
    if (!succeeded)
        co_return;
    _cashedAssetBundles.erase(info.bundle);
    UIManager::GetUI<DownloadUI>()->SetCountDownloadGage();
}

Routine AssetBundleManager::EndCloseTimeWait() {
    // Without the stored manifest the next check would compare against the old one, so a failed
    // write keeps the title from going on.
    if (!Files::Write(StoredFile(kManifestFile), newManifestText_)) {
        ReportFailure();
        co_return;
    }
    StartRoutine(StoreNotes());
    co_await Seconds(kClosingPause);
    UIManager::CloseUI<DownloadUI>();
    UIManager::RefreshResource();
    UIManager::GetUI<TitleUI>()->Next();
}

Routine AssetBundleManager::StoreNotes() {
    // The notes are for people: a folder without them is still a whole patch.
    const Acceptor store = [](const std::string& notes) { return Files::Write(StoredFile(kManifestNotes), notes); };
    bool succeeded = false;
    co_await Fetch(aw_Server + kManifestNotes, kFileAttempts, kNoTimeOut, store, succeeded);
}

bool AssetBundleManager::FileChecker(std::string_view name) {
    return Files::StaysInside(name) && Files::Exists(StoredFile(name));
}

std::string AssetBundleManager::byteLenghCalcurator(std::int64_t length) {
    return fmt::format("{}.0/MB", length / kMegabyte);
}

std::pair<std::string, std::string> AssetBundleManager::UtillPathSetting(std::string_view path) {
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the folder is empty.
    // "UI/Shop.png" splits into "ui/" and "shop.png".
    const std::size_t file = path.rfind('/') + 1;
    return {ToLower(path.substr(0, file)), ToLower(path.substr(file))};
}

void AssetBundleManager::BackUpAssetUnload(std::string_view path, const AssetBundle& bundle) {
    // Keeps a copy, which outlives the clearing of openBundles_; a path already kept retains its
    // first bundle.
    AssetUnloadList.try_emplace(std::string{path}, bundle);
}

const AssetBundle* AssetBundleManager::ExcuteAssetUnload(std::string_view path) {
    const auto found = AssetUnloadList.find(ToLower(path));
    return found == AssetUnloadList.end() ? nullptr : &found->second;
}

const AssetBundle* AssetBundleManager::LoadedAssetBundle(std::string_view name) const {
    const auto found = openBundles_.find(StoredFile(name));
    return found == openBundles_.end() ? nullptr : &found->second;
}

// Opens the archive on first use and answers from openBundles_ afterwards. A failure is not
// remembered, so the next call tries the file again.
const AssetBundle* AssetBundleManager::LoadCoroutine(const std::string& file) {
    if (const auto open = openBundles_.find(file); open != openBundles_.end())
        return &open->second;
    std::optional<AssetBundle> bundle = AssetBundle::Open(file);
    return bundle ? &openBundles_.emplace(file, std::move(*bundle)).first->second : nullptr;
}

// A path outside the patch is returned as given. A patched one whose bundle fails to open or lacks
// the asset gives nothing, rather than falling back to the path itself.
std::optional<std::string> AssetBundleManager::Resolve(std::string_view path) {
    const auto patched = TempBundleName.find(ToLower(path));
    if (patched == TempBundleName.end())
        return std::string{path};
    const AssetBundle* bundle = LoadCoroutine(StoredFile(patched->second));
    return bundle ? bundle->PathOf(UtillPathSetting(patched->first).second) : std::nullopt;
}

std::vector<std::string> AssetBundleManager::AssetsIn(std::string_view folder, std::string_view extension) const {
    // Until a manifest with entries has been taken, the list comes from Resources; extension
    // matters only here.
    if (_newAssetBundles.empty())
        return Resources::List(folder, extension);
    std::vector<std::string> paths;
    for (const auto& entry : _newAssetBundles) {
        const std::string& name = entry.first;
        // Only names directly in the folder count: for "Effect", "effect/spark.png" yields
        // "effect/spark" and "effect/hit/spark.png" is passed over.
        if (name.substr(0, name.rfind('/') + 1) == ToLower(folder) + "/" &&
            std::ranges::none_of(kNeverPreloaded, [&](std::string_view part) { return Contains(name, part); }))
            paths.push_back(name.substr(0, name.rfind('.')));
    }
    return paths;
}

void AssetBundleManager::LoadAll() {
    using enum ResourceLoad;
    for (const auto& [folder, name] : {std::pair{Character, "Character"},
                                       {Effect, "Effect"},
                                       {Images, "Images"},
                                       {NoBundle, "NoBundle"},
                                       {Pooling, "Pooling"},
                                       {Sound, "Sound"},
                                       {UI, "UI"},
                                       {Weapon, "Weapon"},
                                       {End, "End"}}) {
        // The using enum makes Sound the enumerator here, hence the qualified corvane::Sound for
        // the type. Images, UI and End load nothing.
        if (folder == Sound)
            LoadAllAsset<corvane::Sound>(name, ".wav");
        else if (folder != Images && folder != UI && folder != End)
            LoadAllAsset<Template>(name, ".object.json");
    }
}

Routine AssetBundleManager::PreLoad(Asset_data request, Ref<LoadingUI> loadingScreen) {
    const AssetBundle* bundle = FileChecker(request.path) ? LoadCoroutine(StoredFile(request.path)) : nullptr;
    std::string path = ToLower(request.path);
    // Bundles list their resources without the ending, so "Images/Icon.png" has to be looked up as
    // "images/icon".
    if (std::ranges::any_of(kMediaExtensions, [&](std::string_view media) { return Contains(path, media); }))
        path.erase(path.rfind('.'));
    const std::optional<std::string> resource = bundle ? bundle->PathOf(UtillPathSetting(path).second) : std::nullopt;
    // This reference must not be used after the wait at the end, during which DownloadStart may
    // clear the map.
    std::vector<R_Object>& cached = m_objectDicList[request.type];
    if (resource && std::ranges::count(cached, path, &R_Object::Path) == 0) {
        std::any asset = LoadByTypeName(request.type, *resource);
        if (!IsEmptyAsset(asset)) {
            cached.push_back(R_Object{path, std::move(asset)});
            // Only newly cached assets count as progress; a missing or repeated one leaves the
            // screen as it is.
            if (loadingScreen) {
                ++loadingScreen->LoadNowCount;
                loadingScreen->Loading_Progress();
            }
        }
    }
    // Each request takes at least a frame, even when nothing was loaded, so the screen can redraw
    // between them.
    co_await NextFrame();
}

void AssetBundleManager::UnloadListLoad() {
    for (const std::string& needed : AddDependencyList)
        LoadCoroutine(StoredFile(needed));
}

std::string AssetBundleManager::SceneFile(std::string_view scene) const {
    const std::string name = fmt::format("scene/{}.scene", ToLower(scene));
    return LocalBundleTestMode ? "./AssetBundles/Android/" + name : StoredFile(name);
}

bool AssetBundleManager::SceneFileChecker(std::string_view scene) const {
    return Files::StaysInside(scene) && Files::Exists(SceneFile(scene));
}

std::shared_ptr<SceneLoad> AssetBundleManager::LoadSceneFromAssetBundle(std::string_view scene, bool) {
    const AssetBundle* bundle = SceneFileChecker(scene) ? LoadCoroutine(SceneFile(scene)) : nullptr;
    const std::optional<std::string> path = bundle ? bundle->SceneContaining(scene) : std::nullopt;
    if (!path)
        return nullptr;
    // Set only once the scene has been found, so a failed call leaves the previous value.
    SceneTemp = SceneFile(scene);
    std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(Split(*path, '/').back());
    load->AllowActivation();
    return load;
}

} // namespace corvane
