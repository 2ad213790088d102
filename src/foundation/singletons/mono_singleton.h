#pragma once

#include "engine/core/template.h"
#include "engine/core/world.h"

namespace corvane::inline Tavo {

/// Base of a manager that is a component, on an object that outlives scenes. Like every object it belongs to the main
/// thread.
template <typename T>
class MonoSingleTon : public Component {
public:
    /// Finds the manager or makes it. Nothing only once it has been destroyed, which happens when the game quits.
    static T* Instance() {
        if (!instance_)
            instance_ = World::FindComponent<T>();
        if (!instance_ && !isQuit_) {
            Object& home = Object::Create(TypeName(typeid(T)));
            home.KeepAcrossScenes();
            instance_ = &home.AddComponent<T>();
        }
        return instance_;
    }

    /// Makes the manager from a template, unless there is one already.
    static void Load(std::string_view path) {
        if (World::FindComponent<T>())
            return;
        if (Object* home = Instantiate(path))
            home->KeepAcrossScenes();
    }

protected:
    /// Subclasses that override this call it, or a late caller would bring the manager back during the shutdown.
    void Destroyed() override { OnDestroy(); }
    void OnDestroy() { isQuit_ = true; }

private:
    static inline Ref<T> instance_;
    static inline bool isQuit_ = false;
};

} // namespace corvane::inline Tavo
