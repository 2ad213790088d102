#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace corvane {

/// The places in a frame where the engine's systems do their work, in the order in which they come.
enum class Phase {
    /// Once for each physics step, after the components' FixedUpdate.
    Physics,
    /// Pointer and key events. Pending starts, updates and routines follow.
    Input,
    /// Late updates and destruction follow.
    Animation,
    /// Everything stands where it will be drawn.
    Present,
    /// The place to forget what held for this frame only.
    FrameEnd,
};

/// The tree of all objects and the frame that drives it. Drawing is the window's business.
class World {
public:
    /// The longest frame that the game sees; after a stall it runs slower rather than jumping.
    static constexpr float kLongestFrame = 0.25f;

    static void Step(float seconds);
    static Event<>& On(Phase phase);
    /// The one call that any thread may make: `work` runs on the main thread in the next frame, before the input.
    static void Post(std::function<void()> work);

    /// Destroys every object, kept ones too, at once. Not from inside a frame.
    static void Clear();

    /// The objects at the top of the tree.
    static std::vector<Object*> roots();
    /// The first object in tree order with that name, or at the end of that "a/b" path.
    static Object* Find(std::string_view path, Hidden hidden = Hidden::Skip);
    static Object* FindWithTag(std::string_view tag, Hidden hidden = Hidden::Skip);
    static std::vector<Object*> FindAllWithTag(std::string_view tag, Hidden hidden = Hidden::Skip);
    template <class T>
    static T* FindComponent(Hidden hidden = Hidden::Skip) {
        return Object::top().GetComponentInChildren<T>(hidden);
    }
    template <class T>
    static std::vector<T*> FindComponents(Hidden hidden = Hidden::Skip) {
        return Object::top().GetComponentsInChildren<T>(hidden);
    }

private:
    friend class Component;
    friend class Object;
    friend class Scenes;
    struct HookList;

    static void AwaitStart(Component& component);
    static void Bury(Object& object);
    static void Bury(Component& component);
    static void RunFixedSteps();
    static void RunPendingStarts();
    static void FreeDoomed();
    static void EndComponents(Object& object);

    static HookList fixedUpdates_;
    static HookList updates_;
    static HookList lateUpdates_;
};

} // namespace corvane
