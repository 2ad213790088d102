/*
 * Keeps the tree of objects: who owns whom, what is active, where things stand, and which
 * components and routines hang on each node. Parents own their children, and an unseen top node
 * owns the roots, so code in here reads parent_ where outsiders call parent(). World matrices are
 * worked out on reading: a change marks the subtree stale, and a read refreshes the ancestors
 * first. Destroying marks a subtree and hands it to World. Hooks may change the tree, so flags and
 * links are set before they run.
 */
#include "engine/core/object.h"

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>

namespace corvane {
namespace {

/// Under a mirroring scale a child turns the other way about the two axes that are not mirrored.
Quat Mirrored(Quat rotation, Vec3 scale) {
    // A turn about y of 30 degrees under an x scale of -1 becomes -30, while one about x stays.
    // Doing this twice restores the rotation, which SetRotation relies on.
    const Vec3 sign{scale.x < 0 ? -1 : 1, scale.y < 0 ? -1 : 1, scale.z < 0 ? -1 : 1};
    return {rotation.w, rotation.x * sign.y * sign.z, rotation.y * sign.x * sign.z, rotation.z * sign.x * sign.y};
}

} // namespace

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() {
    // The observer may be one of the components about to go. Children end before this object's
    // components, so what they use of their parent's is still there.
    observer_ = nullptr;
    while (!children_.empty())
        children_.pop_back();
    while (!components_.empty())
        components_.pop_back();
}

Object& Object::top() {
    // Never freed: World::Clear ends the objects while the systems that they use still exist.
    static Object* const instance = [] {
        auto* made = new Object{""};
        // SpreadActivity starts from the parent's flag, so this one has to be true for anything to
        // become active. parent_ stays null, by which parent() knows to hide this node.
        made->isActiveInTree_ = true;
        return made;
    }();
    return *instance;
}

Object& Object::Create(std::string name, Object* parent) {
    Object& owner = parent ? *parent : top();
    Object& object = *owner.children_.emplace_back(new Object{std::move(name)});
    object.parent_ = &owner;
    // There are no components yet, so both flags can be copied without calling hooks.
    object.isActiveInTree_ = owner.isActiveInTree_;
    object.isDoomed_ = owner.isDoomed_;
    return object;
}

Object& Object::CreateHeld(std::string name, std::string_view templatePath) {
    Object& object = Create(std::move(name));
    object.templatePath_ = templatePath;
    object.isHeld_ = true;
    // Create copied the active flag from the top node. Until Release lifts the hold,
    // SpreadActivity keeps it false.
    object.isActiveInTree_ = false;
    return object;
}

void Object::Release(std::span<Object* const> held) {
    // Every hold is lifted before the first hook runs, so none meets a partner that is still held.
    for (Object* object : held)
        object->isHeld_ = false;
    RefreshActivity(held);
}

void Object::Destroy() {
    MarkDoomed();
    World::Bury(*this);
}

void Object::MarkDoomed() {
    isDoomed_ = true;
    StopAllRoutines();
    for (const auto& child : children_)
        child->MarkDoomed();
}

void Object::DestroyChildren() {
    for (Object* child : children())
        child->Destroy();
}

std::string Object::path() const {
    return parent() ? parent_->path() + "/" + name_ : name_;
}

std::string_view Object::templatePath() const {
    return templatePath_.empty() && parent() ? parent_->templatePath() : templatePath_;
}

void Object::SetLayer(int layer) {
    if (std::exchange(layer_, layer) == layer)
        return;
    // A hook may add components and so move the vector's storage. An index with the size read anew
    // survives that, and TellAncestryChanged walks the same way.
    for (std::size_t i = 0; i < components_.size(); ++i)
        components_[i]->LayerChanged();
}

void Object::TellAncestryChanged() {
    for (std::size_t i = 0; i < components_.size(); ++i)
        components_[i]->AncestryChanged();
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->TellAncestryChanged();
}

void Object::SetLayerInTree(int layer) {
    SetLayer(layer);
    for (const auto& child : children_)
        child->SetLayerInTree(layer);
}

void Object::SetActive(bool active) {
    if (isActive_ == active)
        return;
    isActive_ = active;
    // The observer hears of the object's own flag even when a hidden ancestor means that no
    // component is affected.
    if (observer_)
        observer_->ActiveChanged();
    RefreshActivity();
}

void Object::RefreshActivity(std::span<Object* const> objects) {
    // Every flag is right before the first hook runs. Hooks come back in here, so the list is used as a stack.
    static std::vector<Component*> affected;
    const std::size_t first = affected.size();
    for (Object* object : objects)
        object->SpreadActivity(affected);
    // With three components at 0 to 2, a hook that hides an object with two more puts them at 3
    // and 4 and cuts the list back to three, and this loop goes on where it was.
    for (std::size_t i = first, end = affected.size(); i < end; ++i)
        affected[i]->FollowObject();
    affected.resize(first);
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
    const bool shouldBeActive = isActive_ && !isHeld_ && parent_->isActiveInTree_;
    // Those below depend on this flag, so the walk can end where it does not change.
    if (isActiveInTree_ == shouldBeActive)
        return;
    isActiveInTree_ = shouldBeActive;
    if (!shouldBeActive)
        StopAllRoutines();
    // The flag above must be set by now, because each child reads it. Children also append their
    // components first, which gives the order of the hooks.
    for (const auto& child : children_)
        child->SpreadActivity(affected);
    for (const auto& component : components_)
        affected.push_back(component.get());
}

Object& Object::root() {
    return parent() ? parent_->root() : *this;
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

// Takes the object out of its parent's list but leaves parent_ as it was. The caller must put the
// result into a list again, or the object is freed.
std::unique_ptr<Object> Object::Detach() {
    const auto place = parent_->children_.begin() + siblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    parent_->children_.erase(place);
    return self;
}

void Object::SetParent(Object* parent, Keep keep) {
    Object& owner = parent ? *parent : top();
    if (&owner == parent_)
        return;
    // Such a move would cut the branch off from the tree as a ring that owns itself.
    if (owner.IsInside(*this)) {
        Log::Warning("\"{}\" cannot be put inside itself", path());
        return;
    }
    // The world place is read through the old parents, so this has to come before Detach.
    const bool keepsWorld = keep == Keep::World;
    const Vec3 oldPosition = keepsWorld ? position() : Vec3{0};
    const Quat oldRotation = keepsWorld ? rotation() : kNoRotation;
    const Vec3 oldScale = keepsWorld ? worldScale() : Vec3{1};

    owner.children_.push_back(Detach());
    parent_ = &owner;
    MarkWorldStale();
    TellAncestryChanged();
    if (observer_)
        observer_->ParentChanged();
    if (keepsWorld) {
        // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. No part of the new
        // parent's scale may be zero.
        SetLocalScale(oldScale / owner.worldScale());
        SetRotation(oldRotation);
        SetPosition(oldPosition);
    }
    // Doom covers whole subtrees, so a living object that moves under a doomed one is doomed with
    // all below it.
    if (isDoomed_ || owner.isDoomed_)
        Destroy();
    // Activity hooks come last and find the object in its final place.
    RefreshActivity();
}

std::vector<Object*> Object::children() const {
    std::vector<Object*> living;
    for (const auto& child : children_) {
        // The flags are compared, not just tested: a living object hides its doomed children,
        // while a doomed one still shows its own.
        if (child->isDoomed_ == isDoomed_)
            living.push_back(child.get());
    }
    return living;
}

int Object::siblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    // The object counts among its siblings, so the upper bound is never negative. Moving A in A B
    // C D to 2 leaves B C D, and inserting at 2 gives B C A D.
    index = std::clamp(index, 0, parent_->childCount() - 1);
    if (index == siblingIndex())
        return;
    std::unique_ptr<Object> self = Detach();
    parent_->children_.insert(parent_->children_.begin() + index, std::move(self));
    if (observer_)
        observer_->SiblingIndexChanged();
}

Object* Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->isDoomed_ != isDoomed_ || child->name_ != path.substr(0, slash))
            continue;
        // A failed deeper search goes on to the next sibling, so "a/b" is found even if only the
        // second "a" has a "b".
        if (Object* found = slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

Object* Object::FindDescendant(std::string_view name, Hidden hidden) const {
    std::vector<const Object*> queue{this};
    // The queue grows as it is walked, level by level, which makes the first match the shallowest.
    // A skipped child takes its whole branch with it.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->children_) {
            if (child->isDoomed_ != isDoomed_ || (hidden == Hidden::Skip && !child->isActive_))
                continue;
            if (child->name_ == name)
                return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

Component* Object::AddComponent(std::string_view type, std::shared_ptr<const Data> fields) {
    std::unique_ptr<Component> component = Component::Make(type);
    if (!component) {
        Log::Warning("template \"{}\": \"{}\" names the unknown component \"{}\"", templatePath(), name_, type);
        return nullptr;
    }
    return &AddComponent(std::move(component), std::move(fields));
}

Component& Object::AddComponent(std::unique_ptr<Component> component, std::shared_ptr<const Data> fields) {
    Component& added = *components_.emplace_back(std::move(component));
    // Object, fields and enabled flag are in place before Attached runs. FollowObject then catches
    // up with an activity that was settled before the component came.
    added.object_ = this;
    added.fields_ = std::move(fields);
    added.isEnabled_ = added.fields()["enabled"].AsBool(added.isEnabled_);
    added.Attached();
    added.FollowObject();
    return added;
}

bool Object::IsFindable(const Component& component) {
    return !component.isDoomed_;
}

RoutineHandle Object::StartRoutine(Routine routine, const Component* starter) {
    if (!isActiveInTree_ || isDoomed_)
        return {};
    // Set before the start, because the routine runs at once and may hide this object, and
    // StopAllRoutines does nothing without the flag.
    hasRoutines_ = true;
    return detail::Routines::Start(std::move(routine), *this, starter);
}

void Object::StopAllRoutines() {
    if (std::exchange(hasRoutines_, false))
        detail::Routines::StopAllOf(*this);
}

bool Object::LeavePose(PendingPose& pose, std::uint32_t target) {
    if (observer_)
        return false;
    // Another pose left here first is written before this one, as it would have been.
    SettlePose();
    pendingPose_ = &pose;
    pendingTarget_ = target;
    MarkWorldStale();
    return true;
}

void Object::WritePendingPose() const {
    // Cleared first: the setters that a pose may write through settle too, and would come back
    // here without end.
    PendingPose* pose = std::exchange(pendingPose_, nullptr);
    // Reading a place is const, but the transform that the pose writes was the object's already.
    pose->WritePose(const_cast<Object&>(*this), pendingTarget_);
}

void Object::SetLocalTransform(Vec3 position, Quat rotation, Vec3 scale) {
    // An older pose is written now and then overwritten. Left pending, it would later replace the
    // new values.
    SettlePose();
    localPosition_ = position;
    localRotation_ = rotation;
    localScale_ = scale;
    MarkWorldStale();
    if (observer_)
        observer_->LocalTransformChanged(position);
}

void Object::MarkWorldStale() {
    // A fresh object has fresh ancestors, so everything below a stale one is stale already; and below a fresh one
    // whose children have not been brought up to date since it was last marked, too. A moved figure's limbs are
    // mostly of that kind, and their children need not be read.
    if (std::exchange(isWorldStale_, true) || !std::exchange(hasFreshChild_, false))
        return;
    for (const auto& child : children_)
        child->MarkWorldStale();
}

void Object::RefreshWorldTransform() const {
    // Writing a pose marks the object stale again, so it has to happen before the flag is cleared
    // below.
    SettlePose();
    const glm::mat3 axes = glm::mat3_cast(localRotation_);
    // The columns are the turned axes times their scales, then the position: scale acts first,
    // then rotation, then the move.
    const Mat4 local{Vec4{axes[0] * localScale_.x, 0}, Vec4{axes[1] * localScale_.y, 0},
                     Vec4{axes[2] * localScale_.z, 0}, Vec4{localPosition_, 1}};
    worldMatrix_ = parent() ? parent_->worldMatrix() * local : local;
    isWorldStale_ = false;
    if (parent_)
        parent_->hasFreshChild_ = true;
    ++transformVersion_;
}

// Built from the local rotations, since the axes of the world matrix also carry scale.
Quat Object::rotation() const {
    Quat result = localRotation();
    for (const Object* above = parent(); above; above = above->parent())
        result = above->localRotation() * Mirrored(result, above->localScale());
    return result;
}

Vec3 Object::worldScale() const {
    return parent() ? parent_->worldScale() * localScale() : localScale();
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent() ? parent_->InverseTransformPoint(position) : position);
}

void Object::SetRotation(Quat rotation) {
    // Undoes the parent's turn, then all the mirroring above at once, as the signs of the scales
    // multiply.
    if (parent())
        rotation = Mirrored(glm::inverse(parent_->rotation()) * rotation, parent_->worldScale());
    SetLocalRotation(glm::normalize(rotation));
}

Vec3 Object::InverseTransformPoint(Vec3 world) const {
    // Needs a matrix that can be inverted, so no scale on the way up may be zero.
    return glm::affineInverse(worldMatrix()) * Vec4{world, 1};
}

} // namespace corvane
