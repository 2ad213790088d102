#pragma once

#include "engine/core/event.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

/// A scene on its way in. It reads one template a frame, then holds until it is allowed to take over.
class SceneLoad {
public:
    static constexpr float kHeldProgress = 0.9f;

    explicit SceneLoad(std::string name);

    /// From 0 to kHeldProgress while loading, and 1 when done.
    float progress() const;
    bool isDone() const { return isDone_; }
    /// The scene takes over at the start of the first frame in which it is also loaded.
    void AllowActivation() { isActivationAllowed_ = true; }
    /// The current scene stays.
    void Abandon() { isAbandoned_ = true; }

private:
    friend class Scenes;

    bool isLoaded() const { return loadedCount_ == templatePaths_.size(); }
    void LoadNext();

    std::string name_;
    std::vector<std::string> templatePaths_;
    std::size_t loadedCount_ = 0;
    bool isActivationAllowed_ = false;
    bool isAbandoned_ = false;
    bool isDone_ = false;
};

/// A scene is the template "Scenes/<name>", whose children become the top of the tree in place of every object that
/// is not kept across scenes.
class Scenes {
public:
    /// At once, for the first scene. Not from inside a frame.
    static void Load(std::string_view name);
    /// Abandons an earlier load that has not taken over yet.
    static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);

    /// Empty before the first scene.
    static const std::string& current();
    /// Raised after the old scene's objects are freed and before the new one's are made.
    static Event<>& onUnloaded();

private:
    friend class World;

    static void Advance();
    static void AbandonLoad();
};

} // namespace corvane
