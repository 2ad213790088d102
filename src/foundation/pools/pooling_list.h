#pragma once

#include "engine/core/component.h"
#include "engine/core/template.h"

#include <concepts>

namespace corvane {

/// Hands out instances of the templates "<T's name>/<name>", preferring a free one to a new one. A member is given
/// back by hiding its object. T is a component with the fields `std::string name` and `bool NoDestroyLoadScene`.
template <typename T>
class PoolingList {
public:
    /// Makes the object, named after T, under which members stand unless their creator names another parent.
    void SetTransform(Object& parent) { owner_ = Object::Create(TypeName(typeid(T)), &parent); }

    T* Create(std::string_view name) { return Create(name, owner_.get()); }

    /// Nothing without a parent.
    T* Create(std::string_view name, Object* parent) {
        if (!parent)
            return nullptr;
        if (T* member = SearchList(name, parent))
            return member;
        const Template* source = LoadResource(name);
        return source ? Adopt(source->Instantiate(parent), name) : nullptr;
    }

    /// A reused member keeps its rotation.
    T* Create(std::string_view name, Vec3 position) {
        if (T* member = FindFree(name, owner_)) {
            member->object().SetPosition(position);
            member->object().SetActive(true);
            return member;
        }
        const Template* source = LoadResource(name);
        return source ? Adopt(source->Instantiate(position, kNoRotation, owner_), name) : nullptr;
    }

    static const Template* LoadResource(std::string_view name) {
        return Template::Load(TypeName(typeid(T)).append("/").append(name));
    }

    /// Shows and gives the oldest free member of that name under that parent.
    T* SearchList(std::string_view name, const Object* parent) {
        T* member = FindFree(name, parent);
        if (member)
            member->object().SetActive(true);
        return member;
    }

    /// The members in use. The list is refilled by the next call, so that asking every frame allocates nothing.
    const std::vector<T*>& GetList() {
        inUse_.clear();
        for (T* member : members_) {
            if (IsInUse(member))
                inUse_.push_back(member);
        }
        return inUse_;
    }

    template <std::derived_from<T> U>
    std::vector<U*> GetList() const {
        std::vector<U*> found;
        for (T* member : members_) {
            if (U* derived = IsInUse(member) ? dynamic_cast<U*>(member) : nullptr)
                found.push_back(derived);
        }
        return found;
    }

    /// The first member in use, in the order of GetList, that `matches`. It walks no shared list and allocates nothing.
    template <class Predicate>
    T* FindInUse(Predicate&& matches) const {
        for (T* member : members_) {
            if (IsInUse(member) && matches(*member))
                return member;
        }
        return nullptr;
    }

    std::vector<T*> GetList(std::string_view name) const {
        std::vector<T*> found = GetList<T>();
        std::erase_if(found, [name](const T* member) { return member->name != name; });
        return found;
    }

    /// Destroys the members. One that is to survive scene changes only leaves the pool.
    void Clear() {
        for (T* member : std::exchange(members_, {})) {
            if (Exists(member) && !member->NoDestroyLoadScene)
                member->object().Destroy();
        }
    }

private:
    /// A member may have been destroyed from outside, for example with its parent.
    static bool Exists(const T* member) { return member && !member->object().isDoomed(); }
    static bool IsInUse(const T* member) { return Exists(member) && member->object().active() && member->enabled(); }

    T* FindFree(std::string_view name, const Object* parent) const {
        for (T* member : members_) {
            if (Exists(member) && !IsInUse(member) && member->object().parent() == parent && member->name == name)
                return member;
        }
        return nullptr;
    }

    T* Adopt(Object& instance, std::string_view name) {
        T* member = instance.GetComponent<T>();
        if (!member) {
            instance.Destroy();
            return nullptr;
        }
        member->name = name;
        std::erase_if(members_, [](const T* known) { return !known; });
        return members_.emplace_back(member);
    }

    std::vector<Ref<T>> members_;
    std::vector<T*> inUse_;
    Ref<Object> owner_;
};

} // namespace corvane
