#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace corvane {

namespace detail {
/// For each slot, how many targets have died in it. Slot 0 belongs to the empty reference.
extern std::uint32_t* slotGenerations;
[[noreturn]] void FailOnEmptyRef(const char* where);
} // namespace detail

/// The base of everything that a Ref can point to. Main thread only.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    Referable();
    ~Referable();

private:
    template <class T>
    friend class Ref;

    std::uint32_t slot_;
};

/// A pointer that reads as empty once its target is destroyed. It is as cheap to copy as a pointer, and T may be only
/// declared where a Ref<T> is stored. Going through an empty one ends the program with the type's name.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : target_(target) {
        if (target) {
            slot_ = static_cast<const Referable*>(target)->slot_;
            generation_ = detail::slotGenerations[slot_];
        }
    }
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return detail::slotGenerations[slot_] == generation_ ? target_ : nullptr; }
    operator T*() const { return get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = get();
        if (!target) [[unlikely]]
            detail::FailOnEmptyRef(__PRETTY_FUNCTION__);
        return target;
    }

private:
    T* target_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

} // namespace corvane
