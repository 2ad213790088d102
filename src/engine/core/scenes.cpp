/*
 * Replaces one scene by another, at once through Load or over several frames. LoadAsync only
 * records a SceneLoad; Advance then loads one template per call and, when none is left and
 * activation is allowed, hands over to Load.
 */
#include "engine/core/scenes.h"

#include "engine/core/template.h"
#include "engine/core/world.h"

#include <algorithm>

namespace corvane {
namespace {

std::string currentName;
std::shared_ptr<SceneLoad> runningLoad;

std::string ScenePath(std::string_view name) {
    return "Scenes/" + std::string{name};
}

} // namespace

SceneLoad::SceneLoad(std::string name) : name_(std::move(name)), templatePaths_{ScenePath(name_)} {}

float SceneLoad::progress() const {
    if (isDone_)
        return 1;
    if (isLoaded())
        return kHeldProgress;
    // With 1 of 4 known templates loaded this is 0.225. It can fall, because a loaded template may
    // add its dependencies to the list.
    return kHeldProgress * static_cast<float>(loadedCount_) / static_cast<float>(templatePaths_.size());
}

void SceneLoad::LoadNext() {
    // The count rises before the result is known, so a template that fails to load does not hold
    // up the rest.
    const Template* loaded = Template::Load(templatePaths_[loadedCount_++]);
    if (!loaded)
        return;
    // Queueing a path only once also ends the walk when templates depend on each other in a
    // circle.
    for (std::string& path : loaded->dependencies()) {
        if (std::ranges::find(templatePaths_, path) == templatePaths_.end())
            templatePaths_.push_back(std::move(path));
    }
}

void Scenes::Load(std::string_view name) {
    for (Object* root : World::roots()) {
        if (!root->isKeptAcrossScenes())
            root->Destroy();
    }
    World::FreeDoomed();
    onUnloaded().Raise();
    currentName = name;

    if (const Template* scene = Template::Load(ScenePath(name)))
        scene->InstantiateChildrenAtTop();
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name) {
    return runningLoad = std::make_shared<SceneLoad>(std::string{name});
}

const std::string& Scenes::current() {
    return currentName;
}

Event<>& Scenes::onUnloaded() {
    static Event<> event;
    return event;
}

void Scenes::Advance() {
    if (!runningLoad || runningLoad->isAbandoned_) {
        AbandonLoad();
    } else if (!runningLoad->isLoaded()) {
        runningLoad->LoadNext();
    } else if (runningLoad->isActivationAllowed_) {
        // Cleared before Load, so that a LoadAsync called by an onUnloaded handler is not wiped
        // out afterwards.
        const std::shared_ptr<SceneLoad> finished = std::exchange(runningLoad, nullptr);
        Load(finished->name_);
        finished->isDone_ = true;
    }
}

void Scenes::AbandonLoad() {
    runningLoad = nullptr;
}

} // namespace corvane
