#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "foundation/scenes/scene_type.h"

namespace corvane {

class LoadingUI;
class SceneLoad;

/// Takes the game from scene to scene behind the loading screen, and carries a few flags across.
class LoadSceneManager final : public Component {
public:
    /// Makes the loader if there is none yet.
    static LoadSceneManager& instance();

    /// Destroys every screen at once, and brings the scene in over the next seconds. A call during a load replaces
    /// that load.
    static void LoadScene(eSceneType scene);
    /// Changes when a load begins, not when it ends.
    static eSceneType GetCurSceneType() { return instance_ ? instance_->currentScene : eSceneType::Title; }
    static bool isLoading() { return instance_ && instance_->routine_.isRunning(); }
    /// Raised when a load begins, after the screens are destroyed: the time to empty the pools.
    static Event<>& sceneLeaving();

    /// The scene that was shown when the last load began.
    eSceneType preScene = eSceneType::Title;
    eSceneType currentScene = eSceneType::Title;
    /// The title is being loaded because the player logged out.
    bool LogOut = false;
    /// The lobby has started the tutorial's battle.
    bool tutorialCheck = false;
    /// 1 once the title's logo has played in this run.
    int LogoCount = 0;

private:
    /// The lobby, where most screens are first opened, keeps some of the heap resident ahead of them; every other scene
    /// gives it back. The title, the first scene, keeps none: much of what it makes lives on through every later
    /// scene, and a large block of that cut from the reserve keeps the reserve's pages resident with it, written or
    /// not. Its few screens open in good time without.
    static void ReserveHeapFor(eSceneType scene);

    void Created() override;
    void DropRunningLoad();
    Routine Load();
    void ShowLoadingScreen();
    /// Moves the bar one frame on, and tells whether it is full.
    bool EaseBar();

    static inline Ref<LoadSceneManager> instance_;
    Ref<LoadingUI> loadingScreen_;
    std::shared_ptr<SceneLoad> load_;
    RoutineHandle routine_;
};

} // namespace corvane
