/*
 * Drives the frame: one step advances the clock, then runs fixed steps, posted work, input,
 * starts, updates, routines, late updates and destruction in a set order, with phase events for
 * other systems in between. Starting and destroying are deferred: requests gather in queues that
 * are emptied at set points, so the lists of hooks do not change while they are walked.
 */
#include "engine/core/world.h"

#include "engine/core/clock.h"
#include "engine/core/clock_state.h"
#include "engine/core/scenes.h"

#include <algorithm>
#include <mutex>

namespace corvane {
namespace {

std::vector<Ref<Component>> pendingStarts;
std::vector<Ref<Object>> doomedObjects;
std::vector<Ref<Component>> doomedComponents;

// Guards `postedWork`, which other threads may add to.
std::mutex postedMutex;
std::vector<std::function<void()>> postedWork;

std::vector<std::function<void()>> TakePostedWork() {
    const std::lock_guard lock{postedMutex};
    return std::exchange(postedWork, {});
}

} // namespace

/// The started components that override one of the per-frame hooks, in the order in which they started.
struct World::HookList {
    void Run() {
        bool hasLeavers = false;
        for (const Ref<Component>& entry : components) {
            Component* component = entry;
            if (component && component->isRunning())
                (component->*hook)();
            // Read after the hook has run, so a flag that the call itself cleared already counts.
            hasLeavers |= !component || !(component->*isWanted);
        }
        if (hasLeavers)
            std::erase_if(components, [this](Component* component) { return !component || !(component->*isWanted); });
    }

    void (Component::*hook)();
    bool Component::*isWanted;
    // Grows only between walks, and components are freed only between walks.
    std::vector<Ref<Component>> components{};
};

World::HookList World::fixedUpdates_{&Component::FixedUpdate, &Component::wantsFixedUpdate_};
World::HookList World::updates_{&Component::Update, &Component::wantsUpdate_};
World::HookList World::lateUpdates_{&Component::LateUpdate, &Component::wantsLateUpdate_};

void World::Step(float seconds) {
    detail::ClockState& clock = detail::clockState;
    // A stall of 2 seconds counts as 0.25, and a negative time as 0.
    clock.unscaledDelta = std::clamp(seconds, 0.f, kLongestFrame);
    clock.delta = clock.unscaledDelta * clock.scale;
    clock.now += clock.delta;
    ++clock.frame;

    Scenes::Advance();
    RunFixedSteps();
    // The list is taken out before it runs, so work may itself call Post without blocking on the
    // mutex. What it posts waits for the next frame.
    for (const auto& work : TakePostedWork())
        work();
    On(Phase::Input).Raise();
    // Whatever fixed steps, posted work or input created starts here and gets its first Update in
    // this same frame.
    RunPendingStarts();
    updates_.Run();
    // Once more for what the updates created, so that it has started before routines and late
    // updates run.
    RunPendingStarts();
    detail::Routines::ResumeDue();
    On(Phase::Animation).Raise();
    lateUpdates_.Run();
    // Before Present, whose handlers then no longer meet what was destroyed. What they doom
    // themselves stays until the next frame.
    FreeDoomed();
    On(Phase::Present).Raise();
    On(Phase::FrameEnd).Raise();
}

// Hooks see the fixed step as the frame's delta while they run, and the real one is put back
// afterwards. The rest carries over: with a step of 0.02, a frame of 0.05 would run two steps and
// leave 0.01, and a shorter frame may run none.
void World::RunFixedSteps() {
    detail::ClockState& clock = detail::clockState;
    const float frameLength = std::exchange(clock.delta, Time::kFixedStep);
    for (clock.unsimulated += frameLength; clock.unsimulated >= Time::kFixedStep;
         clock.unsimulated -= Time::kFixedStep) {
        fixedUpdates_.Run();
        On(Phase::Physics).Raise();
    }
    clock.delta = frameLength;
}

void World::AwaitStart(Component& component) {
    pendingStarts.push_back(component);
}

void World::RunPendingStarts() {
    // What a start creates is started in the same pass.
    for (std::size_t i = 0; i < pendingStarts.size(); ++i) {
        // Taken out by index each time, because Started may add to the queue and move its storage.
        Component* component = pendingStarts[i];
        if (!component)
            continue;
        component->isAwaitingStart_ = false;
        if (!component->isRunning())
            continue;
        component->isStarted_ = true;
        // It joins all three lists whatever it overrides. A list's next walk calls the hook if the
        // component is running, then drops the component if its flag is not set.
        for (HookList* list : {&fixedUpdates_, &updates_, &lateUpdates_})
            list->components.push_back(component);
        component->Started();
    }
    pendingStarts.clear();
}

void World::Bury(Object& object) {
    doomedObjects.push_back(object);
}

void World::Bury(Component& component) {
    doomedComponents.push_back(component);
}

void World::EndComponents(Object& object) {
    object.ForEachInTree(
        [](Object& member) {
            // The size is read anew each round, so a component that an End adds here is ended too.
            for (std::size_t i = 0; i < member.components_.size(); ++i)
                member.components_[i]->End();
        },
        Hidden::Include);
}

void World::FreeDoomed() {
    // Every last hook runs before anything is freed, and a hook may doom more.
    for (std::size_t nextObject = 0, nextComponent = 0;;) {
        // Components go before objects, and the loop ends only when both queues are used up,
        // including entries added on the way.
        if (nextComponent < doomedComponents.size()) {
            if (Component* component = doomedComponents[nextComponent++])
                component->End();
        } else if (nextObject < doomedObjects.size()) {
            if (Object* object = doomedObjects[nextObject++])
                EndComponents(*object);
        } else {
            break;
        }
    }
    detail::Routines::FreeEnded();
    for (Component* component : std::exchange(doomedComponents, {})) {
        if (!component)
            continue;
        auto& siblings = component->object().components_;
        const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
        // Held until the end of the round, so that its destructor runs when the list of siblings
        // is already whole again.
        const std::unique_ptr<Component> removed = std::move(*place);
        siblings.erase(place);
    }
    for (Object* object : std::exchange(doomedObjects, {})) {
        if (object)
            object->Detach();
    }
}

Event<>& World::On(Phase phase) {
    // Made on first use, so handlers can be added during static initialization. The size relies on
    // FrameEnd being the last phase.
    static Event<> events[static_cast<int>(Phase::FrameEnd) + 1];
    return events[static_cast<int>(phase)];
}

void World::Post(std::function<void()> work) {
    const std::lock_guard lock{postedMutex};
    postedWork.push_back(std::move(work));
}

void World::Clear() {
    Scenes::AbandonLoad();
    // A last hook may make a new object, as a singleton does on first use.
    while (Object::top().childCount() > 0) {
        Object::top().DestroyChildren();
        FreeDoomed();
    }
    // Work still waiting is dropped without being run.
    TakePostedWork();
}

std::vector<Object*> World::roots() {
    return Object::top().children();
}

// For "a/b/c" it looks for an object "a" anywhere in the tree and follows "b/c" from there. If
// that leads nowhere, the search goes on to the next "a".
Object* World::Find(std::string_view path, Hidden hidden) {
    const std::size_t slash = path.find('/');
    Object* found = nullptr;
    Object::top().FindInTree(
        [&](Object& object) {
            if (object.name() != path.substr(0, slash) || &object == &Object::top())
                return false;
            found = slash == std::string_view::npos ? &object : object.Find(path.substr(slash + 1));
            // The walk skips hidden objects only down to the first name, so the end of the path
            // needs its own test.
            if (found && hidden == Hidden::Skip && !found->activeInTree())
                found = nullptr;
            return found != nullptr;
        },
        hidden);
    return found;
}

Object* World::FindWithTag(std::string_view tag, Hidden hidden) {
    // An empty tag finds nothing, where it would otherwise match objects without a tag.
    return Object::top().FindInTree([tag](const Object& object) { return !tag.empty() && object.tag() == tag; },
                                    hidden);
}

std::vector<Object*> World::FindAllWithTag(std::string_view tag, Hidden hidden) {
    std::vector<Object*> found;
    Object::top().ForEachInTree(
        [&](Object& object) {
            if (!tag.empty() && object.tag() == tag)
                found.push_back(&object);
        },
        hidden);
    return found;
}

} // namespace corvane
