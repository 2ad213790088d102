#include "foundation/scenes/load_scene_manager.h"

#include "engine/core/clock.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/platform/heap_reserve.h"
#include "foundation/helpers/extensions.h"
#include "foundation/scenes/loading_ui.h"
#include "foundation/scenes/scene_base.h"
#include "foundation/screens/ui_manager.h"

namespace corvane {
namespace {

/// About what the heaviest first openings of the lobby's screens grow the heap by.
constexpr std::size_t kMenuHeapReserve = std::size_t{8} << 20;
/// Easing never reaches its target, so the last stretch aims past the end of the bar.
constexpr float kPastFullBar = 1.05f;
constexpr float kSettleSeconds = 0.1f;

} // namespace

REGISTER_COMPONENT(LoadSceneManager);

LoadSceneManager& LoadSceneManager::instance() {
    if (!instance_)
        Object::Create("LoadSceneManager").AddComponent<LoadSceneManager>();
    return *instance_;
}

void LoadSceneManager::Created() {
    if (instance_)
        return;
    instance_ = this;
    object().KeepAcrossScenes();
}

Event<>& LoadSceneManager::sceneLeaving() {
    static Event<> event;
    return event;
}

void LoadSceneManager::LoadScene(eSceneType scene) {
    if (NameOf(scene).empty())
        return;
    LoadSceneManager& loader = instance();
    loader.DropRunningLoad();
    loader.preScene = Extensions::ToEnum<eSceneType>(Scenes::current()).value_or(eSceneType::Title);
    UIManager::DestroyAll();
    sceneLeaving().Raise();
    ReserveHeapFor(scene);
    loader.currentScene = scene;
    loader.routine_ = loader.StartRoutine(loader.Load());
}

void LoadSceneManager::ReserveHeapFor(eSceneType scene) {
    HeapReserve::Keep(scene == eSceneType::Lobby ? kMenuHeapReserve : 0);
}

void LoadSceneManager::DropRunningLoad() {
    routine_.Stop();
    if (load_)
        std::exchange(load_, nullptr)->Abandon();
}

Routine LoadSceneManager::Load() {
    ShowLoadingScreen();
    co_await NextFrame();

    load_ = Scenes::LoadAsync(NameOf(currentScene));
    while (!load_->isDone() && !EaseBar())
        co_await NextFrame();
    // A battle waits for a full bar, so it is filled even for a load that ended before it.
    if (loadingScreen_)
        loadingScreen_->SetProgress(1);
    // The scene that is left went on hearing from its server while the title loaded. The title starts bare: what
    // that opened would cover it, save the message boxes that tell why the player is back.
    if (currentScene == eSceneType::Title)
        UIManager::DestroyAllBut({eUItype::LoadingUI, eUItype::TextUI});
    load_->AllowActivation();
    co_await Seconds(kSettleSeconds);
    co_await Until([this] { return load_->isDone(); });

    load_ = nullptr;
    const eSceneType previous = preScene;
    for (SceneBase* controller : World::FindComponents<SceneBase>())
        controller->Initialize(previous);
}

void LoadSceneManager::ShowLoadingScreen() {
    loadingScreen_ = UIManager::OpenUI<LoadingUI>();
    if (loadingScreen_) {
        loadingScreen_->ImageSetting(currentScene);
        loadingScreen_->NoticeSetting(currentScene);
    }
    UIManager::CloseWaiting();
}

bool LoadSceneManager::EaseBar() {
    const bool isLoaded = load_->progress() >= SceneLoad::kHeldProgress;
    if (!loadingScreen_)
        return isLoaded;
    const float target = isLoaded ? kPastFullBar : load_->progress();
    loadingScreen_->SetProgress(Lerp(loadingScreen_->progress(), target, Time::delta()));
    return isLoaded && loadingScreen_->isFull();
}

} // namespace corvane
