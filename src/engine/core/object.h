#pragma once

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class Component;
class Data;
class Template;

/// Whether a search also looks at objects that are hidden.
enum class Hidden { Skip, Include };

/// What stays the same when an object changes its parent.
enum class Keep { Local, World };

/// Lets the thing that shows an object, such as a widget, follow what is done to it, also while it is hidden.
class ObjectObserver {
public:
    /// The object's own flag changed.
    virtual void ActiveChanged() {}
    virtual void ParentChanged() {}
    virtual void SiblingIndexChanged() {}
    virtual void LocalTransformChanged(Vec3 /*position*/) {}
    /// Lets an observer that has its own say in the position, as a layout does, correct the object's.
    virtual void UpdateLocalPosition(Vec3&) {}

protected:
    ~ObjectObserver() = default;
};

/// Writes a local transform that an animation left unwritten, when the object's place is first read or changed.
class PendingPose {
public:
    /// Writes the whole local transform of the object, which the pose left as `target`.
    virtual void WritePose(Object& object, std::uint32_t target) = 0;

protected:
    ~PendingPose() = default;
};

/// A named node of the one tree that holds screens and the 3D world alike. What it does lies in its components.
class Object final : public Referable {
public:
    /// Without a parent the object stands at the top of the current scene.
    static Object& Create(std::string name, Object* parent = nullptr);
    ~Object();

    /// Stops updates and routines at once and frees the object with its children at the end of the frame. Until then
    /// references to it stay good, but searches pass it over.
    void Destroy();
    bool isDoomed() const { return isDoomed_; }
    /// Has an effect while the object stands at the top of the tree.
    void KeepAcrossScenes() { isKept_ = true; }
    bool isKeptAcrossScenes() const { return isKept_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// The names from the top of the tree down to this object, joined by "/".
    std::string path() const;
    /// The resource path of the nearest template that this object came with.
    std::string_view templatePath() const;
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    /// Tells the object's components when the layer differs from the one it had.
    void SetLayer(int layer);
    void SetLayerInTree(int layer);

    /// The object's own flag.
    bool active() const { return isActive_; }
    bool activeInTree() const { return isActiveInTree_; }
    /// Calls the hooks at once: those of the children first, so that a parent finds them ready.
    void SetActive(bool active);

    Object* parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    Object& root();
    /// Also true of the object itself.
    bool IsInside(const Object& ancestor) const;
    /// Makes this the parent's last child, unless it is its child already.
    void SetParent(Object* parent, Keep keep = Keep::Local);
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Nothing for an index out of range.
    Object* child(int index) const { return index >= 0 && index < childCount() ? children_[index].get() : nullptr; }
    /// A copy without the doomed, so that the tree may change during the walk.
    std::vector<Object*> children() const;
    void DestroyChildren();
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(parent_->childCount() - 1); }

    /// A child by name, or a deeper one by "a/b/c"; hidden ones too.
    Object* Find(std::string_view path) const;
    /// The shallowest object of that name below this one.
    Object* FindDescendant(std::string_view name, Hidden hidden = Hidden::Include) const;
    /// The first object in tree order, beginning with this one, that `matches`.
    template <class Predicate>
    Object* FindInTree(Predicate&& matches, Hidden hidden = Hidden::Skip);
    /// Visits this object and everything below it in tree order.
    template <class Visitor>
    void ForEachInTree(Visitor&& visit, Hidden hidden = Hidden::Skip);

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    /// Adds a registered class by name. An unknown name is a warning and gives nothing.
    Component* AddComponent(std::string_view type, std::shared_ptr<const Data> fields = nullptr);
    Component& AddComponent(std::unique_ptr<Component> component, std::shared_ptr<const Data> fields = nullptr);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* GetComponent() const;
    template <class T>
    T& GetOrAddComponent();
    /// The "InChildren" and "InParent" searches begin with this object, even a hidden one.
    template <class T>
    T* GetComponentInChildren(Hidden hidden = Hidden::Skip);
    template <class T>
    std::vector<T*> GetComponentsInChildren(Hidden hidden = Hidden::Skip);
    template <class T>
    T* GetComponentInParent() const;

    /// Runs the routine to its first wait. It ends when this object is hidden or destroyed; on a hidden object it does
    /// not start.
    RoutineHandle StartRoutine(Routine routine, const Component* starter = nullptr);
    void StopAllRoutines();

    const Vec3& localPosition() const {
        SettlePose();
        AskObserverForPosition();
        return localPosition_;
    }
    const Quat& localRotation() const {
        SettlePose();
        return localRotation_;
    }
    const Vec3& localScale() const {
        SettlePose();
        return localScale_;
    }
    Vec3 localEulerAngles() const { return ToEuler(localRotation()); }
    void SetLocalPosition(Vec3 position) {
        SettlePose();
        AskObserverForPosition();
        SetLocalTransform(position, localRotation_, localScale_);
    }
    void SetLocalRotation(Quat rotation) {
        SettlePose();
        SetLocalTransform(localPosition_, rotation, localScale_);
    }
    void SetLocalScale(Vec3 scale) {
        SettlePose();
        SetLocalTransform(localPosition_, localRotation_, scale);
    }
    void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(FromEuler(angles)); }
    void SetLocalTransform(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 position() const { return worldMatrix()[3]; }
    Quat rotation() const;
    Vec3 eulerAngles() const { return ToEuler(rotation()); }
    /// The product of the scales down to this object; exact unless an unevenly scaled parent has a turned child.
    Vec3 worldScale() const;
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 angles) { SetRotation(FromEuler(angles)); }
    /// Turns about the object's own axes.
    void Rotate(Vec3 angles) { SetLocalRotation(glm::normalize(localRotation() * FromEuler(angles))); }
    void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - position(), up)); }
    Vec3 TransformPoint(Vec3 local) const { return worldMatrix() * Vec4{local, 1}; }
    Vec3 InverseTransformPoint(Vec3 world) const;
    const Mat4& worldMatrix() const {
        if (isWorldStale_)
            RefreshWorldTransform();
        return worldMatrix_;
    }
    /// Differs from its earlier value whenever the world transform may have changed.
    std::uint32_t transformVersion() const {
        worldMatrix();
        return transformVersion_;
    }

    /// The observer must live as long as the object, as one of its components does.
    void SetObserver(ObjectObserver* observer) {
        SettlePose();
        observer_ = observer;
    }

    /// Marks the world transform stale as a new local one would, and leaves the local one to `pose` until it is
    /// read or changed. An object with an observer, which must see every change, refuses: write it at once. The
    /// pose must write, or settle, every object left to it before it goes.
    bool LeavePose(PendingPose& pose, std::uint32_t target);
    bool isPoseLeftTo(const PendingPose& pose) const { return pendingPose_ == &pose; }
    /// Has a pose left to this object written now.
    void SettlePose() const {
        if (pendingPose_) [[unlikely]]
            WritePendingPose();
    }

private:
    friend class Component;
    friend class Template;
    friend class World;

    explicit Object(std::string name);
    /// The unseen parent of everything at the top of the tree.
    static Object& top();
    static Object& CreateHeld(std::string name, std::string_view templatePath);
    static void Release(std::span<Object* const> held);

    std::unique_ptr<Object> Detach();
    void RefreshActivity() { RefreshActivity(std::array{this}); }
    static void RefreshActivity(std::span<Object* const> objects);
    void SpreadActivity(std::vector<Component*>& affected);
    void MarkDoomed();
    void AskObserverForPosition() const {
        if (observer_)
            observer_->UpdateLocalPosition(localPosition_);
    }
    void WritePendingPose() const;
    void MarkWorldStale();
    void RefreshWorldTransform() const;
    void TellAncestryChanged();
    static bool IsFindable(const Component& component);

    mutable Vec3 localPosition_{0};
    Quat localRotation_ = kNoRotation;
    Vec3 localScale_{1};
    mutable Mat4 worldMatrix_{1};
    mutable std::uint32_t transformVersion_ = 0;
    mutable bool isWorldStale_ = true;
    /// Set when a child is brought up to date, and cleared when this object is marked stale with all below it.
    mutable bool hasFreshChild_ = false;
    bool isActive_ = true;
    bool isActiveInTree_ = false;
    /// Set while a template fills the object, so that no hook sees it half built.
    bool isHeld_ = false;
    bool isDoomed_ = false;
    bool isKept_ = false;
    bool hasRoutines_ = false;
    /// Set while a pose owes the object its local transform; the world one is then stale too.
    mutable PendingPose* pendingPose_ = nullptr;
    std::uint32_t pendingTarget_ = 0;
    int layer_ = 0;
    Object* parent_ = nullptr;
    ObjectObserver* observer_ = nullptr;
    std::string name_;
    std::string tag_;
    std::string templatePath_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Object>> children_;
};

template <class Predicate>
Object* Object::FindInTree(Predicate&& matches, Hidden hidden) {
    if (matches(*this))
        return this;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        Object& next = *children_[i];
        if (next.isDoomed_ != isDoomed_ || (hidden == Hidden::Skip && !next.isActive_))
            continue;
        if (Object* found = next.FindInTree(matches, hidden))
            return found;
    }
    return nullptr;
}

template <class Visitor>
void Object::ForEachInTree(Visitor&& visit, Hidden hidden) {
    std::vector<Object*> objects;
    FindInTree(
        [&](Object& object) {
            objects.push_back(&object);
            return false;
        },
        hidden);
    for (Object* object : objects)
        visit(*object);
}

template <class T, class... Args>
T& Object::AddComponent(Args&&... args) {
    return static_cast<T&>(AddComponent(std::unique_ptr<Component>{new T(std::forward<Args>(args)...)}));
}

template <class T>
T* Object::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get()); match && IsFindable(*component))
            return match;
    }
    return nullptr;
}

template <class T>
T& Object::GetOrAddComponent() {
    T* present = GetComponent<T>();
    return present ? *present : AddComponent<T>();
}

template <class T>
T* Object::GetComponentInChildren(Hidden hidden) {
    T* found = nullptr;
    FindInTree([&](const Object& object) { return (found = object.GetComponent<T>()) != nullptr; }, hidden);
    return found;
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(Hidden hidden) {
    std::vector<T*> found;
    FindInTree(
        [&](const Object& object) {
            for (const auto& component : object.components_) {
                if (auto* match = dynamic_cast<T*>(component.get()); match && IsFindable(*component))
                    found.push_back(match);
            }
            return false;
        },
        hidden);
    return found;
}

template <class T>
T* Object::GetComponentInParent() const {
    for (const Object* object = this; object; object = object->parent()) {
        if (T* found = object->GetComponent<T>())
            return found;
    }
    return nullptr;
}

} // namespace corvane
