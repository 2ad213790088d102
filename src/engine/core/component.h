#pragma once

#include "engine/core/data.h"
#include "engine/core/object.h"

#include <array>
#include <typeinfo>

namespace corvane {

/// The class's own name, without namespaces.
std::string TypeName(const std::type_info& type);

/// One behaviour of an object. Its hooks run in this order: Attached, Created, Enabled, Started, then FixedUpdate,
/// Update and LateUpdate for as long as it is enabled and its object is shown, then Disabled and Destroyed.
class Component : public Referable {
public:
    using Factory = std::unique_ptr<Component> (*)();

    virtual ~Component();

    Object& object() const { return *object_; }
    /// What the template wrote beside the component's name; null when it wrote nothing.
    const Data& fields() const;

    bool enabled() const { return isEnabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the tree.
    bool isLive() const { return isLive_; }
    /// Removes only this component, at the end of the frame; `object().Destroy()` removes the object.
    void RemoveFromObject();

    template <class T>
    T* GetComponent() const {
        return object_->GetComponent<T>();
    }

    /// The routine belongs to the object: it goes on while this component is disabled.
    RoutineHandle StartRoutine(Routine routine) { return object_->StartRoutine(std::move(routine), this); }
    /// Stops the routines that this component started.
    void StopAllRoutines();

    static bool Register(std::string_view type, Factory factory);
    static std::unique_ptr<Component> Make(std::string_view type);

protected:
    Component() = default;

    /// Binds the shallowest object of that name (or path) below this one that is, or carries, a T. A text field of
    /// the same name in the template redirects the search to the name that it gives. Finding nothing is a warning
    /// that names the template and the widget.
    template <class T>
    void Bind(Ref<T>& target, std::string_view name) {
        target = Pick<T>(FindToBind(name, &Holds<T>));
        if (!target)
            ReportUnbound(name, typeid(T));
    }
    /// Binds each child of the named object that is, or carries, a T; or each name in a list field of that name.
    template <class T>
    void Bind(std::vector<Ref<T>>& targets, std::string_view name) {
        targets.clear();
        for (Object* found : FindListToBind(name, &Holds<T>, typeid(T)))
            targets.push_back(Pick<T>(found));
    }
    /// As for a vector, but the template must have exactly N.
    template <class T, std::size_t N>
    void Bind(std::array<Ref<T>, N>& targets, std::string_view name) {
        const std::vector<Object*> found = FindListToBind(name, &Holds<T>, typeid(T), N);
        for (std::size_t i = 0; i < N && i < found.size(); ++i)
            targets[i] = Pick<T>(found[i]);
    }
    /// For what only some of a class's templates have.
    template <class T>
    void BindOptional(Ref<T>& target, std::string_view name) {
        target = Pick<T>(FindToBind(name, &Holds<T>));
    }

    /// At once when the component is put on its object, even a hidden or half-built one. It is the place to read
    /// `fields()` for a class that must work before it was ever shown.
    virtual void Attached() {}
    /// Once, when the object is first active: inside the instantiation, with the whole template built.
    virtual void Created() {}
    virtual void Enabled() {}
    /// Once, before the first update, and only while live.
    virtual void Started() {}
    virtual void Disabled() {}
    /// The component's own flag was set, even on a hidden object.
    virtual void EnabledChanged() {}
    /// The object's layer changed, even on a hidden object.
    virtual void LayerChanged() {}
    /// The object, or one above it, was given another parent, even on a hidden object.
    virtual void AncestryChanged() {}
    /// At the end of the frame, if the component was created. What is destroyed with it still exists.
    virtual void Destroyed() {}

private:
    friend class Object;
    friend class World;
    using Filter = bool (*)(Object&);

    // Private, because reaching one of these tells the world that the class does not override it and need not be
    // called again.
    virtual void FixedUpdate() { wantsFixedUpdate_ = false; }
    virtual void Update() { wantsUpdate_ = false; }
    virtual void LateUpdate() { wantsLateUpdate_ = false; }

    template <class T>
    static T* Pick(Object* object) {
        if constexpr (std::is_same_v<T, Object>)
            return object;
        else
            return object ? object->GetComponent<T>() : nullptr;
    }
    template <class T>
    static bool Holds(Object& object) {
        return Pick<T>(&object) != nullptr;
    }
    Object* FindToBind(std::string_view name, Filter filter) const;
    std::vector<Object*> FindListToBind(std::string_view name, Filter filter, const std::type_info& type,
                                        std::size_t expectedCount = 0) const;
    void ReportUnbound(std::string_view name, const std::type_info& type) const;

    /// Calls whichever hooks bring the component in line with its flags.
    void FollowObject();
    void End();
    bool isRunning() const { return isLive_ && !isDoomed_ && !object_->isDoomed(); }

    Object* object_ = nullptr;
    std::shared_ptr<const Data> fields_;
    bool isEnabled_ = true;
    bool isLive_ = false;
    bool isCreated_ = false;
    bool isAwaitingStart_ = false;
    bool isStarted_ = false;
    bool isDoomed_ = false;
    bool hasEnded_ = false;
    bool wantsFixedUpdate_ = true;
    bool wantsUpdate_ = true;
    bool wantsLateUpdate_ = true;
};

} // namespace corvane

/// Lets templates name the class. It stands beside the class's definition, inside its namespace.
#define REGISTER_COMPONENT(Type)                                                                                       \
    [[maybe_unused]] static const bool isRegistered##Type = ::corvane::Component::Register(                            \
        #Type, [] { return std::unique_ptr<::corvane::Component>{std::make_unique<Type>()}; })
