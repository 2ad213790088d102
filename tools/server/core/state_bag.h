#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace corvane::server {

/// Lets each feature keep what it needs on a shared object without that object knowing of it.
class StateBag {
public:
    /// The one T of this object, made on first use. It is not saved.
    template <class T>
    T& state() {
        std::shared_ptr<void>& slot = states_[typeid(T)];
        if (!slot)
            slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> states_;
};

} // namespace corvane::server
